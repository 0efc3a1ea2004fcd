#pragma once

#include "engine/base/Callback.h"
#include "engine/ui/Widget.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace engine {

class Text;

// One line to type into. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class TextField final : public Widget, public PressHandler {
public:
    std::string text;
    Handle<Text> label;
    Handle<SceneObject> placeholder;  // Shown while the field is empty.
    Handle<Rect> caret;
    Signal<std::string> onEdited;

    void Focus() { focused = true; }

private:
    void OnPointerDown(const PointerEvent&) override { Focus(); }
    void OnDisable() override { focused = false; }
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool focused = false;
};

}  // namespace engine
