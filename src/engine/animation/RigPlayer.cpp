/*
 * Works out which sprites a rig shows at a moment, and where. SetRig and Rebuild choose the rig
 * and skin and fill `shown`, one sprite for each slot; PlayNamed hands an animation to
 * TimelinePlayer, whose clock moves `time`. Pose combines these only when asked, and DrawPose
 * paints the result. `shown`, `skin` and the timeline all refer to the current rig, so a new rig
 * must go through Rebuild.
 */
#include "engine/animation/RigPlayer.h"

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/render/Painter.h"

namespace engine {

void RigPlayer::SetRig(Asset<Rig> next) {
    const std::string looping = loops ? animationName : "";
    rig = std::move(next);
    Rebuild();
    // With a null rig this still keeps the name and the loop flag while nothing runs, so a later
    // rig that has the animation takes it up.
    if (!looping.empty() && (!rig || rig->FindAnimation(looping))) PlayNamed(looping, true);
}

void RigPlayer::Rebuild(const std::string& skinName) {
    Stop();
    shown.clear();
    if (!rig) return;
    // A skin is kept as its index, which Picture uses in each attachment's list; a name not found
    // gives the size, hence the fallback to 0.
    skin = std::ranges::find(rig->skins, skinName) - rig->skins.begin();
    if (skin == rig->skins.size()) {
        Log::Error(fmt::format("{} has no skin \"{}\"", rig->key, skinName));
        skin = 0;
    }
    for (const Rig::Slot& slot : rig->slots) shown.push_back(slot.hidden ? nullptr : Picture(slot, slot.name));
}

void RigPlayer::Play(const Asked<AnimationAsk>& animation, bool loop) {
    PlayNamed(animation.Name(), loop);
}

void RigPlayer::PlayNamed(const std::string& name, bool loop) {
    const Rig::Animation* animation = rig ? rig->FindAnimation(name) : nullptr;
    if (rig && !animation) {
        // Counts on LacksAnimation giving a reason whenever FindAnimation returns null.
        Fault(*rig->LacksAnimation(name));
        return Stop();
    }
    animationName = name;
    // The pointer to the animation shares ownership of the whole rig, so the animation outlives a
    // change of rig during playback.
    SetTimeline({rig, animation}, loop);
}

void RigPlayer::Stop() {
    animationName.clear();
    SetTimeline(nullptr, false);
}

void RigPlayer::SetAttachment(const Asked<AttachmentAsk>& attachment) {
    Show(std::string(attachment.GetAsk().slot.pattern), attachment.Name());
}

void RigPlayer::ClearSlot(const Asked<SlotAsk>& slot) {
    Show(slot.Name(), "");
}

void RigPlayer::Show(const std::string& slotName, const std::string& attachment) {
    if (!rig) return;
    if (const auto lacks = attachment.empty() ? rig->LacksSlot(slotName) : rig->LacksAttachment(slotName, attachment))
        Fault(*lacks);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (rig->slots[i].name == slotName) shown[i] = Picture(rig->slots[i], attachment);
    }
}

void RigPlayer::Fault(const std::string& why) const {
    Faults::Report("RigPlayer", ContentFault(rig->key, why));
}

const Sprite* RigPlayer::Picture(const Rig::Slot& slot, const std::string& attachment) const {
    const auto found = slot.attachments.find(attachment);
    return found == slot.attachments.end() ? nullptr : found->second[skin].get();
}

std::vector<RigPlayer::Piece> RigPlayer::Pose() const {
    if (!rig) return {};
    static const Channels still;
    const auto* animation = static_cast<const Rig::Animation*>(timeline.get());

    std::vector<Affine> places;
    places.reserve(rig->bones.size());
    for (const Rig::Bone& bone : rig->bones) {
        const Channels& keys = animation ? animation->bones[places.size()] : still;
        const Affine local = Affine::From(bone.at + keys.move.At(time, {0, 0}), bone.rotation + keys.rotate.At(time),
                                          bone.scale * keys.scale.At(time, {1, 1}));
        // A parent must stand before its children in the rig's list: its place is read here while
        // the later ones are not yet made.
        places.push_back(bone.parent < 0 ? local : places[bone.parent] * local);
    }

    std::vector<Piece> pieces;
    pieces.reserve(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Rig::Slot& slot = rig->slots[i];
        const Channels& keys = animation ? animation->slots[i] : still;
        const std::string* keyed = keys.show.Latest(time);
        // A show key overrides the slot's own picture, even with nothing when its name is not
        // found; before the first key `shown` stands.
        const Sprite* sprite = keyed ? Picture(slot, *keyed) : shown[i];
        const Color color = slot.color * keys.tint.At(time).WithAlpha(Clamp01(keys.alpha.At(time, 1)));
        if (sprite && color.a > 0) pieces.push_back({sprite, places[slot.bone] * slot.onBone, color});
    }
    return pieces;
}

void RigPlayer::DrawPose(Painter& painter, const Affine& pixelsToCanvas, const Paint& paint) const {
    for (const Piece& piece : Pose()) {
        painter.Draw(piece.sprite, piece.sprite->Bounds(), pixelsToCanvas * piece.place,
                     {paint.tint * piece.color, paint.grey, paint.additive});
    }
}

}  // namespace engine
