#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Fades everything on and below its object, and gates the pointer for it. The two are apart: an invisible group can
// still be hit.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    // Off: widgets are hit but do not react.
    bool interactable = true;
    // Off: the pointer passes through to what lies beneath.
    bool blocksPointer = true;

    // All three at once.
    void SetShown(bool shown) {
        alpha = shown ? 1 : 0;
        interactable = blocksPointer = shown;
    }
};

}  // namespace engine
