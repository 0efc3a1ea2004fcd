// A language table: the same text read as the editor's table and as one of the game's files of texts.
#include "Shared.h"
#include "core/files/LanguageManager.h"
#include "engine/assets/Localization.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    try {
        game::LanguageManager::ReadTable(text);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    // Texts with places, as the editor fills them in.
    game::LanguageManager::GetStrFormat("Saved", "Map1");
    game::LanguageManager::GetStrFormat("MapName", 3);
    try {
        for (const auto& [line, term, texts] : engine::Localization::ReadTerms(text)) {
            if (line < 1 || term == "term") __builtin_trap();
        }
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
