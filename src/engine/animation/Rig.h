#pragma once

#include <map>
#include <optional>

#include "engine/animation/Timeline.h"
#include "engine/render/Sprite.h"

namespace engine {

// A cut-out figure and its animations, as assets/rigs/README.md describes them: Assets::Get<Rig>("rigs/….json").
class Rig {
public:
    struct Bone {
        std::string name;
        int parent = -1;  // Comes before it.
        Vec2 at{0, 0};
        float rotation = 0;
        Vec2 scale{1, 1};
    };

    struct Slot {
        std::string name;
        int bone = 0;
        Affine onBone;
        Color color;
        bool hidden = false;
        // By name: the picture of each skin.
        std::map<std::string, std::vector<Asset<Sprite>>> attachments;
    };

    struct Animation : Timeline {
        // One for each of the rig's.
        std::vector<Channels> bones;
        std::vector<Channels> slots;
    };

    static constexpr const char* DefaultSkin = "default";
    // How many rigs deep one may extend another.
    static constexpr int MostAncestors = 8;

    static Asset<Rig> Load(const std::string& key);
    // As Load, from the text that the file of `key` would hold. Throws when it is no rig, or lies past its limits.
    static Asset<Rig> Read(const std::string& key, std::string_view text);

    // Null when there is none of that name.
    const Animation* FindAnimation(std::string_view name) const;
    // The first slot of that name; null when there is none.
    const Slot* FindSlot(std::string_view name) const;

    // What the rig lacks of a name that the code asks of it, in words that follow the rig's key, such as
    // "no animation \"walk\""; empty when it has it. The same for play and for the check of content.
    std::optional<std::string> LacksAnimation(std::string_view name) const;
    std::optional<std::string> LacksSlot(std::string_view name) const;
    std::optional<std::string> LacksAttachment(std::string_view slot, std::string_view attachment) const;

    std::string key;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> skins;
    std::vector<Animation> animations;
};

}  // namespace engine
