#include "engine/render/Sprite.h"

#include <array>
#include <nlohmann/json.hpp>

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
    return Sprite{key, {width, height}, {x, y}, {left, top, right, bottom}, density, index};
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
    if (!Exists(key)) throw std::runtime_error("there is no such picture");
    return std::make_shared<Sprite>(Service<Catalogue>().sprites.at(key));
}

bool Sprite::Exists(const std::string& key) {
    return Service<Catalogue>().sprites.contains(key);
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
