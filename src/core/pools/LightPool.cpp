/*
 * Keeps the copies of one template and hands them out again instead of making new ones. Apply
 * takes a free copy from poolCahce or makes one; Recyle hides it and puts it on recycleStack, and
 * Tick later moves it under the pool's root and into poolCahce. Tick must therefore keep running,
 * or nothing given back becomes free.
 */
#include "core/pools/LightPool.h"

#include "core/pools/PoolObjectMark.h"
#include "engine/assets/Template.h"

namespace game {

LightPool::LightPool(std::string id, Asset<Template> source, LightObjectPoolMode mode, int preinstanceCount,
                     Handle<SceneObject> pools_root)
    : pool_id(std::move(id)),
      lightObjectPoolMode(mode),
      preinstanceCount(preinstanceCount),
      source(std::move(source)),
      pool_obj_root(Scene::Create(pool_id, pools_root)) {}

SceneObject& LightPool::Make(Handle<SceneObject> parent) {
    SceneObject& item = source->Instantiate(parent);
    item.Add<PoolObjectMark>(pool_id);
    return item;
}

void LightPool::Hide(SceneObject& item) const {
    if (lightObjectPoolMode == LightObjectPoolMode::SetActive) {
        item.SetActive(false);
    } else {
        item.SetPosition(RECYCLE_POSITION);
    }
}

Handle<SceneObject> LightPool::Apply(Handle<SceneObject> parent) {
    // Reused objects count too, so early demand replaces making ahead: with a preinstanceCount of
    // 3 and two calls before the first Tick, only one object is made ahead.
    ++preinstanceCounter;
    Handle<SceneObject> item;
    // A handle whose object has died is empty and is dropped here; the step also pops the live one
    // that ends the loop.
    for (; !item && !poolCahce.empty(); poolCahce.pop_back()) item = poolCahce.back();
    if (!item && !source) return nullptr;
    if (item) {
        item->SetParent(parent);
    } else {
        item = Make(parent);
    }
    item->Get<PoolObjectMark>()->handedOut = true;
    item->SetActive(true);
    return item;
}

void LightPool::Recyle(SceneObject& item) {
    const Handle<PoolObjectMark> mark = item.Get<PoolObjectMark>();
    // Clearing the mark while testing it makes a second return of the same object do nothing.
    if (!mark || !std::exchange(mark->handedOut, false)) return;
    Hide(item);
    recycleStack.push_back(item);
}

void LightPool::Tick() {
    while (!recycleStack.empty()) {
        // Taking from the back reverses the order: after A and then B are given back, poolCahce
        // ends with A, which the next Apply takes.
        const Handle<SceneObject> item = recycleStack.back();
        recycleStack.pop_back();
        if (!item) continue;
        item->SetParent(pool_obj_root);
        poolCahce.push_back(item);
    }
    TickPreInstance();
}

void LightPool::TickPreInstance() {
    if (preinstanceCounter >= preinstanceCount || !source) return;
    ++preinstanceCounter;
    SceneObject& item = Make(pool_obj_root);
    Hide(item);
    poolCahce.push_back(item);
}

void LightPool::Dispose() {
    source = nullptr;
    poolCahce.clear();
    // These still lie under the parent they were handed out to, so destroying the pool's root
    // would not reach them.
    for (const Handle<SceneObject>& item : std::exchange(recycleStack, {})) {
        if (item) item->Destroy();
    }
    if (pool_obj_root) pool_obj_root->Destroy();
}

Handle<SceneObject> LightPool::Sample() {
    if (!sample && source) {
        // It gets no PoolObjectMark and does not enter poolCahce, so Apply cannot hand it out.
        sample = source->Instantiate(pool_obj_root);
        sample->SetActive(false);
    }
    return sample;
}

}  // namespace game
