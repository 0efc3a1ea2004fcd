#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
// Slots are never freed. A slot's generation moves on when its object dies.
struct Slot {
    std::atomic<std::uint32_t> generation{0};
};
[[noreturn]] void ThrowNullHandle();
}  // namespace detail

// Base of whatever a Handle can point at or a callback can belong to: scene objects, components, and any plain
// object that derives from it. Its handles turn null when it is destructed, or earlier when it retires.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    bool IsAlive() const { return slot != nullptr; }

protected:
    void Retire();

private:
    template <class T>
    friend class Handle;
    detail::Slot* slot;
};

// A pointer that knows when its target is gone: it then reads as null, and using it throws.
// It owns nothing, is cheap to copy, and may be declared with an incomplete T.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Handle(U* object) {
        if (object) *this = Handle(object, *object);
    }

    template <class U>
    requires(std::convertible_to<U*, T*> && !requires { typename U::Target; }) Handle(U& object)
        : Handle(&object, object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : target(other.Get()), slot(other.slot), generation(other.generation) {}

    // Points at `part` (an interface or a member of `whole`) for as long as `whole` lives.
    Handle(T* part, const Tracked& whole) {
        if (!part || !whole.slot) return;
        target = part;
        slot = whole.slot;
        generation = slot->generation.load(std::memory_order_relaxed);
    }

    using Target = T;

    T* Get() const { return slot && slot->generation.load(std::memory_order_relaxed) == generation ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowNullHandle();
        return object;
    }
    T& operator*() const { return *operator->(); }

    // The same target as another class or interface; null when it is not one.
    template <class U>
    Handle<U> As() const {
        Handle<U> cast;
        if ((cast.target = dynamic_cast<U*>(Get()))) {
            cast.slot = slot;
            cast.generation = generation;
        }
        return cast;
    }

    // Two handles are equal when they were made from the same object, whether or not it still lives.
    template <class U>
    bool operator==(const Handle<U>& other) const {
        return slot == other.slot && generation == other.generation;
    }
    bool operator==(const T* object) const { return Get() == object; }

private:
    template <class U>
    friend class Handle;

    T* target = nullptr;
    const detail::Slot* slot = nullptr;
    std::uint32_t generation = 0;
};

template <class T>
Handle(T*) -> Handle<T>;

// Whom a callback, routine, tween or load belongs to: it never runs once its owner is dead. Pass `this`.
using Owner = Handle<const Tracked>;

}  // namespace engine
