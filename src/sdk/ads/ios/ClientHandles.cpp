#include "sdk/ads/ios/ClientHandles.h"

#include "core/Prelude.h"

namespace game::iOS {

std::shared_ptr<ClientHandles> ClientHandles::Shared() {
    struct Holder {
        std::shared_ptr<ClientHandles> handles = std::make_shared<ClientHandles>();
    };
    return Service<Holder>().handles;
}

void ClientHandles::Release(intptr_t handle) {
    std::lock_guard lock(mutex);
    // Taken out first: the client may go with its handle, and release another as it does.
    const auto released = targets.extract(handle);
}

}  // namespace game::iOS
