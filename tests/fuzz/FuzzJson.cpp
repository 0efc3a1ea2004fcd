// The JSON reader that every file and reply goes through: it refuses or reads, within its limits.
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "engine/system/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    try {
        const engine::Json read = engine::ReadJson(input, engine::JsonLimit::Reply);
        // What was read writes and reads back as itself.
        if (engine::ReadJson(read.dump(), {std::size_t(-1), engine::JsonLimit::Reply.depth}) != read) __builtin_trap();
    } catch (const engine::JsonError& error) {
        fuzz::Refused(error);
    }
    return 0;
}
