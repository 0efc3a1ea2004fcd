#include "engine/animation/Rig.h"

#include "engine/assets/Assets.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/base/Log.h"

namespace engine {
namespace {

using namespace timeline_json;

// Far more than any figure has. Each animation keeps channels for every bone and slot, and each slot a picture for
// every skin, so these bound what a rig can cost.
constexpr std::size_t MaxBones = 128;
constexpr std::size_t MaxSlots = 128;
constexpr std::size_t MaxSkins = 16;
constexpr std::size_t MaxAnimations = 64;

// A rig's document with those it extends merged in. Each entry of its bones and slots keeps the path by which the
// file that last changed it names it, so that a refusal points into the file that the author has to mend.
struct Merged {
    Json json;
    std::vector<std::string> bones, slots;
    // The slots that it removes from those it extends, which the animations it inherits may still key.
    std::set<std::string> removedSlots;
};

void CheckCount(const JsonField& field, std::size_t count, std::size_t most) {
    if (count > most) field.RefuseBecause(fmt::format("has {} entries, more than the {} a rig may have", count, most));
}

// A rig that extends no other: its entries are where the file has them.
Merged Own(Json json) {
    Merged own{std::move(json)};
    for (auto [name, paths] : {std::pair{"bones", &own.bones}, std::pair{"slots", &own.slots}}) {
        const auto list = own.json.find(name);
        if (list == own.json.end() || !list->is_array()) continue;
        for (std::size_t i = 0; i < list->size(); ++i) paths->push_back(fmt::format("{}[{}]", name, i));
    }
    return own;
}

// Puts the names of the entries that it removes in `removed`.
void PatchByName(Json& list, std::vector<std::string>& paths, const JsonField& patches,
                 std::set<std::string>& removed) {
    if (!list.is_array()) {
        list = Json::array();
        paths.clear();
    }
    // The index of the entry of that name, or the list's length.
    const auto named = [&](const std::string& name) {
        const auto found = std::ranges::find_if(list, [&](const Json& entry) {
            const auto member = entry.find("name");
            return member != entry.end() && *member == name;
        });
        return static_cast<std::size_t>(found - list.begin());
    };
    for (const JsonField& patch : patches.Elements()) {
        const std::size_t old = named(patch["name"].Text());
        if (patch.Bool("remove", false)) {
            // Dropping what is not there leaves the list as it is.
            if (old < list.size()) {
                removed.insert(patch["name"].Text());
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(old));
                paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(old));
            }
        } else if (old < list.size()) {
            list[old].update(patch.Value());
            paths[old] = patch.Path();
        } else {
            const auto before = patch.Find("before");
            const std::size_t at = before ? named(before->Text()) : list.size();
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), patch.Value());
            paths.insert(paths.begin() + static_cast<std::ptrdiff_t>(at), patch.Path());
        }
    }
}

// `own` is what the file of `key` holds; the rig that it extends lies beside it.
Merged WithAncestors(const std::filesystem::path& key, Json own, int depth = 0) {
    const JsonField file(own);
    const auto extends = file.Find("extends");
    if (!extends) return Own(std::move(own));
    if (depth >= Rig::MostAncestors) throw std::runtime_error("the rig extends itself");

    const std::filesystem::path ancestor = key.parent_path() / extends->Text();
    if (!Assets::StaysInside(ancestor.string())) extends->RefuseBecause("leads out of the resources folder");
    // A misspelt name is the fault of this rig, not of a file that is not there.
    if (!std::filesystem::is_regular_file(Assets::Path(ancestor.string())))
        extends->RefuseBecause(fmt::format("\"{}\", which is no rig", ancestor.generic_string()));
    Merged merged;
    try {
        merged = WithAncestors(ancestor, ReadFile(ancestor.string(), JsonLimit::Rig), depth + 1);
    } catch (const Assets::FileError&) {
        throw;
    } catch (const std::exception& error) {
        // Every rig that extends a damaged one fails alike: the damaged one is named, once.
        throw Assets::FileError(ancestor.string(), error.what());
    }
    for (const auto& [name, value] : file.Members()) {
        Json& into = merged.json[name];
        if (name == "bones" || name == "slots") {
            // Patching looks each entry up by name, so the lists are bounded before it.
            CheckCount(value, value.Size(), name == "bones" ? MaxBones : MaxSlots);
            std::set<std::string> removedBones;
            PatchByName(into, name == "bones" ? merged.bones : merged.slots, value,
                        name == "bones" ? removedBones : merged.removedSlots);
        } else if (value.Value().is_object() && into.is_object()) {
            into.update(value.Value());
        } else {
            into = value.Value();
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

int BoneNamed(const Rig& rig, const JsonField& name, std::string_view why) {
    const int index = IndexOf(rig.bones, name.Text());
    if (index < 0) name.RefuseBecause(why);
    return index;
}

// The entries of a merged list, named as the files that last changed them name them.
std::vector<JsonField> Entries(const std::optional<JsonField>& list, const std::vector<std::string>& paths,
                               std::size_t most) {
    if (!list) return {};
    std::vector<JsonField> entries = list->Elements();
    CheckCount(*list, entries.size(), most);
    if (paths.size() != entries.size()) return entries;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = JsonField(entries[i].Value(), paths[i]);
    return entries;
}

std::vector<std::pair<std::string, JsonField>> Named(const std::optional<JsonField>& object, std::size_t most) {
    if (!object) return {};
    auto members = object->Members();
    CheckCount(*object, members.size(), most);
    return members;
}

// What the pictures of a skin are named after, and the member that says so.
struct Prefix {
    std::string text;
    std::string member;
};

Rig::Slot ReadSlot(const Rig& rig, const JsonField& json, const std::vector<Prefix>& prefixes) {
    const JsonField name = json["name"];
    Rig::Slot slot{name.Text()};
    const auto bone = json.Find("bone");
    slot.bone = bone ? BoneNamed(rig, *bone, "names no bone") : std::max(IndexOf(rig.bones, slot.name), 0);
    slot.onBone =
        Affine::From(ReadVector(Optional(json, "at"), {0, 0}), json.Float("rotate", 0, -LargestValue, LargestValue),
                     ReadVector(Optional(json, "scale"), {1, 1}));
    slot.color = ReadColor(Optional(json, "tint")).WithAlpha(json.Float("alpha", 1, -LargestValue, LargestValue));
    slot.hidden = json.Bool("hidden", false);

    const auto attach = [&](const std::string& attachment, const JsonField& pictureField) {
        const std::string picture = pictureField.Text();
        auto& bySkin = slot.attachments[attachment];
        bySkin.clear();
        for (const Prefix& prefix : prefixes) {
            const bool own = picture.starts_with('/');
            const std::string key = "Assets/Asset/" + (own ? picture.substr(1) : prefix.text + picture) + ".png";
            if (!Assets::StaysInside(key)) {
                pictureField.RefuseBecause(own ? "leads out of the resources folder"
                                               : "leads out of the resources folder after " + prefix.member);
            }
            if (bySkin.empty() && !Sprite::Exists(key)) {
                // The slot shows nothing there. The line names the member to mend, not only the picture.
                Log::Error(fmt::format("{}: {} names the picture {}, which is no picture",
                                       Assets::Path(rig.key).string(), pictureField.Path(), key));
                bySkin.emplace_back();
                continue;
            }
            // A skin need only redraw some of the pictures.
            bySkin.push_back(bySkin.empty() || Sprite::Exists(key) ? Assets::Get<Sprite>(key) : bySkin.front());
        }
    };
    const auto picture = json.Find("picture");
    const bool onlyOthers = slot.hidden && json.Has("attachments") && !picture;
    if (!onlyOthers) attach(slot.name, picture ? *picture : name);
    if (const auto attachments = Optional(json, "attachments")) {
        for (const auto& [attachment, pictureField] : attachments->Members()) attach(attachment, pictureField);
    }
    return slot;
}

// What a slot's keys show is one of its attachments, or nothing.
void CheckShown(const Rig::Slot& slot, const Track<std::string>& shown, const JsonField& keys) {
    for (std::size_t i = 0; i < shown.keys.size(); ++i) {
        const std::string& attachment = shown.keys[i].value;
        if (attachment.empty() || slot.attachments.contains(attachment)) continue;
        keys["show"][i].RefuseBecause(
            fmt::format("shows {}, which is no attachment of the slot {}", Log::Quote(attachment), slot.name));
    }
}

Rig::Animation ReadAnimation(const Rig& rig, const std::set<std::string>& removedSlots, const std::string& name,
                             const JsonField& json) {
    std::vector<Channels> bones(rig.bones.size()), slots(rig.slots.size());
    float lastKeyTime = 0;
    const auto read = [&](Channels& channels, const JsonField& keys) {
        channels = ReadChannels(keys);
        lastKeyTime = std::max(lastKeyTime, channels.LastKeyTime());
    };
    if (const auto keyed = Optional(json, "bones")) {
        for (const auto& [bone, keys] : keyed->Members()) {
            const int index = IndexOf(rig.bones, bone);
            if (index < 0) keys.RefuseBecause("is no bone of this rig");
            read(bones[index], keys);
        }
    }
    if (const auto keyed = Optional(json, "slots")) {
        for (const auto& [slot, keys] : keyed->Members()) {
            const int index = IndexOf(rig.slots, slot);
            if (index >= 0) {
                read(slots[index], keys);
                CheckShown(rig.slots[index], slots[index].show, keys);
            } else if (!removedSlots.contains(slot)) {
                // An inherited animation may key a slot that this rig has removed; any other would show nothing.
                keys.RefuseBecause("is no slot of this rig");
            }
        }
    }
    return {ReadTimeline(name, json, lastKeyTime), std::move(bones), std::move(slots)};
}

Asset<Rig> Build(const std::string& key, const Merged& merged) {
    const JsonField json(merged.json);
    const std::vector<JsonField> bones = Entries(Optional(json, "bones"), merged.bones, MaxBones);
    // A rig names its slots, if only as null, which stands for none as everywhere in these files.
    const JsonField slotList = json["slots"];
    const std::vector<JsonField> slots =
        Entries(slotList.IsNull() ? std::nullopt : std::optional(slotList), merged.slots, MaxSlots);
    const auto skins = Named(Optional(json, "skins"), MaxSkins);
    const auto animations = Named(Optional(json, "animations"), MaxAnimations);
    auto rig = std::make_shared<Rig>();
    rig->key = key;

    rig->bones.push_back({.name = "root", .scale = ReadVector(Optional(json, "scale"), {1, 1})});
    for (const JsonField& bone : bones) {
        const auto parent = bone.Find("parent");
        rig->bones.push_back({bone["name"].Text(), parent ? BoneNamed(*rig, *parent, "names no bone before it") : 0,
                              ReadVector(Optional(bone, "at"), {0, 0}),
                              bone.Float("rotate", 0, -LargestValue, LargestValue),
                              ReadVector(Optional(bone, "scale"), {1, 1})});
    }

    rig->skins = {Rig::DefaultSkin};
    std::vector<Prefix> prefixes{{json.Text("pictures", ""), "pictures"}};
    for (const auto& [name, skin] : skins) {
        rig->skins.push_back(name);
        const JsonField pictures = skin["pictures"];
        prefixes.push_back({pictures.Text(), pictures.Path()});
    }

    for (const JsonField& slot : slots) rig->slots.push_back(ReadSlot(*rig, slot, prefixes));
    for (const auto& [name, animation] : animations)
        rig->animations.push_back(ReadAnimation(*rig, merged.removedSlots, name, animation));
    return rig;
}

}  // namespace

Asset<Rig> Rig::Load(const std::string& key) {
    Json own = ReadFile(key, JsonLimit::Rig);
    // A damaged base fails every rig that extends it alike: it alone is named, and once. While a base is being
    // loaded itself, the depth check below stops a rig that comes back to it.
    static std::set<std::string> loading;
    const auto extends = JsonField(own).Find("extends");
    if (extends && extends->Value().is_string() && loading.insert(key).second) {
        const std::string base = (std::filesystem::path(key).parent_path() / extends->Text()).string();
        // A base that leads out or is not there is this rig's own fault, which the merge below names.
        const bool whole = loading.contains(base) || !Assets::StaysInside(base) ||
                           !std::filesystem::is_regular_file(Assets::Path(base)) || Assets::Get<Rig>(base) != nullptr;
        loading.erase(key);
        if (!whole) throw Assets::FileError(base, "it cannot be loaded");
    }
    return Build(key, WithAncestors(key, std::move(own)));
}

Asset<Rig> Rig::Read(const std::string& key, std::string_view text) {
    return Build(key, WithAncestors(key, ReadJson(text, JsonLimit::Rig)));
}

const Rig::Animation* Rig::FindAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &Animation::name);
    return found == animations.end() ? nullptr : &*found;
}

const Rig::Slot* Rig::FindSlot(std::string_view name) const {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

std::optional<std::string> Rig::LacksAnimation(std::string_view name) const {
    if (FindAnimation(name)) return std::nullopt;
    return "no animation " + Log::Quote(name);
}

std::optional<std::string> Rig::LacksSlot(std::string_view name) const {
    if (FindSlot(name)) return std::nullopt;
    return "no slot " + Log::Quote(name);
}

std::optional<std::string> Rig::LacksAttachment(std::string_view slotName, std::string_view attachment) const {
    const Slot* slot = FindSlot(slotName);
    if (!slot) return LacksSlot(slotName);
    if (slot->attachments.contains(std::string(attachment))) return std::nullopt;
    return fmt::format("no attachment {} in the slot {}", Log::Quote(attachment), Log::Quote(slotName));
}

}  // namespace engine
