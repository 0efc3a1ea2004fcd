#pragma once

#include "engine/animation/Rig.h"
#include "engine/animation/RigAsks.h"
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

    // From its start. One that does not loop holds its last pose. One that the rig lacks is a fault of content,
    // told once a stretch of play, and stops.
    void Play(const Asked<AnimationAsk>& animation, bool loop);
    // Back to the rest pose, without completing.
    void Stop();
    // Empty when stopped.
    const std::string& AnimationName() const { return animationName; }

    // In every slot of the ask's slot's name. An animation's own keys come first. An attachment or a slot that the
    // rig lacks is a fault of content, told once a stretch of play, and the slot shows nothing.
    void SetAttachment(const Asked<AttachmentAsk>& attachment);
    // Every slot of that name shows nothing, until an animation keys it or an attachment is set.
    void ClearSlot(const Asked<SlotAsk>& slot);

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
    void PlayNamed(const std::string& name, bool loop);
    void Show(const std::string& slot, const std::string& attachment);
    // Tells the fault once a stretch of play, naming the rig.
    void Fault(const std::string& why) const;
    void OnTimelineEvent(const std::string& name) override { onEvent(name); }
    void OnTimelineComplete(const std::string& name) override { onComplete(name); }
    const Sprite* Picture(const Rig::Slot& slot, const std::string& attachment) const;

    Asset<Rig> rig;
    std::string animationName;
    std::size_t skin = 0;
    std::vector<const Sprite*> shown;  // For each slot; the rig holds them.
};

}  // namespace engine
