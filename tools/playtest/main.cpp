/*
 * Reads the command line, plays the real game through a Driver and prints one JSON report. A
 * subcommand merely stores its session while the flags are parsed; Play runs it later, once the
 * data folder and language are settled. Play owns the engine and the driver, and main turns
 * whatever it throws into the report's "failed" entry and the exit code.
 */
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/Launch.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "playtest/Facts.h"
#include "playtest/Script.h"
#include "playtest/sessions/Sessions.h"

namespace {

using namespace playtest;

using Session = std::function<Json(Driver&)>;

void Play(const RunOptions& options, bool inWindow, const Session& session, const std::string& shotOnFailure,
          Json& report) {
    // Declared before the driver, which refers to it, so that it is destroyed after the driver. As
    // an optional it also gives restartGame fixed storage to build the next engine in.
    std::optional<Engine> engine(std::in_place, options);
    std::optional<Driver> driver;
    inWindow ? driver.emplace(*engine, Window::Options{.title = "Brennock"}) : driver.emplace(*engine);
    // The driver keeps its reference: the new engine takes the old one's place.
    driver->restartGame = [&] {
        engine.reset();
        engine.emplace(options);
        LaunchGame();
    };
    LaunchGame();
    try {
        report = session(*driver);
    } catch (const StepFailed&) {
        // The exception leaves the session without a result, so the screens are noted here while
        // the engine still runs. The rethrow lets main add the message.
        report["screens"] = ReadFacts()["screens"];
        if (!shotOnFailure.empty()) driver->Shot(shotOnFailure);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options{.seed = 1, .simulated = true};
    std::string language = "en", shotOnFailure;
    bool allowErrors = false, inWindow = false;
    Session session;

    CLI::App flags("Plays the real game, offscreen unless --window. The last line printed is one JSON object.", "playtest");
    // Fallthrough lets the general flags stand after the command, as in "match --seed 5".
    // Subcommands inherit it when they are created, so it has to be set before them.
    flags.require_subcommand(1)->fallthrough();
    flags.add_option("--seed", options.seed, "The same seed plays the same way (default 1)");
    flags.add_option("--data-dir", options.dataFolder, "The profile's folder (default: a fresh temporary one)");
    flags.add_option("--settings", options.settingsFile, "A JSON file that overrides settings");
    flags.add_option("--resources", options.resourceFolder, "The built content");
    flags.add_option("--language", language)->check(CLI::IsMember({"en", "zh"}));
    flags.add_option("--shot-on-failure", shotOnFailure, "Where to put a picture of a failed step");
    flags.add_flag("--allow-errors", allowErrors, "Exit with 0 although errors were logged");
    flags.add_flag("--verbose", options.verbose, "Print the whole log");
    flags.add_flag("--window", inWindow, "Play in a real window, with the X display's own pointer");
    // The stored session refers to variables of main such as script and map, and reads them when
    // it runs, by which time parsing has filled them in.
    const auto command = [&](const char* name, const char* help, Session play) {
        return flags.add_subcommand(name, help)->callback([&session, play] { session = play; });
    };

    std::string script;
    auto* run = command("run", "Play a script", [&](Driver& driver) {
        RunScript(driver, Files::Read(script));
        return ReadFacts();
    });
    run->add_option("SCRIPT", script)->required();

    int map = 1;
    std::string player = "good", shots;
    auto* match = command("match", "Play one match on a profile that is past the guide",
                          [&](Driver& driver) { return PlayOneMatch(driver, map, player, shots); });
    match->add_option("--map", map)->check(CLI::PositiveNumber);
    match->add_option("--player", player)->check(CLI::IsMember({"good", "idle", "absent"}));
    match->add_option("--shots", shots, "A folder for a picture every ten seconds");

    float minutes = 10;
    command("monkey", "Tap and drag at random", [&](Driver& driver) {
        return PlayAtRandom(driver, minutes, *options.seed);
    })->add_option("--minutes", minutes, "Minutes of game time");

    int soldiers = 100;
    command("bench", "Measure the busiest match", [&](Driver& driver) { return Benchmark(driver, soldiers); })
        ->add_option("--soldiers", soldiers)
        ->check(CLI::NonNegativeNumber);

    // Returns from main on --help or a bad flag, before a temporary folder is made.
    CLI11_PARSE(flags, argc, argv);

    StopOnSignals();
    // Under $TMPDIR: a run killed at once leaves it to the next run there, or to the system.
    std::optional<TempFolder> scratch;
    // The folder object lives until main ends, so an engine restarted during the run finds the
    // same profile.
    if (options.dataFolder.empty()) options.dataFolder = scratch.emplace("brennock-playtest").Path();
    options.language = language == "zh" ? Language::ChineseSimplified : Language::English;

    Json report = Json::object();
    try {
        Play(options, inWindow, session, shotOnFailure, report);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        report["failed"] = error.what();
    }
    report["errors"] = Log::ErrorCount();
    // An indent of -1 keeps the report on one line. Bytes that are not valid UTF-8 are replaced,
    // as dump would otherwise throw and the report would be lost.
    fmt::print("{}\n", report.dump(-1, ' ', false, Json::error_handler_t::replace));
    // A failed run gives 1 even with --allow-errors, which excuses logged errors alone.
    return report.contains("failed") || (Log::ErrorCount() > 0 && !allowErrors);
}
