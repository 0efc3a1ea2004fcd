#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/Launch.h"
#include "engine/system/Files.h"
#include "engine/system/TempFolder.h"
#include "playtest/Facts.h"
#include "playtest/Script.h"

namespace {

using namespace playtest;

// Plays on a freshly launched game, and adds its findings to the report.
using Session = std::function<void(Driver&, Json& report)>;

void Play(const RunOptions& options, const Session& session, const std::string& shotOnFailure, Json& report) {
    Engine engine(options);
    Driver driver(engine);
    LaunchGame();
    try {
        session(driver, report);
    } catch (const StepFailed&) {
        report["screens"] = ReadFacts()["screens"];
        if (!shotOnFailure.empty()) driver.Shot(shotOnFailure);
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    RunOptions options{.seed = 1, .simulated = true};
    std::string language = "en", shotOnFailure;
    bool allowErrors = false;
    Session session;

    CLI::App flags("Plays the real game without a window. The last line printed is one JSON object.", "playtest");
    flags.require_subcommand(1)->fallthrough();
    flags.add_option("--seed", options.seed, "The same seed plays the same way (default 1)");
    flags.add_option("--data-dir", options.dataFolder, "The profile's folder (default: a fresh temporary one)");
    flags.add_option("--settings", options.settingsFile, "A JSON file that overrides settings");
    flags.add_option("--resources", options.resourceFolder, "The built content");
    flags.add_option("--language", language)->check(CLI::IsMember({"en", "zh"}));
    flags.add_option("--shot-on-failure", shotOnFailure, "Where to put a picture of a failed step");
    flags.add_flag("--allow-errors", allowErrors, "Exit with 0 although errors were logged");
    flags.add_flag("--verbose", options.verbose, "Print the whole log");

    std::string script;
    auto* run = flags.add_subcommand("run", "Play a script");
    run->add_option("SCRIPT", script)->required();
    run->callback([&] {
        session = [&](Driver& driver, Json& report) {
            RunScript(driver, Files::Read(script));
            report = ReadFacts();
        };
    });

    CLI11_PARSE(flags, argc, argv);

    const TempFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.Path();
    options.language = language == "zh" ? Language::ChineseSimplified : Language::English;

    Json report = Json::object();
    try {
        Play(options, session, shotOnFailure, report);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        report["failed"] = error.what();
    }
    report["errors"] = Log::ErrorCount();
    fmt::print("{}\n", report.dump(-1, ' ', false, Json::error_handler_t::replace));
    return report.contains("failed") || (Log::ErrorCount() > 0 && !allowErrors);
}
