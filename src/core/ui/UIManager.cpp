/*
 * Drives each panel class through one View record. Show asks AssetManager for the template,
 * OnArrival receives the object, and Present parents it, fills it and activates it after the delay
 * its filler returned; a panel that is showing goes straight to Present. Withdraw is the way back
 * for both Hide and HideAll, which return the object to AssetManager. A hide that comes during
 * loading is only noted in hideOnArrival and carried out after the arrival.
 */
#include "core/ui/UIManager.h"

#include "core/assets/AssetManager.h"
#include "core/startup/GameManager.h"
#include "core/utils/TypeName.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void UIManager::Build(Builder root) {
    auto& manager = root.Add<UIManager>();
    root.Add<Canvas>();
    const auto layer = [&](const char* name) -> Handle<SceneObject> {
        SceneObject& object = root.Child(name).Object();
        Rect::Of(object).Stretch();
        return object;
    };
    Rect::Of(root.Object()).Stretch();
    manager.uiPanelRoot = root;
    manager.normalRoot = layer("NormalRoot");
    manager.popupRoot = layer("PopupRoot");
    manager.uiEffectRoot = layer("EffectRoot");
    manager.loadingRoot = layer("LoadingRoot");
}

std::string UIManager::PathOf(std::type_index type) {
    return fmt::format(fmt::runtime(ADDRESSABLE_PATH_FORMAT), TypeName(type));
}

Routine UIManager::Init() {
    // Only a restart finds any; forgotten, they could never be hidden.
    HideAll();
    queued_show_action.clear();
    loadPath.clear();
    co_await NextFrame();
}

void UIManager::Show(std::type_index type, Request request, const std::string& uiPath) {
    // References into views stay valid while callbacks add other classes, as a std::map does not
    // move its elements.
    View& view = views[type];
    loadPath = uiPath.empty() ? PathOf(type) : uiPath;
    if (view.panel && view.panel->isShowing) return Present(view, {request.onShow, false});
    // Only a hide in between lets a new request replace the waiting one; the load already under
    // way then serves it.
    if (view.loading && !view.hideOnArrival) return;
    view.request = std::move(request);
    view.hideOnArrival = false;
    // Set before the load is asked for, so that an arrival within that very call can clear it for
    // good.
    if (std::exchange(view.loading, true)) return;
    AssetManager::GetGameObjectAsync(loadPath,
                                     {this, [this, type](SceneObject& object) { OnArrival(type, object); }});
}

void UIManager::OnArrival(std::type_index type, SceneObject& object) {
    View& view = views[type];
    view.panel = object.Get<UIPanelBase>();
    Present(view, std::exchange(view.request, {}));
    // Cleared before Hide, because Withdraw copies loading into hideOnArrival and would note the
    // hide a second time.
    view.loading = false;
    if (std::exchange(view.hideOnArrival, false)) Hide(type);
}

void UIManager::Present(View& view, const Request& request) {
    const Handle<UIPanelBase> panel = view.panel;
    panel->Object().SetParent(GetPanelParent(panel->root), Keep::Local);
    panel->Object().SetAsLastSibling();
    panel->ResetRectTransform();
    float delay = 0;
    // A screen that fails to fill itself must still be one that can be hidden and shown again.
    Guarded(panel->Name(), [&] { delay = request.onShow(*panel); });
    if (view.panel != panel) return;  // It has hidden itself.
    panel->canvasGrp_script().interactable = true;
    panel->OnShow();
    loadPath.clear();

    // The animate flag is copied, as the request may be gone when the delay is over.
    const auto activate = [panel, animate = request.showAnim] {
        panel->Object().SetActive(true);
        animate ? panel->ShowAnim() : panel->ShowImmediate();
    };
    // Filled again 1 s into a delay of 2 s, with a new delay of 0.5 s, the panel is activated at
    // 1.5 s and not once more at 2 s.
    view.activation.Stop();
    view.activation = CallAfter(delay, {panel, activate});
}

Handle<UIPanelBase> UIManager::Withdraw(View& view) {
    view.hideOnArrival = view.loading;
    if (!view.panel || !view.panel->isShowing) return nullptr;
    const Handle<UIPanelBase> panel = view.panel;
    // Without this, a panel hidden during its delay would still appear.
    view.activation.Stop();
    panel->canvasGrp_script().interactable = false;
    panel->OnHide();
    // OnHide may have changed the view, so it is emptied only if it still holds this panel.
    if (view.panel == panel) view.panel = nullptr;
    return panel;
}

void UIManager::Hide(std::type_index type) {
    loadPath.clear();
    if (const Handle<UIPanelBase> panel = Withdraw(views[type])) {
        // The view is already free, so the class can be shown anew while the old panel plays its
        // animation.
        panel->HideAnim({panel, [panel] { AssetManager::ReturnGameObject(panel->Object()); }});
    }
}

void UIManager::HideAll() {
    for (auto& [type, view] : views) {
        if (const Handle<UIPanelBase> panel = Withdraw(view)) AssetManager::ReturnGameObject(panel->Object());
    }
}

Handle<UIPanelBase> UIManager::Find(std::type_index type) const {
    const auto found = views.find(type);
    return found != views.end() ? found->second.panel : nullptr;
}

std::vector<Handle<UIPanelBase>> UIManager::ShowingPanels() const {
    std::vector<Handle<UIPanelBase>> panels;
    for (const auto& [type, view] : views) {
        if (view.panel && view.panel->isShowing) panels.push_back(view.panel);
    }
    return panels;
}

void UIManager::EnqueueShowAction(Callback<> action) {
    const Handle<GameManager> game = GameManager::Instance();
    if (game && game->completeLoad) return action();
    queued_show_action.push_back(std::move(action));
}

void UIManager::ReleaseQueuedShowAction() {
    // The queue is emptied before the actions run, so one that enqueues again does not alter the
    // list being walked.
    for (const Callback<>& action : std::exchange(queued_show_action, {})) action();
}

Handle<SceneObject> UIManager::GetPanelParent(PanelRoot layer) const {
    switch (layer) {
        case PanelRoot::Normal: return normalRoot;
        case PanelRoot::Popup: return popupRoot;
        case PanelRoot::Loading: return loadingRoot;
        case PanelRoot::Effect: return uiEffectRoot;
    }
    Log::Error("未分界面层级");
    return normalRoot;
}

Vec2 UIManager::GetScreenSize() const {
    return GetRectTrans()->Size();
}

Handle<Canvas> UIManager::GetCanvas() const {
    return uiPanelRoot->Get<Canvas>();
}

Handle<Rect> UIManager::GetRectTrans() const {
    return uiPanelRoot->Get<Rect>();
}

}  // namespace game
