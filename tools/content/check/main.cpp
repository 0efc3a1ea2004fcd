// Reads every content file of RESOURCES with the game's own readers and resolves every reference between them, and
// builds every template of the game with what it asks for.
// Says nothing and exits with 0 when the game can read it all; else prints the first fault as one line,
// "FILE: REASON", and exits with 1. A file copied from ASSETS is named by its source there.
// With --asks first, it then prints every name that the code asks of content, with what answers it.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

#include "content/check/Checks.h"
#include "content/check/Refusal.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/system/TempFolder.h"

using namespace game;

namespace {

// Enough frames for loads asked for in one to complete, and for what they ask for in turn.
constexpr int FramesForLoads = 4;

// The game's readers print their errors as they log them; the check prints only its one line.
class QuietErrors {
public:
    QuietErrors() : kept(dup(STDERR_FILENO)) {
        const int nothing = open("/dev/null", O_WRONLY);
        dup2(nothing, STDERR_FILENO);
        close(nothing);
    }
    ~QuietErrors() {
        dup2(kept, STDERR_FILENO);
        close(kept);
    }

private:
    int kept;
};

void CheckAll(const std::filesystem::path& resources, const std::optional<std::filesystem::path>& assets, bool list) {
    const check::Reading reading({resources, assets});
    const engine::TempFolder dataFolder;
    std::optional<engine::Engine> run;
    reading.Run("settings.json", [&] {
        run.emplace(
            engine::RunOptions{.dataFolder = dataFolder.Path(), .resourceFolder = resources, .simulated = true});
    });
    const check::Frames frames = [&] {
        for (int frame = 0; frame < FramesForLoads; ++frame) run->Step();
    };
    check::CheckSettingsAndConfig(reading);
    check::CheckTexts(reading);
    check::CheckRigsAndClips(reading);
    check::CheckTables(reading, frames);
    check::CheckTableReferences(reading);
    check::CheckTableRules(reading);
    check::CheckLevels(reading);
    check::CheckAsks(reading);
    check::CheckFilledTexts(reading);
    check::CheckMaps(reading, frames);
    check::CheckPlanRules(reading, frames);
    check::CheckTemplates(reading, frames);
    if (list) check::ListAsks(std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    const bool list = argc > 1 && std::string_view(argv[1]) == "--asks";
    if (list) {
        --argc;
        ++argv;
    }
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: check_content [--asks] RESOURCES [ASSETS]\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path resources = argv[1];
    const std::optional<std::filesystem::path> assets =
        argc == 3 ? std::optional<std::filesystem::path>(argv[2]) : std::nullopt;
    std::string refusal;
    {
        const QuietErrors quiet;
        try {
            if (!std::filesystem::is_directory(resources))
                throw check::Refusal(resources.string() + ": no such folder");
            CheckAll(resources, assets, list);
        } catch (const check::Refusal& found) {
            refusal = found.what();
        } catch (const std::exception& error) {
            // A fault of the check's own, not of the content: said as it is, so that it is mended.
            refusal = fmt::format("check_content: {}", error.what());
        }
    }
    if (refusal.empty()) return EXIT_SUCCESS;
    std::cerr << refusal << '\n';
    return EXIT_FAILURE;
}
