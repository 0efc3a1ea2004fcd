#pragma once

namespace engine {

// A static that is never destroyed. exit() destroys statics in the reverse order of their making, whoever still
// points into them; what the engine's objects reach in their destructors must therefore outlast every other static,
// a service kept alive past the engine's end included. It stays reachable, so the leak check does not count it.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

}  // namespace engine
