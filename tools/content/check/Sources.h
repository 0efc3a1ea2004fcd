#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game::check {

// Where a resource came from. A copy of a source file is named by that source, so that whoever reads the line opens
// the file to mend; a map file by the plan it is made from; anything the build rendered by its path in the resources.
class Sources {
public:
    Sources(std::filesystem::path resources, std::optional<std::filesystem::path> assets);

    // The file to name for a resource key, such as "tables/Room.csv".
    std::string Name(const std::string& key) const;
    // A folder of the sources, such as "art", by its path there, or in the resources where no sources are given.
    std::string SourceFolder(const std::string& folder) const;
    // The line with every path into the resources written as Name writes it. Every line the check gives goes
    // through here, its own and those of the game's readers.
    // A line of the asset library's, "Cannot load KEY: why", becomes "NAME: why".
    std::string Rewrite(const std::string& line) const;
    // Whether the line begins with a file, as a refusal of the game's readers does.
    bool NamesAFile(const std::string& line) const;

private:
    std::string prefix;  // the resources' folder as the game's readers write it, with its last slash
    std::optional<std::filesystem::path> assets;
};

}  // namespace game::check
