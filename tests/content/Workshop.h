#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/system/TempFolder.h"
#include "support/Shell.h"

// What the tests of the build's content steps share. Their sources are compiled with SOURCE_FOLDER and PYTHON.
namespace game::content {

inline const std::filesystem::path buildFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
inline const std::filesystem::path sourceFolder = SOURCE_FOLDER;

// A copy of the sources and of what the build made of them, in which an author's edit is built as the build does.
class Workshop {
public:
    Workshop() {
        for (const auto& [from, to] : {std::pair{sourceFolder / "assets", "assets"},
                                       {buildFolder / "content", "content"},
                                       {buildFolder / "resources", "resources"}}) {
            // Times kept, so that only what the edit touches is made again.
            Run(fmt::format("cp -a '{}' '{}'", from.string(), (folder / to).string()));
        }
    }

    std::filesystem::path Assets() const { return folder / "assets"; }
    std::filesystem::path Resources() const { return folder / "resources"; }

    // Builds the content; the refusal, if there is one, with the workshop's folder left out of its paths.
    support::Outcome Build() {
        support::Outcome built =
            Run(fmt::format("'{}' -B '{}' all assets content resources --export-maps '{}' --check-content '{}'", PYTHON,
                            (sourceFolder / "tools/content/build.py").string(), (buildFolder / "export_maps").string(),
                            (buildFolder / "check_content").string()));
        const std::string prefix = folder.Path().string() + "/";
        for (std::size_t at; (at = built.errors.find(prefix)) != std::string::npos;)
            built.errors.erase(at, prefix.size());
        return built;
    }

    support::Outcome Run(const std::string& command) { return support::Shell(folder.Path(), command); }

private:
    engine::TempFolder folder{"authoring"};
};

// One name that the code asks of content, as the build lists it: for a pattern, one such for each of its values.
struct ListedAsk {
    std::string kind;     // "animation", "picture", ...
    std::string pattern;  // as the code declares it, "door_{0}"
    std::string purpose;  // "the door shows at its level"
    std::string name;     // the name for one value, "door_8"
    std::string holder;   // the resource that must hold it, "rigs/towers/door.json"
    std::vector<std::string> choices;  // the values that the code picks by, where it picks: "Dev", "Online", ...
};

// Every ask of the code with every name it makes, from the build's list of them, made from the shipped content.
inline std::vector<ListedAsk> ListedAsks() {
    // In a folder of its own, as the tests that list them run side by side and each keeps what it prints there.
    const engine::TempFolder folder{"asks"};
    const support::Outcome listed = support::Shell(
        folder.Path(), fmt::format("'{}' --asks '{}' '{}'", (buildFolder / "check_content").string(),
                                 (buildFolder / "content").string(), (sourceFolder / "assets").string()));
    if (listed.status != 0) throw std::runtime_error("check_content --asks: " + listed.errors);
    static const std::regex askLine(R"re((\w+) "(.*)" at \S+: (.*))re");
    static const std::regex nameLine(R"re(    "(.*)" in (.*))re");
    static const std::regex choicesLine(R"re(    one of "(.*)")re");
    std::vector<ListedAsk> asks;
    ListedAsk current;
    std::istringstream lines(listed.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch found;
        if (std::regex_match(line, found, askLine)) {
            current = {found[1], found[2], found[3], "", "", {}};
        } else if (std::regex_match(line, found, choicesLine)) {
            static const std::regex between(R"re(", ")re");
            const std::string all = found[1];
            current.choices = {std::sregex_token_iterator(all.begin(), all.end(), between, -1), {}};
        } else if (std::regex_match(line, found, nameLine)) {
            current.name = found[1];
            current.holder = found[2];
            asks.push_back(current);
        }
    }
    return asks;
}

}  // namespace game::content
