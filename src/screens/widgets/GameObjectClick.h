#pragma once

#include "core/Prelude.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace game {

// Forwards the clicks on its object to one callback, with or without an id.
class GameObjectClick : public Component, public PressHandler, public DragHandler, public ClickHandler {
public:
    void SetData(Callback<> action) {
        onClick = std::move(action);
        onClickInt = nullptr;
    }
    void SetData(int ID, Callback<int> action) {
        id = ID;
        onClickInt = std::move(action);
        onClick = nullptr;
    }

    Vec2 delta{0, 0};  // How far the pointer has been dragged since the press.
    Callback<> onClick;
    int id = 0;
    Callback<int> onClickInt;

private:
    void OnPointerDown(const PointerEvent&) override { delta = {0, 0}; }
    void OnDrag(const PointerEvent& event) override { delta += event.delta; }
    void OnPointerClick(const PointerEvent&) override {
        onClick();
        onClickInt(id);
    }
};

}  // namespace game
