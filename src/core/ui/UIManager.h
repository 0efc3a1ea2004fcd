#pragma once

#include <deque>
#include <map>

#include "core/singletons/SingletonMono.h"
#include "core/ui/UIPanelBase.h"

namespace engine {
class Camera;
class Rect;
}  // namespace engine

namespace game {

// Shows, hides and finds screens by their class: one live panel of each, in one of four layers.
//
//     UIManager::Instance()->ShowView<UIToast>([text](UIToast& toast) { return toast.SetData(text); }, true);
class UIManager : public SingletonMono<UIManager> {
public:
    // The template of the screen root: the canvas, its layers and this manager.
    static void Build(Builder root);
    // The default template of a panel class; {0} is the class's name.
    static constexpr const char* ADDRESSABLE_PATH_FORMAT = "Assets/Asset/Menu/Prefabs/{0}.prefab";
    static std::string PathOf(std::type_index type);

    Routine Init();

    // `onShow` fills the panel and returns the game seconds until it appears. It may run frames later, so it
    // captures values and handles only. A panel that is showing is filled again, without the animation; a request
    // for one that is still loading is dropped, unless a hide came in between.
    template <class T>
    void ShowView(std::function<float(T&)> onShow, bool showAnim, const std::string& uiPath = "") {
        const auto fill = [onShow](UIPanelBase& panel) { return onShow(dynamic_cast<T&>(panel)); };
        Show(typeid(T), {fill, showAnim}, uiPath);
    }
    // The panel takes no more clicks from now on.
    template <class T>
    void HideView() {
        Hide(typeid(T));
    }
    // Null while it is loading and once it is hidden.
    template <class T>
    Handle<T> GetViewInstance() const {
        return Find(typeid(T)).template As<T>();
    }
    // At once, without animations.
    void HideAll();
    std::vector<Handle<UIPanelBase>> ShowingPanels() const;

    // Holds the action back while start-up is not complete.
    void EnqueueShowAction(Callback<> action);
    void ReleaseQueuedShowAction();

    Handle<SceneObject> GetPanelParent(PanelRoot layer) const;
    Vec2 GetScreenSize() const;
    Handle<Canvas> GetCanvas() const;
    Handle<Rect> GetRectTrans() const;
    Handle<SceneObject> uiRoot() const { return uiPanelRoot; }
    Handle<Camera> UICam() const { return uiCam; }

    Handle<SceneObject> uiPanelRoot;
    // Null unless a scene sets one: canvases are drawn without a camera.
    Handle<Camera> uiCam;
    Handle<SceneObject> normalRoot, popupRoot, loadingRoot, uiEffectRoot;
    // The template of the latest request that is neither shown nor hidden yet; empty when there is none.
    std::string loadPath;

private:
    struct Request {
        std::function<float(UIPanelBase&)> onShow;
        bool showAnim = false;
    };

    // All that is known about one panel class.
    struct View {
        Handle<UIPanelBase> panel;
        RoutineHandle activation;
        // While its template loads: what to do with it, and whether a hide has come since.
        bool loading = false;
        Request request;
        bool hideOnArrival = false;
    };

    void Show(std::type_index type, Request request, const std::string& uiPath);
    void Hide(std::type_index type);
    Handle<UIPanelBase> Find(std::type_index type) const;
    void OnArrival(std::type_index type, SceneObject& object);
    void Present(View& view, const Request& request);
    // Takes the showing panel out of the view and runs its hide hook; null when there is none.
    static Handle<UIPanelBase> Withdraw(View& view);

    std::map<std::type_index, View> views;
    std::deque<Callback<>> queued_show_action;
};

}  // namespace game
