#include <CLI/CLI.hpp>

#include <algorithm>

#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/render/MessageBox.h"
#include "engine/render/Window.h"
#include "engine/system/StopSignals.h"

namespace {

using namespace engine;

void Run(const RunOptions& options, const std::optional<std::string>& mapToEdit) {
    Engine engine(options);
    Window window({.title = "Brennock"});
    QuitOnSignals();
    mapToEdit ? game::LaunchEditor(*mapToEdit) : game::LaunchGame();

    for (float seconds = FrameSeconds; !Service<Input>().QuitRequested(); seconds = window.WaitForNextFrame()) {
        window.PollEvents();
        engine.Step(seconds);
        if (const std::string why = FatalMessage(); !why.empty()) throw FatalError(why);
        window.Draw();
    }
}

// What the player is told: one line of a length to read, whatever the reason held. Fatal logged it whole.
std::string OneLine(std::string text) {
    constexpr std::size_t LongestReason = 1000;
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
    if (text.size() <= LongestReason) return text;
    return std::string(Log::Cut(text, LongestReason)) + "...";
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options;
    std::string map;
    CLI::App flags("Brennock: dig, build, and hold the door against the zombies.", "brennock");
    flags.add_option("--data-dir", options.dataFolder, "Where the profile and the log are kept")
        ->type_name("DIR")
        ->default_str("$XDG_DATA_HOME/brennock");
    flags.add_option("--settings", options.settingsFile, "A JSON file that overrides settings")->type_name("FILE");
    flags.add_option("--resources", options.resourceFolder, "The built content; found beside the program by default")
        ->type_name("DIR");
    const auto* editor = flags.add_option("--editor", map, "Open the map editor, on map 1 unless another is named")
                             ->type_name("[MAP]")
                             ->expected(0, 1);
    flags.add_flag("--verbose", options.verbose, "Print the whole log, not only errors");
    flags.set_version_flag("--version", "Brennock " + Application::Version());
    CLI11_PARSE(flags, argc, argv);

    try {
        Run(options, *editor ? std::optional(map.empty() ? "Map1" : map) : std::nullopt);
        return 0;
    } catch (const std::exception& error) {
        // By now the window has closed. Started from the desktop, the player sees no terminal: the box tells why.
        const std::string why = OneLine(error.what());
        Log::ToTerminal(why);
        ShowMessageBox("Brennock stopped", why);
        return 1;
    }
}
