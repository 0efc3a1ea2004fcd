#pragma once

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fuzz {

// A refusal names what it refuses: it quotes a cell of a table or the key of a map's cell, and a path names the
// members it passes. Those pieces come from the input and may hold any words, a library's among them, as the fuzzer
// learns them from the check itself. So the refusal is judged without them: without what stands in quotes, and
// without each word that the input holds as a word of its own. A refusal by the JSON library is judged whole.
inline std::runtime_error InOwnWords(const std::exception& error, std::string_view input) {
    const std::string_view message = error.what();
    if (dynamic_cast<const nlohmann::json::exception*>(&error)) return std::runtime_error(std::string(message));
    const auto inWord = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const auto inputHas = [&](std::string_view word) {
        for (std::size_t at = input.find(word); at != input.npos; at = input.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !inWord(input[at - 1])) && (end == input.size() || !inWord(input[end]))) return true;
        }
        return false;
    };
    std::string words;
    bool quoted = false;
    for (std::size_t at = 0; at < message.size(); ++at) {
        if (quoted) {
            if (message[at] == '\\') {
                ++at;
            } else if (message[at] == '"') {
                quoted = false;
            }
        } else if (message[at] == '"') {
            quoted = true;
        } else if (inWord(message[at])) {
            std::size_t end = at;
            while (end < message.size() && inWord(message[end])) ++end;
            const std::string_view word = message.substr(at, end - at);
            words += inputHas(word) ? "_" : std::string(word);
            at = end - 1;
        } else {
            words += message[at];
        }
    }
    return std::runtime_error(words);
}

}  // namespace fuzz
