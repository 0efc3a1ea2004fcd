#include "engine/base/Faults.h"

#include <fmt/format.h>

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Far more kinds of fault than one stretch of play meets; past them a fault is logged each time it comes, as the
// kept lines must not grow without end.
constexpr std::size_t MostKept = 256;

struct Met {
    std::string line;
    long long times;
};

std::mutex mutex;
// In the order first met, for the summary; found by their line.
std::vector<Met> met;
std::unordered_map<std::string, std::size_t> byLine;

template <class Kind>
bool Is(const std::exception& error) {
    return dynamic_cast<const Kind*>(&error) != nullptr;
}

}  // namespace

std::string Faults::InOurWords(const std::exception& error) {
    const std::type_info& kind = typeid(error);
    // The game's own sentences are of these kinds exactly, or of kinds of its own, as the last line takes them.
    if (kind == typeid(std::runtime_error) || kind == typeid(std::logic_error)) return error.what();
    // The standard library's conversions name only themselves ("stoi"); the game's own sentences have words.
    if (kind == typeid(std::invalid_argument)) {
        return std::string_view(error.what()).find(' ') == std::string_view::npos ? "a text that is no number"
                                                                                  : error.what();
    }
    if (Is<nlohmann::ordered_json::exception>(error)) return "a value of another kind or shape than read";
    if (Is<fmt::format_error>(error)) return "a text whose places cannot be filled";
    if (Is<std::out_of_range>(error)) return "a place out of range, such as past the end of a list";
    if (Is<std::length_error>(error)) return "a list or text longer than it can be";
    if (Is<std::bad_alloc>(error)) return "out of memory";
    if (Is<std::bad_optional_access>(error)) return "a value read that is not there";
    if (Is<std::bad_variant_access>(error) || Is<std::bad_any_cast>(error) || Is<std::bad_cast>(error)) {
        return "a value read as another kind than it is";
    }
    if (Is<std::bad_function_call>(error)) return "a call of an empty callback";
    if (Is<std::bad_weak_ptr>(error)) return "a use of an object already gone";
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code().message();
    return error.what();
}

void Faults::Report(std::string_view where, const std::exception& error) {
    const auto* content = dynamic_cast<const ContentFault*>(&error);
    std::string line = content ? fmt::format("{}: {}", content->file, error.what())
                               : fmt::format("Exception in {}: {}", where, InOurWords(error));
    {
        std::lock_guard lock(mutex);
        if (const auto found = byLine.find(line); found != byLine.end()) {
            ++met[found->second].times;
            return;
        }
        if (met.size() < MostKept) {
            byLine.emplace(line, met.size());
            met.push_back({line, 1});
        }
    }
    Log::Error(line);
}

void Faults::EndOfStretch() {
    std::vector<Met> ended;
    {
        std::lock_guard lock(mutex);
        ended = std::exchange(met, {});
        byLine.clear();
    }
    for (const Met& fault : ended) {
        if (fault.times > 1) Log::Warning(fmt::format("{} ({} times in all)", fault.line, fault.times));
    }
}

}  // namespace engine
