#pragma once

#include <string>

// The two folders that asset bundles are built into and loaded from.
namespace game::AddressablePath {

std::string BuildPath();
std::string LocalLoadPath();

}  // namespace game::AddressablePath
