#pragma once

#include "core/singletons/SingletonMono.h"
#include "core/utils/TypeName.h"

namespace game {

// Base of a manager that needs frame hooks but no place in a scene: the first access makes an object named after
// the class, which survives scene loads.
template <class T>
class MonoSingleton : public SingletonMono<T> {
public:
    static T& Instance() {
        if (const Handle<T> existing = SingletonMono<T>::Instance()) return *existing;
        SceneObject& object = Scene::Create(TypeName(typeid(T)));
        object.KeepAcrossScenes();
        T& made = object.Add<T>();
        // Inside a template the creation hook comes later.
        SingletonMono<T>::Store(made);
        static_cast<MonoSingleton&>(made).onGetInstance();
        return made;
    }

    static void Close() {
        if (const Handle<SceneObject> object = Scene::Find(TypeName(typeid(T)))) object->Destroy();
        SingletonMono<T>::Store(nullptr);
    }

protected:
    // Runs once, in the access that made the object.
    virtual void onGetInstance() {}
};

}  // namespace game
