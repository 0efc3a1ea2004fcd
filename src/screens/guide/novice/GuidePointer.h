#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Prelude.h"

namespace game {

// A hand or marker that a guide step shows. It is loaded when asked for and placed when it arrives; taking it away
// also calls off a load that is still under way, so a hand that comes late for its step never shows.
class GuidePointer {
public:
    ~GuidePointer() { Remove(); }

    // `place` sets the new object up; it may destroy it instead, when its target has gone meanwhile.
    void Load(const std::string& path, std::function<void(SceneObject&)> place);
    void Remove();
    // Only once it has arrived.
    Handle<SceneObject> Shown() const { return object; }

private:
    std::unique_ptr<Tracked> loading;
    Handle<SceneObject> object;
};

}  // namespace game
