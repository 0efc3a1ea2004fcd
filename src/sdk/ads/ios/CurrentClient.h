#pragma once

#include <atomic>

#include "core/Prelude.h"
#include "sdk/ads/ios/ClientHandles.h"

namespace game::iOS {

// The class-wide handle of a format whose callbacks name no client: they go to the one registered last.
template <class Client>
class CurrentClient {
public:
    static intptr_t Ptr() { return Service<CurrentClient>().handle; }
    static std::shared_ptr<Client> Get() { return ClientHandles::Shared()->Find<Client>(Ptr()); }

    // Releases the handle that it replaces.
    static void Set(std::shared_ptr<Client> client) {
        const auto handles = ClientHandles::Shared();
        handles->Release(Service<CurrentClient>().handle.exchange(handles->Make(std::move(client))));
    }

    static void Release(const Client& client) {
        if (Get().get() == &client) ClientHandles::Shared()->Release(Service<CurrentClient>().handle.exchange(0));
    }

    static void Raise(auto event, const auto&... arguments) {
        if (const auto client = Get()) std::invoke(event, client).Raise(arguments...);
    }

private:
    std::atomic<intptr_t> handle = 0;
};

}  // namespace game::iOS
