#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace game::iOS {

// The numbers by which the native ad library knows the clients. A number is never given out twice, so one that is
// unset or released finds nothing. Safe from any thread.
class ClientHandles {
public:
    static std::shared_ptr<ClientHandles> Shared();

    template <class Client>
    intptr_t Make(std::shared_ptr<Client> client) {
        std::lock_guard lock(mutex);
        targets[++last] = std::move(client);
        return last;
    }

    // Waits for a callback that is inside a client on another thread.
    void Release(intptr_t handle);

    // Null unless the handle stands for a client of that class.
    template <class Client>
    std::shared_ptr<Client> Find(intptr_t handle) {
        std::lock_guard lock(mutex);
        const auto target = targets.find(handle);
        auto* client = target == targets.end() ? nullptr : std::any_cast<std::shared_ptr<Client>>(&target->second);
        return client ? *client : nullptr;
    }

    template <class Client>
    void Visit(intptr_t handle, auto visit) {
        std::lock_guard lock(mutex);
        if (const auto client = Find<Client>(handle)) visit(*client);
    }

private:
    std::recursive_mutex mutex;
    std::map<intptr_t, std::any> targets;
    intptr_t last = 0;
};

}  // namespace game::iOS
