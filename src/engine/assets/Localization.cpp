#include "engine/assets/Localization.h"

#include <array>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/Csv.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

// The texts write a line break as the two characters \ and n.
std::string WithLineBreaks(const std::string& text) {
    std::string broken;
    broken.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool lineBreak = text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n';
        broken += lineBreak ? '\n' : text[at];
        at += lineBreak;
    }
    return broken;
}

struct Texts {
    Texts() {
        std::filesystem::path reading = Assets::Path("text");
        try {
            for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(reading), {})) {
                Read(reading = file);
            }
        } catch (const std::exception& error) {
            Fatal(fmt::format("{}: {}", reading.string(), error.what()));
        }
    }

    void Read(const std::filesystem::path& file) {
        for (const auto& [line, cells] : ParseCsv(Files::Read(file))) {
            if (cells.size() != 3) throw std::runtime_error(fmt::format("line {}: expected term, en and zh", line));
            if (cells[0] == "term") continue;
            if (!byTerm.insert({cells[0], {WithLineBreaks(cells[1]), WithLineBreaks(cells[2])}}).second) {
                throw std::runtime_error(fmt::format("line {}: {} has a text already", line, cells[0]));
            }
        }
    }

    Language language = Application::SystemLanguage();
    std::map<std::string, std::array<std::string, 2>> byTerm;
};

}  // namespace

void Localization::SetLanguage(Language language) {
    Service<Texts>().language = language;
}

bool Localization::Has(const std::string& term) {
    return Service<Texts>().byTerm.contains(term);
}

std::string Localization::Get(const std::string& term) {
    const Texts& texts = Service<Texts>();
    if (const auto found = texts.byTerm.find(term); found != texts.byTerm.end()) {
        return found->second[static_cast<int>(texts.language)];
    }
    Log::Error("No text for the term " + term);
    return term;
}

}  // namespace engine
