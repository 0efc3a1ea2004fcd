/*
 * Turns the command line into a Launch with CLI11. Each option is bound to a variable that parsing
 * fills, so the result is complete once parse returns; when parse throws, the caller gets an exit
 * status instead.
 */
#include "app/Flags.h"

#include <CLI/CLI.hpp>

namespace game {

std::variant<Launch, int> ReadFlags(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    Launch launch;
    engine::RunOptions& options = launch.options;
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
    flags.set_version_flag("--version", "Brennock " + engine::Application::Version());
    try {
        flags.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, and exit then prints the text and returns 0.
        return flags.exit(error, out, err);
    }
    // The option's presence is tested apart from its text: "--editor" alone gives "Map1",
    // "--editor Map7" gives "Map7", and without the flag mapToEdit stays empty and main starts the
    // game.
    if (*editor) launch.mapToEdit = map.empty() ? "Map1" : map;
    return launch;
}

}  // namespace game
