#pragma once

#include "core/Prelude.h"
#include "engine/ui/widgets/RawImage.h"

namespace game {

// Scrolls the raw image on its object sideways for as long as StartLoop is set.
class BackGroundMove : public Component {
public:
    Handle<RawImage> m_material;
    float speed = 1;  // Widths of the texture a second.
    bool StartLoop = false;

private:
    void OnStart() override { m_material = Object().Get<RawImage>(); }
    void OnUpdate() override {
        if (StartLoop) m_material->offset = {Time::Now() * speed, 0};
    }
    void OnDisable() override {
        if (m_material) m_material->offset = {0, 0};
    }
};

}  // namespace game
