#include "engine/animation/Rig.h"

#include "engine/assets/Assets.h"

#include <nlohmann/json.hpp>
#include <set>

namespace engine {
namespace {

using namespace timeline_json;

constexpr int MaxAncestors = 8;
// Far more than any figure has. Each animation keeps channels for every bone and slot, and each slot a picture for
// every skin, so these bound what a rig can cost.
constexpr std::size_t MaxBones = 128;
constexpr std::size_t MaxSlots = 128;
constexpr std::size_t MaxSkins = 16;
constexpr std::size_t MaxAnimations = 64;

void CheckCount(const Json& list, std::size_t most, const char* what) {
    if (list.size() > most) throw std::runtime_error(fmt::format("more than {} {}", most, what));
}

void PatchByName(Json& list, const Json& patches) {
    if (list.is_null()) list = Json::array();
    const auto named = [&](const Json& name) {
        return std::find_if(list.begin(), list.end(), [&](const Json& entry) { return entry.at("name") == name; });
    };
    for (const Json& patch : patches) {
        const auto old = named(patch.at("name"));
        if (old == list.end()) {
            list.insert(named(Optional(patch, "before")), patch);
        } else if (patch.value("remove", false)) {
            list.erase(old);
        } else {
            old->update(patch);
        }
    }
}

// `own` is what the file of `key` holds; the rig that it extends lies beside it.
Json WithAncestors(const std::filesystem::path& key, Json own, int depth = 0) {
    if (!own.contains("extends")) return own;
    if (depth >= MaxAncestors) throw std::runtime_error("the rig extends itself");

    const std::filesystem::path ancestor = key.parent_path() / own["extends"].get<std::string>();
    Json merged;
    try {
        merged = WithAncestors(ancestor, ReadFile(ancestor.string(), JsonLimit::Rig), depth + 1);
    } catch (const Assets::FileError&) {
        throw;
    } catch (const std::exception& error) {
        // Every rig that extends a damaged one fails alike: the damaged one is named, once.
        throw Assets::FileError(ancestor.string(), error.what());
    }
    for (const auto& [name, value] : own.items()) {
        if (name == "bones" || name == "slots") {
            // Patching looks each entry up by name, so the lists are bounded before it.
            CheckCount(value, name == "bones" ? MaxBones : MaxSlots, name.c_str());
            PatchByName(merged[name], value);
        } else if (value.is_object()) {
            merged[name].update(value);
        } else {
            merged[name] = value;
        }
    }
    return merged;
}

// -1 for none.
template <class Part>
int IndexOf(const std::vector<Part>& parts, const std::string& name) {
    const auto found = std::ranges::find(parts, name, &Part::name);
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

int BoneNamed(const Rig& rig, const std::string& name) {
    const int index = IndexOf(rig.bones, name);
    if (index < 0) throw std::runtime_error("no bone named " + name);
    return index;
}

Rig::Slot ReadSlot(const Rig& rig, const Json& json, const std::vector<std::string>& prefixes) {
    Rig::Slot slot{json.at("name")};
    slot.bone = json.contains("bone") ? BoneNamed(rig, json["bone"]) : std::max(IndexOf(rig.bones, slot.name), 0);
    slot.onBone = Affine::From(ReadVector(Optional(json, "at"), {0, 0}), json.value("rotate", 0.f),
                               ReadVector(Optional(json, "scale"), {1, 1}));
    slot.color = ReadColor(Optional(json, "tint")).WithAlpha(json.value("alpha", 1.f));
    slot.hidden = json.value("hidden", false);

    const auto attach = [&](const std::string& name, const std::string& picture) {
        auto& bySkin = slot.attachments[name];
        bySkin.clear();
        for (const std::string& prefix : prefixes) {
            const std::string key =
                "Assets/Asset/" + (picture.starts_with('/') ? picture.substr(1) : prefix + picture) + ".png";
            if (!Assets::StaysInside(key)) throw std::runtime_error(fmt::format("the picture {:?} leads out", key));
            // A skin need only redraw some of the pictures.
            bySkin.push_back(bySkin.empty() || Sprite::Exists(key) ? Assets::Get<Sprite>(key) : bySkin.front());
        }
    };
    const bool onlyOthers = slot.hidden && json.contains("attachments") && !json.contains("picture");
    if (!onlyOthers) attach(slot.name, json.value("picture", slot.name));
    for (const auto& [name, picture] : Optional(json, "attachments").items()) attach(name, picture);
    return slot;
}

Rig::Animation ReadAnimation(const Rig& rig, const std::string& name, const Json& json) {
    std::vector<Channels> bones(rig.bones.size()), slots(rig.slots.size());
    float lastKeyTime = 0;
    const auto read = [&](Channels& channels, const Json& keys) {
        channels = ReadChannels(keys);
        lastKeyTime = std::max(lastKeyTime, channels.LastKeyTime());
    };
    for (const auto& [bone, keys] : Optional(json, "bones").items()) read(bones[BoneNamed(rig, bone)], keys);
    for (const auto& [slot, keys] : Optional(json, "slots").items()) {
        // An inherited animation may key a slot that this rig has removed.
        if (const int index = IndexOf(rig.slots, slot); index >= 0) read(slots[index], keys);
    }
    return {ReadTimeline(name, json, lastKeyTime), std::move(bones), std::move(slots)};
}

}  // namespace

Asset<Rig> Rig::Load(const std::string& key) {
    Json own = ReadFile(key, JsonLimit::Rig);
    // A damaged base fails every rig that extends it alike: it alone is named, and once. While a base is being
    // loaded itself, the depth check below stops a rig that comes back to it.
    static std::set<std::string> loading;
    const auto extends = own.find("extends");
    if (extends != own.end() && extends->is_string() && loading.insert(key).second) {
        const std::string base = (std::filesystem::path(key).parent_path() / extends->get<std::string>()).string();
        const bool whole = loading.contains(base) || !Assets::StaysInside(base) || Assets::Get<Rig>(base) != nullptr;
        loading.erase(key);
        if (!whole) throw Assets::FileError(base, "it cannot be loaded");
    }
    return Build(key, WithAncestors(key, std::move(own)));
}

Asset<Rig> Rig::Read(const std::string& key, std::string_view text) {
    return Build(key, WithAncestors(key, ReadJson(text, JsonLimit::Rig)));
}

Asset<Rig> Rig::Build(const std::string& key, const Json& json) {
    CheckCount(Optional(json, "bones"), MaxBones, "bones");
    CheckCount(Optional(json, "slots"), MaxSlots, "slots");
    CheckCount(Optional(json, "skins"), MaxSkins, "skins");
    CheckCount(Optional(json, "animations"), MaxAnimations, "animations");
    auto rig = std::make_shared<Rig>();
    rig->key = key;

    rig->bones.push_back({.name = "root", .scale = ReadVector(Optional(json, "scale"), {1, 1})});
    for (const Json& bone : Optional(json, "bones")) {
        rig->bones.push_back({bone.at("name"), BoneNamed(*rig, bone.value("parent", "root")),
                              ReadVector(Optional(bone, "at"), {0, 0}), bone.value("rotate", 0.f),
                              ReadVector(Optional(bone, "scale"), {1, 1})});
    }

    rig->skins = {DefaultSkin};
    std::vector<std::string> prefixes{json.value("pictures", "")};
    for (const auto& [name, skin] : Optional(json, "skins").items()) {
        rig->skins.push_back(name);
        prefixes.push_back(skin.at("pictures"));
    }

    for (const Json& slot : json.at("slots")) rig->slots.push_back(ReadSlot(*rig, slot, prefixes));
    for (const auto& [name, animation] : Optional(json, "animations").items()) {
        rig->animations.push_back(ReadAnimation(*rig, name, animation));
    }
    return rig;
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

}  // namespace engine
