#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Members keep their order: maps, saves and signed requests depend on it.
using Json = nlohmann::ordered_json;

// How much of one kind of outside text the game takes. Depth counts arrays and objects: `{}` is 1, `{"a":[]}` 2.
struct JsonLimits {
    std::size_t bytes;
    int depth;
};

// The limits for each kind of file and reply, with room to spare over the largest the game writes or ships.
namespace JsonLimit {
inline constexpr JsonLimits SaveRecord{1 << 20, 16};
inline constexpr JsonLimits Preferences{1 << 20, 4};
inline constexpr JsonLimits Settings{64 << 10, 4};
inline constexpr JsonLimits Config{256 << 10, 8};
inline constexpr JsonLimits Map{1 << 20, 6};
inline constexpr JsonLimits Rig{256 << 10, 12};
inline constexpr JsonLimits Clip{64 << 10, 12};
inline constexpr JsonLimits Picture{1 << 20, 8};
inline constexpr JsonLimits Reply{1 << 20, 32};
}  // namespace JsonLimit

// Text that is not JSON or lies past its limits. The message says where in the text, never what it holds: a
// damaged file may hold keys and tokens.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one reader of outside JSON. Linear in the text and free of recursion: a member written twice in one object is
// refused by its path, found through a hash in a large object. Numbers too large for a double are refused, as is a
// document past its limits; text that is no JSON is refused by the line and column where reading stopped. Values
// read here may be copied and compared freely, as their depth is bounded.
Json ReadJson(std::string_view text, const JsonLimits& limits);

// The value as a whole number, or nothing: a fraction (1.0 too, as the game writes whole numbers as plain digits),
// a number past the range of 64 bits and any other kind of value are none.
std::optional<std::int64_t> WholeNumber(const Json& value);

// Reads a whole file, refusing one longer than the limit before it is read. Every error, a std::system_error for
// the file or a JsonError for its text, starts with the file's path.
Json ReadJsonFile(const std::filesystem::path& file, const JsonLimits& limits);

}  // namespace engine
