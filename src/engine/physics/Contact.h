#pragma once

#include "engine/base/Handle.h"

namespace engine {

class SceneObject;

// What a collider touches. At the end of a contact the other side may be gone: its handles then read as null, but
// still compare equal to those kept from the start.
struct Contact {
    Handle<SceneObject> other;
    bool isTrigger = false;  // One of the two is a trigger.
};

// A component that also derives from this hears the contacts of the colliders on its object. They arrive after the
// physics step, so a handler may change, switch off or destroy anything.
class ContactListener {
public:
    virtual void OnContactEnter(const Contact&) {}
    // In every later step.
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactExit(const Contact&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
