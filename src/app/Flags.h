#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "engine/system/Application.h"

namespace game {

// What the command line asks of a run: the engine's options, and the map to edit when the editor is asked for.
struct Launch {
    engine::RunOptions options;
    std::optional<std::string> mapToEdit;
};

// Reads the flags. A command line that is done with here (--help, --version, or a flag refused) gives the exit
// status instead, having written what it says to `out` or `err`.
std::variant<Launch, int> ReadFlags(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace game
