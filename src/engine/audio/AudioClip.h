#pragma once

#include "engine/assets/Assets.h"

struct Mix_Chunk;

namespace engine {

// An Ogg Vorbis sound: Assets::Get<AudioClip>("Assets/Asset/….ogg"). Its length is known without an audio device.
class AudioClip {
public:
    static Asset<AudioClip> Load(const std::string& key);

    double seconds = 0;
    // Null when nothing can be heard in this run.
    std::shared_ptr<Mix_Chunk> samples;
};

}  // namespace engine
