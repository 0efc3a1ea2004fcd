/*
 * Finds things in the live scene by name. FindAll walks the active objects and keeps those whose
 * path matches; IsShown, TapPointOf and TextOf each put their own question to its front-first
 * list. ScreensShown walks the canvases instead and picks objects by component. Nothing is cached,
 * so an answer holds for the current frame.
 */
#include "playtest/Sight.h"

#include "core/ui/UIPanelBase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/HitTest.h"
#include "engine/ui/widgets/Text.h"

namespace playtest {
namespace {

// Visits a parent before its children, and an inactive object hides everything below it.
void VisitActive(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
    if (!object.IsActive()) return;
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) VisitActive(object.ChildAt(i), visit);
}

// `path` ends in the object's name; the names before it are those of some of its parents.
bool Matches(const SceneObject& object, std::string_view path) {
    // Without a slash this is npos, and npos + 1 wraps to 0, so the whole path is compared with
    // the name.
    const std::size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // Parents need not be adjacent. For "A/B/C" each B above the C is tried until one has an A
    // above it.
    for (auto above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool IsOpaque(Handle<SceneObject> object) {
    for (; object; object = object->Parent()) {
        // A group on any ancestor counts, since a fading screen fades its contents. The margin
        // below 1 forgives rounding at the end of a fade.
        if (const auto group = object->Get<CanvasGroup>(); group && group->alpha < 0.999f) return false;
    }
    return true;
}

}  // namespace

std::vector<Handle<SceneObject>> FindAll(const std::string& name) {
    std::vector<Handle<SceneObject>> found;
    VisitActive(Scene::Root(), [&](SceneObject& object) {
        // Later visits are drawn further in front, so inserting at the beginning gives front
        // first.
        if (Matches(object, name)) found.insert(found.begin(), object);
    });
    return found;
}

bool IsShown(const std::string& name) {
    return std::ranges::any_of(FindAll(name), IsOpaque);
}

std::optional<Vec2> TapPointOf(const std::string& name) {
    for (const auto& object : FindAll(name)) {
        if (const auto point = HitTest::TapPoint(*object)) return point;
    }
    return std::nullopt;
}

std::optional<std::string> TextOf(const std::string& name) {
    for (const auto& object : FindAll(name)) {
        // A match without a label is passed over for the next one behind it.
        if (const auto label = object->GetInChildren<Text>()) return label->GetText();
    }
    return std::nullopt;
}

std::vector<std::string> ScreensShown() {
    std::vector<std::string> screens;
    for (const auto& canvas : Canvas::Roots()) {
        VisitActive(canvas->Object(), [&](SceneObject& object) {
            if (object.Get<UIPanelBase>()) screens.push_back(object.name);
        });
    }
    return screens;
}

}  // namespace playtest
