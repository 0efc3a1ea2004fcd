// The measures of the pictures that the build writes down (pictures.json), read as the game reads them before it
// draws its first picture. Every refusal must be in the game's words; a picture taken is read from a file of its
// key, which must lie inside the resources folder.
#include "Shared.h"
#include "engine/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    try {
        for (const auto& [key, sprite] : engine::Sprite::ReadList(text)) {
            if (!engine::Assets::StaysInside(key) || sprite.key != key) __builtin_trap();
        }
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
