// The rig reader, on the text of a rig beside the shipped ones: it may extend them, and names their pictures.
#include "Shared.h"
#include "engine/animation/Rig.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    fuzz::Reading(fuzz::Text(data, size));
    // A picture that is not there is logged as the game logs it.
    fuzz::KeepLogShort();
    try {
        const engine::Asset<engine::Rig> rig = engine::Rig::Read("rigs/cast/fuzz.json", fuzz::Text(data, size));
        for (const engine::Rig::Animation& animation : rig->animations) {
            if (animation.bones.size() != rig->bones.size() || animation.slots.size() != rig->slots.size())
                __builtin_trap();
        }
        for (std::size_t i = 1; i < rig->bones.size(); ++i) {
            if (rig->bones[i].parent < 0 || std::size_t(rig->bones[i].parent) >= i) __builtin_trap();
        }
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
