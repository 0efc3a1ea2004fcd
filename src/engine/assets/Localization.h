#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/system/Application.h"

// The texts of resources/text/*.csv (columns term, en, zh), in the system's language unless another is set.
// "\n" in a text is a line break.
namespace engine::Localization {

void SetLanguage(Language language);

bool Has(const std::string& term);
// An unknown term is logged as an error and stands for itself.
std::string Get(const std::string& term);

// The term's text with "{0}", "{1}" and so on filled in.
template <class... Args>
std::string Format(const std::string& term, const Args&... args) {
    return fmt::format(fmt::runtime(Get(term)), args...);
}

}  // namespace engine::Localization
