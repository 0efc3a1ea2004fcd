#pragma once

#include "engine/animation/Rig.h"
#include "engine/animation/TimelinePlayer.h"

namespace engine {

class Painter;
struct Paint;

// Plays one animation of a rig at a time: what skeletons in the world and on the canvas share. Bones are posed only
// when they are drawn.
class RigPlayer : public TimelinePlayer {
public:
    // With the name of the animation that ended or went round, and of the event that was passed.
    Callback<const std::string&> onComplete;
    Callback<const std::string&> onEvent;

    const Asset<Rig>& GetRig() const { return rig; }
    // Null shows nothing. A looping animation goes on when the new rig has one of that name.
    void SetRig(Asset<Rig> next);
    // Back to the rest pose and the rig's own attachments, in that skin.
    void Rebuild(const std::string& skinName = Rig::DefaultSkin);

    // From its start. One that does not loop holds its last pose. An unknown name is an error, and stops.
    void Play(const std::string& name, bool loop);
    // Back to the rest pose, without completing.
    void Stop();
    // Empty when stopped.
    const std::string& AnimationName() const { return animationName; }

    // For every slot of that name; the empty name shows nothing. An animation's own keys come first.
    void SetAttachment(const std::string& slot, const std::string& attachment);

    struct Piece {
        const Sprite* sprite;
        Affine place;  // In the rig's pixels.
        Color color;
    };
    // The pictures of this moment, back to front.
    std::vector<Piece> Pose() const;

protected:
    using TimelinePlayer::TimelinePlayer;
    ~RigPlayer() = default;

    void DrawPose(Painter& painter, const Affine& pixelsToCanvas, const Paint& paint) const;

private:
    void OnTimelineEvent(const std::string& name) override { onEvent(name); }
    void OnTimelineComplete(const std::string& name) override { onComplete(name); }
    const Sprite* Picture(const Rig::Slot& slot, const std::string& attachment) const;

    Asset<Rig> rig;
    std::string animationName;
    std::size_t skin = 0;
    std::vector<const Sprite*> shown;  // For each slot; the rig holds them.
};

}  // namespace engine
