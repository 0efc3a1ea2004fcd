// The JSON reader that every file and reply goes through: it refuses or reads, within its limits.
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "engine/system/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const engine::Json read = engine::ReadJson(fuzz::Text(data, size), engine::JsonLimit::Reply);
        // What was read writes and reads back as itself.
        if (engine::ReadJson(read.dump(), {std::size_t(-1), engine::JsonLimit::Reply.depth}) != read) __builtin_trap();
    } catch (const engine::JsonError& error) {
        fuzz::Refused(error);
    }
    return 0;
}
