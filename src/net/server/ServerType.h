#pragma once

#include <map>
#include <string>

namespace game {

// The game servers. Their addresses, and which of them is in use, are settings.
enum class ServerType { Dev, Grayscale, Online, Jyx, Korv };

// The base address of each.
std::map<ServerType, std::string> url_environment();
// A name that stands for no server is fatal.
ServerType ConfiguredServerType();

}  // namespace game
