#pragma once

#include "engine/animation/Clip.h"
#include "engine/animation/ClipTarget.h"
#include "engine/animation/TimelinePlayer.h"

namespace engine {

// A component that also derives from this hears the events of the clips played on its object.
class ClipListener {
public:
    virtual void OnClipEvent(const std::string& name) = 0;

protected:
    ~ClipListener() = default;
};

// Plays one of its clips at a time on the objects below it. Switching it off stops the clip.
//
//     hint.Add<ClipPlayer>("clips/UpgradeHint.json").playOnEnable = true;
class ClipPlayer : public Component, public TimelinePlayer {
public:
    template <class... Keys>
    explicit ClipPlayer(const Keys&... keys) : TimelinePlayer(static_cast<Component&>(*this)) {
        (AddClip(keys), ...);
    }

    // Plays the first clip whenever it is switched on.
    bool playOnEnable = false;

    void AddClip(const std::string& key);
    // For this player alone.
    void AddEndEvent(const std::string& clipName, const std::string& event);

    // The first clip, or the one of that name. A clip that is playing already goes on.
    void Play();
    void Play(const std::string& clipName);
    // Leaves the objects as they are.
    void Stop() { SetTimeline(nullptr, false); }

    const std::vector<Asset<Clip>>& Clips() const { return clips; }
    // The object that a clip's path names below this player's own, as playing finds it; null for none.
    Handle<SceneObject> PartAt(const std::string& path) const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void OnTimeChanged() override;
    void OnTimelineEvent(const std::string& name) override;
    Asset<Clip>& Named(const std::string& clipName);
    std::size_t TargetAt(const Clip& clip, const std::string& path);

    std::vector<Asset<Clip>> clips;
    std::vector<ClipTarget> targets;
    std::vector<std::size_t> targetOfPart;
};

}  // namespace engine
