#include "engine/animation/RigAsks.h"

#include <nlohmann/json.hpp>

#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

// One file of a rig's line, as its source has it.
struct Source {
    std::string key;
    Json json;
};

// The rig of `key` and those it extends, from it to the first; as far as they can be read. Loading the rig
// refuses what is wrong with them, so here a file that cannot be read just ends the line.
std::vector<Source> Lineage(const std::string& key) {
    std::vector<Source> line;
    std::filesystem::path at = key;
    while (line.size() <= Rig::MostAncestors && Assets::StaysInside(at.string())) {
        try {
            line.push_back({at.string(), timeline_json::ReadFile(at.string(), JsonLimit::Rig)});
        } catch (const std::exception&) {
            break;
        }
        const auto extends = line.back().json.find("extends");
        if (extends == line.back().json.end() || !extends->is_string()) break;
        at = at.parent_path() / extends->get<std::string>();
    }
    return line;
}

// The entry of the slot of that name in a file's own list of slots, or null.
const Json* SlotEntry(const Json& rig, const std::string& name) {
    const auto slots = rig.find("slots");
    if (slots == rig.end() || !slots->is_array()) return nullptr;
    for (const Json& slot : *slots) {
        const auto named = slot.find("name");
        if (named != slot.end() && *named == name) return &slot;
    }
    return nullptr;
}

bool HasObject(const Json& json, const std::string& member) {
    const auto found = json.find(member);
    return found != json.end() && found->is_object();
}

// The file nearest to the rig whose source names the name: the one whose word stands, so the one to mend. Else the
// farthest that has a list of that kind at all, which gives the rig the rest of it; else the rig's own file.
template <class Names, class Lists>
std::string Nearest(const std::string& key, const Names& names, const Lists& lists) {
    const std::vector<Source> line = Lineage(key);
    for (const Source& source : line) {
        if (names(source.json)) return source.key;
    }
    for (auto source = line.rbegin(); source != line.rend(); ++source) {
        if (lists(source->json)) return source->key;
    }
    return key;
}

template <class Lacks>
std::optional<std::string> Lacking(const std::string& key, const Lacks& lacks) {
    const Asset<Rig> rig = Assets::Get<Rig>(key);
    if (!rig) return "no rig of that name";
    return lacks(*rig);
}

}  // namespace

std::optional<std::string> AnimationAsk::Missing(const std::string& rig, const std::string& name) const {
    return Lacking(rig, [&](const Rig& loaded) { return loaded.LacksAnimation(name); });
}

std::string AnimationAsk::Holder(const std::string& rig, const std::string& name) const {
    return Nearest(
        rig, [&](const Json& json) { return HasObject(json, "animations") && json.at("animations").contains(name); },
        [](const Json& json) { return HasObject(json, "animations"); });
}

std::optional<std::string> SlotAsk::Missing(const std::string& rig, const std::string& name) const {
    return Lacking(rig, [&](const Rig& loaded) { return loaded.LacksSlot(name); });
}

// A file that drops the slot says something of it too.
std::string SlotAsk::Holder(const std::string& rig, const std::string& name) const {
    return Nearest(
        rig, [&](const Json& json) { return SlotEntry(json, name) != nullptr; },
        [](const Json& json) { return json.contains("slots") && json.at("slots").is_array(); });
}

std::optional<std::string> AttachmentAsk::Missing(const std::string& rig, const std::string& name) const {
    return Lacking(rig, [&](const Rig& loaded) { return loaded.LacksAttachment(slot.pattern, name); });
}

// A patch of a slot replaces its attachments whole, so the nearest file whose entry for the slot lists attachments
// is where the name belongs. The slot's own picture is its entry's.
std::string AttachmentAsk::Holder(const std::string& rig, const std::string& name) const {
    const std::string slotName(slot.pattern);
    if (name != slotName) {
        for (const Source& source : Lineage(rig)) {
            const Json* entry = SlotEntry(source.json, slotName);
            if (entry && HasObject(*entry, "attachments")) return source.key;
        }
    }
    return slot.Holder(rig, slotName);
}

}  // namespace engine
