#pragma once

#include "core/Prelude.h"
#include "engine/scene/Builder.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace game {

// The layer of a screen.
enum class PanelRoot { Normal = 1, Popup = 2, Loading = 3, Effect = 4 };

// Base of every screen and popup; UIManager shows and hides them. A hidden panel's object is used again, fields and
// all. Overrides of the three hooks call the one here.
class UIPanelBase : public Component {
public:
    virtual void OnShow() { isShowing = true; }
    virtual void OnHide() { isShowing = false; }
    // Covers its layer.
    virtual void ResetRectTransform();
    // Both play on unscaled time.
    virtual void ShowAnim();
    virtual void HideAnim(Callback<> onComplete);
    void ShowImmediate();

    Handle<SceneObject> GetTransformByPath(std::string_view path) const { return Object().Find(path); }
    Handle<Canvas> canvas_script() const;
    CanvasGroup& canvasGrp_script() const;

    bool isShowing = false;
    PanelRoot root = PanelRoot::Normal;
    // What the animations scale.
    Handle<SceneObject> scaleRoot;

protected:
    // Invisible until it is shown.
    void OnCreate() override;

private:
    void SetLook(float alpha, float scale);

    // Found on the panel's own object when first asked for, and kept.
    mutable Handle<Canvas> m_canvas;
    mutable Handle<CanvasGroup> m_canvasGrp;
};

// Makes the root of a template a panel of class T. Its scaleRoot is the root until the template names another.
//
//     auto& toast = Panel<UIToast>(root, PanelRoot::Popup);
template <std::derived_from<UIPanelBase> T>
T& Panel(const Builder& root, PanelRoot layer) {
    T& panel = root.Add<T>();
    panel.root = layer;
    panel.scaleRoot = root.Object();
    return panel;
}

}  // namespace game
