#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Engine.h"

// What the fuzz targets share: a quiet engine of their own, made once for the whole run.
namespace fuzz {

// A simulated run on the shipped resources and a fresh data folder, removed at exit.
engine::Engine& Engine();
const std::filesystem::path& DataFolder();

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
