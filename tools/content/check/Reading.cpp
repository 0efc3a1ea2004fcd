#include "content/check/Reading.h"

#include <regex>

#include "content/check/Refusal.h"
#include "engine/base/Log.h"

namespace game::check {

Reading::Reading(Sources sources)
    : sources(std::move(sources)), logged(std::make_shared<std::optional<std::string>>()) {
    engine::Log::Watch([logged = logged](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error && !*logged) *logged = std::string(text);
    });
}

Reading::~Reading() {
    engine::Log::Watch(nullptr);
}

void Reading::Run(const std::string& key, const std::function<void()>& work, const Reword& reword) const {
    logged->reset();
    try {
        work();
    } catch (const Refusal&) {
        throw;
    } catch (const std::exception& error) {
        Throw(key, error.what(), reword);
    }
    // A reader that runs in a later frame ends the run inside the frame, where the engine keeps its message.
    if (const std::string fatal = engine::FatalMessage(); !fatal.empty()) Throw(key, fatal, reword);
    if (*logged) Throw(key, **logged, reword);
}

void Reading::Refuse(const std::string& key, const std::string& reason) const {
    throw Refusal(fmt::format("{}: {}", sources.Name(key), sources.Rewrite(reason)));
}

std::optional<std::string> Reading::MissingPicture(const std::string& line) {
    static const std::regex missing("[^:]*: no picture [^ ]+ \\((Assets/[^ ]+\\.png)\\)");
    std::smatch found;
    return std::regex_match(line, found, missing) ? std::optional(found[1].str()) : std::nullopt;
}

std::optional<std::string> Reading::MissingTerm(const std::string& line) {
    static const std::regex missing("(?:[^ ]+: )?no text for the term (.+)");
    std::smatch found;
    return std::regex_match(line, found, missing) ? std::optional(found[1].str()) : std::nullopt;
}

void Reading::Throw(const std::string& key, const std::string& line, const Reword& reword) const {
    if (reword) {
        if (const auto own = reword(line)) throw Refusal(*own);
    }
    // The game's refusals of a file begin with it; a line that names none is about the file at hand.
    if (sources.NamesAFile(line)) throw Refusal(sources.Rewrite(line));
    throw Refusal(fmt::format("{}: {}", sources.Name(key), sources.Rewrite(line)));
}

}  // namespace game::check
