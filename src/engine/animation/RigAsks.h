#pragma once

#include "engine/assets/Ask.h"

namespace engine {

// What the code asks of a rig by a name of its own: an animation it plays, a slot it empties, an attachment it shows
// in a slot. `in` is the rig's key, or a pattern of it; the check loads that rig as play does and looks the name up
// as RigPlayer does. Where a rig extends another, the rig that should hold the name is the one whose source gives
// it, or else the one that gives the rig its animations or slots:
//
//     const AnimationAsk Strike{"skill1s", "rigs/cast/boss_{0}.json", "the boss plays when it strikes", BossIds};
//     skeleton.Play(Strike(zombieId), false);
class AnimationAsk : public AskOf<AnimationAsk> {
public:
    AnimationAsk(std::string_view name, std::string_view rig, std::string_view purpose, AskValues values = {},
                 std::source_location where = std::source_location::current())
        : AskOf(AskKind::Animation, name, rig, purpose, std::move(values), where) {}

    std::optional<std::string> Missing(const std::string& rig, const std::string& name) const override;
    std::string Holder(const std::string& rig, const std::string& name) const override;
};

class SlotAsk : public AskOf<SlotAsk> {
public:
    SlotAsk(std::string_view name, std::string_view rig, std::string_view purpose, AskValues values = {},
            std::source_location where = std::source_location::current())
        : AskOf(AskKind::Slot, name, rig, purpose, std::move(values), where) {}

    std::optional<std::string> Missing(const std::string& rig, const std::string& name) const override;
    std::string Holder(const std::string& rig, const std::string& name) const override;
};

// An attachment of one slot, the slot's ask named by its plain name. Its values fill the attachment's name and the
// rig's key alike, so `in` may use values that the name does not.
class AttachmentAsk : public AskOf<AttachmentAsk> {
public:
    AttachmentAsk(const SlotAsk& slot, std::string_view name, std::string_view rig, std::string_view purpose,
                  AskValues values = {}, std::source_location where = std::source_location::current())
        : AskOf(AskKind::Attachment, name, rig, purpose, std::move(values), where), slot(slot) {}

    // Not made from a pattern of values: one slot holds all the attachments of the ask.
    const SlotAsk& slot;

    std::optional<std::string> Missing(const std::string& rig, const std::string& name) const override;
    std::string Holder(const std::string& rig, const std::string& name) const override;
};

}  // namespace engine
