#pragma once

#include <string>

namespace game {

// The ad SDK's example of a plain record.
struct Person {
    std::string name;
    int age = 0;
};

}  // namespace game
