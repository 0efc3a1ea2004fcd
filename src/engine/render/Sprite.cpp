#include "engine/render/Sprite.h"

#include "engine/render/PictureAsk.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "engine/system/JsonField.h"

namespace engine {
namespace {

// Far past any picture the build makes, and well within what a float holds: lengths in pixels of the source, the
// pivot as a share of the size (it may lie outside), and pixels in the file to one of the source.
constexpr float LargestLength = 100'000;
constexpr float LargestPivot = 1'000;
constexpr float LargestDensity = 1'000;
// The first numbers of a list, each within both ends; more are let be, as they always were.
template <std::size_t Count>
std::array<float, Count> Numbers(const JsonField& list, float low, float high) {
    list[Count - 1];  // Refused first when the list is short, so that the refusal says how long it must be.
    std::array<float, Count> numbers;
    for (std::size_t i = 0; i < Count; ++i) numbers[i] = list[i].Float(low, high);
    return numbers;
}

// One picture as the list writes it down, `index` its place in the list.
Sprite Measures(const std::string& key, const JsonField& facts, int index) {
    // A picture's file is read from its key when it is first drawn.
    if (!Assets::StaysInside(key)) facts.RefuseBecause("leads out of the resources folder");
    const auto [width, height] = Numbers<2>(facts["size"], 0, LargestLength);
    const auto [x, y] = Numbers<2>(facts["pivot"], -LargestPivot, LargestPivot);
    const auto [left, top, right, bottom] = Numbers<4>(facts["border"], 0, LargestLength);
    const float density = facts["density"].Float(0, LargestDensity);
    // Lists made before the sheet was written down have none; it only helps to say where a picture should be.
    std::string sheet = facts.Has("sheet") ? facts["sheet"].Text() : "";
    if (!Assets::StaysInside(sheet)) facts["sheet"].RefuseBecause("leads out of the art folder");
    return Sprite{key, std::move(sheet), {width, height}, {x, y}, {left, top, right, bottom}, density, index};
}

// The measures of all pictures, as the build wrote them down.
struct Catalogue {
    Catalogue() {
        const std::filesystem::path file = Assets::Path("pictures.json");
        try {
            sprites = Sprite::ReadList(Files::Read(file, JsonLimit::Picture.bytes));
        } catch (const std::exception& error) {
            Fatal(fmt::format("{}: {}", file.string(), error.what()));
        }
    }

    std::map<std::string, Sprite> sprites;
};

// The pictures that sheets drew before and draw no more, with those sheets. Only for saying where a missing picture
// should stand, so a list that is not there or cannot be read is as good as an empty one.
struct FormerSheets {
    FormerSheets() {
        try {
            const std::filesystem::path file = Assets::Path("pictures.gone.json");
            if (!std::filesystem::is_regular_file(file)) return;
            const Json document = ReadJson(Files::Read(file, JsonLimit::Picture.bytes), JsonLimit::Picture);
            for (const auto& [key, sheet] : JsonField(document).Members()) {
                if (const std::string text = sheet.Text(); Assets::StaysInside(text)) sheets.emplace(key, text);
            }
        } catch (const std::exception&) {
            sheets.clear();
        }
    }

    std::map<std::string, std::string> sheets;
};

// The folder part of a key, with its last slash: "Assets/Asset/Maps/town/".
std::string_view FolderOf(std::string_view key) {
    const std::size_t slash = key.rfind('/');
    return slash == std::string_view::npos ? std::string_view() : key.substr(0, slash + 1);
}

}  // namespace

std::map<std::string, Sprite> Sprite::ReadList(std::string_view text) {
    const Json document = ReadJson(text, JsonLimit::Picture);
    std::map<std::string, Sprite> sprites;
    for (const auto& [key, facts] : JsonField(document).Members()) {
        sprites.emplace(key, Measures(key, facts, static_cast<int>(sprites.size())));
    }
    return sprites;
}

Asset<Sprite> Sprite::Load(const std::string& key) {
    // Content edited past the build: told once a stretch of play, naming the sheet that should draw it.
    if (!Exists(key)) throw ContentFault(PictureAsk::SheetFor(key), PictureAsk::NoPicture(key));
    return std::make_shared<Sprite>(Service<Catalogue>().sprites.at(key));
}

bool Sprite::Exists(const std::string& key) {
    return Service<Catalogue>().sprites.contains(key);
}

std::string Sprite::SheetOf(const std::string& key) {
    const auto& sprites = Service<Catalogue>().sprites;
    if (const auto found = sprites.find(key); found != sprites.end()) return found->second.sheet;
    if (std::string former = FormerSheetOf(key); !former.empty()) return former;
    // Up the folders until one holds a drawn picture; each step looks only at the pictures of that folder and below,
    // so the whole walk reads each picture of the list at most once for each folder above it.
    for (std::string_view folder = FolderOf(key); !folder.empty();
         folder = FolderOf(folder.substr(0, folder.size() - 1))) {
        std::map<std::string_view, int> drawn;
        for (auto entry = sprites.lower_bound(std::string(folder));
             entry != sprites.end() && std::string_view(entry->first).starts_with(folder); ++entry) {
            if (!entry->second.sheet.empty()) ++drawn[entry->second.sheet];
        }
        if (drawn.empty()) continue;
        // Most pictures, and of those the first sheet by name, so that the answer does not hang on the order read.
        return std::string(std::ranges::max_element(drawn, {}, [](const auto& sheet) { return sheet.second; })->first);
    }
    return "";
}

std::string Sprite::FormerSheetOf(const std::string& key) {
    if (Exists(key)) return "";
    const auto& sheets = Service<FormerSheets>().sheets;
    const auto found = sheets.find(key);
    return found == sheets.end() ? "" : found->second;
}

std::vector<std::string> Sprite::KeysStartingWith(const std::string& prefix) {
    const auto& sprites = Service<Catalogue>().sprites;
    std::vector<std::string> keys;
    for (auto entry = sprites.lower_bound(prefix); entry != sprites.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

}  // namespace engine
