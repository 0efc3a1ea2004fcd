#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/Engine.h"

// What the fuzz targets share: a quiet engine of their own, made once for the whole run.
namespace fuzz {

// A simulated run on the shipped resources and a fresh data folder, removed at exit.
engine::Engine& Engine();
const std::filesystem::path& DataFolder();

// The readers log what they refuse, which over millions of inputs would fill the disk: every so many inputs the
// log in the run's data folder is begun afresh. Run a target with -close_fd_mask=2, as errors are also written to
// the terminal.
void KeepLogShort();

// A reader's refusal, which must be in the game's own words: one in a library's words is a finding.
void Refused(const std::exception& error);

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
