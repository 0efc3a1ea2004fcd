#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/system/Json.h"
#include "support/LibraryText.h"

namespace fuzz {

// Whether the input itself holds a library's words, as it stands or as its texts read once unescaped. A refusal
// names members and files as the input names them, so that the fuzzer, which learns the words the trap looks for,
// soon makes keys of them: such an input is read all the same, but its refusal is not judged by its words.
inline bool HoldsLibraryWords(std::string_view input) {
    if (support::SpeaksOfALibrary(input)) return true;
    try {
        return support::SpeaksOfALibrary(engine::ReadJson(input, engine::JsonLimit::Reply).dump());
    } catch (const engine::JsonError&) {
        return false;
    }
}

}  // namespace fuzz
