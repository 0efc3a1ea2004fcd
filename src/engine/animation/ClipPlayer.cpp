/*
 * Plays clips on the objects below the player. Play resolves each part's path to an index into the
 * targets, then sets the timeline; from then on OnTimeChanged shows each part at the current time,
 * and OnTimelineEvent hands events to the listeners on the same object. Targets are kept from clip
 * to clip, while the part indices are rebuilt for each one.
 */
#include "engine/animation/ClipPlayer.h"

#include <stdexcept>

#include "engine/base/Faults.h"

namespace engine {

void ClipPlayer::AddClip(const std::string& key) {
    // A clip that comes back null is left out, so Named later throws for it.
    if (Asset<Clip> clip = Assets::Get<Clip>(key)) clips.push_back(std::move(clip));
}

void ClipPlayer::AddEndEvent(const std::string& clipName, const std::string& event) {
    Asset<Clip>& clip = Named(clipName);
    // The asset is shared with other holders, so the event goes into a copy that replaces it in
    // this player's list.
    auto own = std::make_shared<Clip>(*clip);
    own->events.push_back({own->duration, event});
    clip = std::move(own);
}

void ClipPlayer::Play() {
    if (!clips.empty()) Play(clips.front()->name);
}

void ClipPlayer::Play(const std::string& clipName) {
    const Asset<Clip>& clip = Named(clipName);
    // Compares the asset, not the name: after AddEndEvent has swapped in a copy, playing that name
    // again starts it afresh.
    if (IsPlaying() && timeline == clip) return;
    targetOfPart.clear();
    for (const Clip::Part& part : clip->parts) targetOfPart.push_back(TargetAt(*clip, part.path));
    SetTimeline(clip, clip->loop);
    // Shows the starting pose at once.
    OnTimeChanged();
}

void ClipPlayer::OnEnable() {
    if (playOnEnable) Play();
    JoinClock();
}

void ClipPlayer::OnTimeChanged() {
    // Switching an object on or off runs its hooks, which may stop this clip.
    const auto* clip = static_cast<const Clip*>(timeline.get());
    // The timeline is compared before the clip is read, because a hook that stopped it may have
    // released the clip.
    for (std::size_t i = 0; timeline.get() == clip && i < clip->parts.size(); ++i) {
        targets[targetOfPart[i]].Show(clip->parts[i].channels, time);
    }
}

void ClipPlayer::OnTimelineEvent(const std::string& name) {
    // A listener may destroy this object or change its components, so both are checked anew each
    // round.
    for (std::size_t i = 0; IsAlive() && i < Object().Components().size(); ++i) {
        if (auto* listener = ComponentCast<ClipListener>(*Object().Components()[i])) listener->OnClipEvent(name);
    }
}

Asset<Clip>& ClipPlayer::Named(const std::string& clipName) {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found == clips.end()) throw std::runtime_error(Name() + " has no clip " + clipName);
    return *found;
}

Handle<SceneObject> ClipPlayer::PartAt(const std::string& path) const {
    return path.empty() ? Handle(&Object()) : Object().Find(path);
}

std::size_t ClipPlayer::TargetAt(const Clip& clip, const std::string& path) {
    const Handle<SceneObject> object = PartAt(path);
    // The clip's file is at fault, or the object that plays it: the line names both.
    if (!object) throw ContentFault(clip.key, Name() + " has nothing to animate at " + path);
    // One target per object, however many parts or clips name it, so its rest pose is taken once
    // and not from the middle of an animation.
    const std::size_t index = std::ranges::find(targets, object, &ClipTarget::Object) - targets.begin();
    if (index == targets.size()) targets.emplace_back(*object);
    return index;
}

}  // namespace engine
