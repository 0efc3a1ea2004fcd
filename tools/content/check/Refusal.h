#pragma once

#include <stdexcept>

namespace game::check {

// The first fault found, as the one line that the check prints: "FILE: REASON". It ends the check.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace game::check
