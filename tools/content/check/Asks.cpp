// Every ask of the code, resolved against content for every value of its pattern, and the list of them all.

#include <filesystem>
#include <map>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "content/check/Checks.h"
#include "engine/assets/Ask.h"

namespace game::check {
namespace {

// Where in the sources the code makes the ask: "src/battle/boss/ZombieConTroller.cpp:31".
std::string MadeAt(const engine::Ask& ask) {
    std::string file = ask.where.file_name();
    // The last "/src/" is the one that counts, and the +1 drops its leading slash:
    // "/work/src/battle/A.cpp" becomes "src/battle/A.cpp". A path without it stays whole.
    if (const std::size_t src = file.rfind("/src/"); src != std::string::npos) file = file.substr(src + 1);
    return fmt::format("{}:{}", file, ask.where.line());
}

}  // namespace

void CheckAsks(const Reading& reading) {
    for (const engine::Ask* ask : engine::Ask::All()) {
        std::vector<engine::Ask::Fill> fills;
        // The values of the pattern are themselves read from content, so they are gathered inside
        // Run too, under the place the ask names.
        reading.Run(std::string(ask->in), [&] { fills = ask->Fills(); });
        for (const engine::Ask::Fill& fill : fills) {
            const std::string in = ask->InFor(fill);
            const std::string name = ask->NameFor(fill);
            std::optional<std::string> missing;
            reading.Run(in, [&] { missing = ask->Missing(in, name); });
            // The refusal throws, so the check ends at the first name without an answer. The
            // message joins what is missing to the ask's purpose.
            if (missing) reading.Refuse(ask->Holder(in, name), fmt::format("{}, which {}", *missing, ask->purpose));
        }
    }
}

void ListAsks(std::ostream& out) {
    // An ordered map keeps the closing tally in the same order of kinds on each run; kinds without
    // an ask do not appear.
    std::map<engine::AskKind, int> counts;
    for (const engine::Ask* ask : engine::Ask::All()) {
        ++counts[ask->kind];
        const std::vector<engine::Ask::Fill> fills = ask->Fills();
        out << fmt::format("{} \"{}\" at {}: {}\n", engine::NameOf(ask->kind), ask->pattern, MadeAt(*ask), ask->purpose);
        if (ask->IsPattern()) out << fmt::format("    {} values, from {}\n", fills.size(), ask->values.from);
        if (const auto choices = ask->Choices(); !choices.empty()) {
            out << fmt::format("    one of \"{}\"\n", fmt::join(choices, "\", \""));
        }
        // Unlike CheckAsks, this prints each name with its holder without testing whether it is
        // there, so a missing one is listed like the rest.
        for (const engine::Ask::Fill& fill : fills) {
            const std::string in = ask->InFor(fill);
            const std::string name = ask->NameFor(fill);
            out << fmt::format("    \"{}\" in {}\n", name, ask->Holder(in, name));
        }
    }
    out << "asks:";
    for (const auto& [kind, count] : counts) out << fmt::format(" {} {}", count, engine::NameOf(kind));
    out << '\n';
}

}  // namespace game::check
