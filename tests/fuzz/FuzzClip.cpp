// The clip reader.
#include "Shared.h"
#include "engine/animation/Clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::Reading(fuzz::Text(data, size));
    try {
        const engine::Asset<engine::Clip> clip = engine::Clip::Read("clips/Fuzz.json", fuzz::Text(data, size));
        for (const engine::Clip::Part& part : clip->parts) {
            // Times may repeat but must not fall. Starting at 1 gives each key one before it, and
            // skips a part with fewer than two keys.
            for (std::size_t i = 1; i < part.channels.move.keys.size(); ++i) {
                if (part.channels.move.keys[i].time < part.channels.move.keys[i - 1].time) __builtin_trap();
            }
        }
    } catch (const std::exception& error) {
        // A thrown refusal ends here, while keys out of order trap above and so cannot pass for
        // one.
        fuzz::Refused(error);
    }
    return 0;
}
