/*
 * Answers for a picture key from the list that Sprite keeps: whether the picture is there, and
 * which sheet should draw it if not.
 */
#include "engine/render/PictureAsk.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/render/Sprite.h"

namespace engine {

PictureAsk::PictureAsk(std::string_view key, std::string_view purpose, AskValues values, engine::SourcePlace where)
    : AskOf(AskKind::Picture, key, "", purpose, std::move(values), where) {}

std::optional<std::string> PictureAsk::Missing(const std::string&, const std::string& key) const {
    if (Sprite::Exists(key)) return std::nullopt;
    return NoPicture(key);
}

std::string PictureAsk::Holder(const std::string&, const std::string& key) const {
    return SheetFor(key);
}

std::string PictureAsk::NoPicture(const std::string& key) {
    // The stem alone can be the same in many folders, so the full key follows it: "ground
    // (Assets/Asset/Maps/town/ground.png)".
    return fmt::format("no picture {} ({})", std::filesystem::path(key).stem().string(), key);
}

std::string PictureAsk::SheetFor(const std::string& key) {
    const std::string sheet = Sprite::SheetOf(key);
    return sheet.empty() ? "art" : "art/" + sheet;
}

Asset<Sprite> LoadPicture(const Asked<PictureAsk>& picture) {
    return Assets::Get<Sprite>(picture.Name());
}

}  // namespace engine
