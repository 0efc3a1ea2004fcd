#pragma once

#include "core/Prelude.h"
#include "core/pools/LightObjectPoolConfig.h"

namespace engine {
class Template;
}

namespace game {

// One pool of LightObjectPool: the copies of one template. What is given back is hidden at once and becomes free at
// the next Tick.
class LightPool : public Tracked {
public:
    static constexpr Vec2 RECYCLE_POSITION{-10000, -10000};

    // Without a template it makes nothing.
    LightPool(std::string id, Asset<Template> source, LightObjectPoolMode mode, int preinstanceCount,
              Handle<SceneObject> pools_root);

    // The object that was freed last, where it lay, or a new one.
    Handle<SceneObject> Apply(Handle<SceneObject> parent);
    void Recyle(SceneObject& item);
    void Tick();
    // Makes one object ahead, until those made ahead and those handed out add up to preinstanceCount.
    void TickPreInstance();
    // Destroys all but what is handed out.
    void Dispose();

    // An idle copy of the template, for reading its values; null without a template.
    Handle<SceneObject> Sample();
    Handle<SceneObject> GetPoolRoot() const { return pool_obj_root; }
    const std::vector<Handle<SceneObject>>& Cache() const { return poolCahce; }
    void SetPoolMode(LightObjectPoolMode mode) { lightObjectPoolMode = mode; }

    const std::string pool_id;
    LightObjectPoolMode lightObjectPoolMode;
    int preinstanceCount;

private:
    SceneObject& Make(Handle<SceneObject> parent);
    void Hide(SceneObject& item) const;

    Asset<Template> source;
    Handle<SceneObject> pool_obj_root;
    Handle<SceneObject> sample;
    std::vector<Handle<SceneObject>> poolCahce;
    std::vector<Handle<SceneObject>> recycleStack;
    int preinstanceCounter = 0;
};

}  // namespace game
