#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/video/RenderTexture.h"

namespace engine {

// Plays a video into a render texture, on unscaled time. It decodes nothing: every address gives the house loop.
class VideoPlayer : public Component {
public:
    std::string url;
    bool isLooping = false;
    std::shared_ptr<RenderTexture> targetTexture;
    Signal<> onPrepared;

    // Completes in a later frame, unless Stop comes first.
    void Prepare();
    // Does nothing until the video is prepared.
    void Play();
    // Also lets go of what was prepared.
    void Stop();

    bool IsPrepared() const { return !frames.empty(); }
    bool IsPlaying() const { return running.IsRunning() && IsPrepared(); }

private:
    Routine Preparing();
    Routine Playing();

    std::vector<Asset<Sprite>> frames;
    RoutineHandle running;
};

}  // namespace engine
