#include "content/check/Sources.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string_view>

#include <fmt/format.h>

namespace game::check {
namespace {

// What the build copies from the sources as it is; everything else under the resources it renders or exports.
constexpr std::array<std::string_view, 5> CopiedFolders{"tables/", "text/", "config/", "rigs/", "clips/"};
constexpr std::array<std::string_view, 2> CopiedFiles{"settings.json", "QuvConfig.json"};
// What the build renders from sources of these folders, which a line names where it means the source: a sheet of
// pictures, the recipe of a sound.
constexpr std::array<std::string_view, 2> RenderedFolders{"art/", "sounds/"};
const std::regex MapFile("Assets/StreamingAssets/Map/(Map[0-9]+)");
const std::regex CannotLoad("Cannot load ([^: ]+): (.*)");

bool IsCopied(const std::string& key) {
    for (std::string_view folder : CopiedFolders) {
        if ((key + "/").starts_with(folder)) return true;
    }
    return key.starts_with("maps/") || std::ranges::find(CopiedFiles, key) != CopiedFiles.end();
}

bool IsRenderedSource(const std::string& key) {
    return std::ranges::any_of(RenderedFolders,
                               [&](std::string_view folder) { return (key + "/").starts_with(folder); });
}

}  // namespace

Sources::Sources(std::filesystem::path resources, std::optional<std::filesystem::path> assets)
    // As the engine takes it, so that the paths in the game's lines begin with it.
    : prefix((std::filesystem::absolute(resources) / "").string()), assets(std::move(assets)) {}

std::string Sources::Name(const std::string& key) const {
    if (assets) {
        std::smatch map;
        if (std::regex_match(key, map, MapFile)) return (*assets / "maps" / (map[1].str() + ".txt")).string();
        // A copied file that is not there is named where it should be.
        if (IsCopied(key)) return (*assets / key).string();
        if (IsRenderedSource(key)) return (*assets / key).string();
    }
    return prefix + key;
}

std::string Sources::SourceFolder(const std::string& folder) const {
    return assets ? (*assets / folder).string() : prefix + folder;
}

std::string Sources::Rewrite(const std::string& given) const {
    // A fault of content that the game found at play names the source it should be mended in, "art/maps/town.svg".
    if (const std::size_t colon = given.find(": ");
        colon != std::string::npos && IsRenderedSource(given.substr(0, colon)))
        return Name(given.substr(0, colon)) + Rewrite(given.substr(colon));
    std::smatch cannotLoad;
    const std::string line = std::regex_match(given, cannotLoad, CannotLoad) && !cannotLoad[1].str().starts_with(prefix)
                                 ? fmt::format("{}{}: {}", prefix, cannotLoad[1].str(), cannotLoad[2].str())
                                 : given;
    std::string written;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(prefix, from)) != std::string::npos;) {
        written.append(line, from, at - from);
        const std::size_t start = at + prefix.size();
        const std::size_t end = std::min(line.find_first_of(":, ;)\"'", start), line.size());
        written += Name(line.substr(start, end - start));
        from = end;
    }
    return written + line.substr(from);
}

}  // namespace game::check

namespace game::check {

bool Sources::NamesAFile(const std::string& line) const {
    const std::size_t colon = line.find(": ");
    return (colon != std::string::npos && IsRenderedSource(line.substr(0, colon))) || line.starts_with(prefix) ||
           (assets && line.starts_with(assets->string())) || std::regex_search(line, CannotLoad);
}

}  // namespace game::check
