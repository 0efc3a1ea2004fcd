#include "engine/base/Service.h"

#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct Kept {
    std::shared_ptr<void> service;
    std::function<void()> forget;
};

// Emptied when the engine stops. An exit() while it runs leaves the services as they are: destroyed then, they
// would join threads that still run and tear down what those threads use.
std::vector<Kept>& Services() {
    static Immortal<std::vector<Kept>> services;
    return services.value;
}

}  // namespace

std::recursive_mutex& detail::ServiceMutex() {
    static Immortal<std::recursive_mutex> mutex;
    return mutex.value;
}

void detail::KeepService(std::shared_ptr<void> service, std::function<void()> forget) {
    Services().push_back({std::move(service), std::move(forget)});
}

void detail::DestroyServices() {
    // A destructor may bring a service back; that one is then the next to go.
    while (true) {
        std::unique_lock lock(ServiceMutex());
        std::vector<Kept>& services = Services();
        if (services.empty()) return;
        Kept last = std::move(services.back());
        services.pop_back();
        lock.unlock();
        last.service.reset();
        last.forget();
    }
}

Owner WholeRun() {
    return Service<Tracked>();
}

}  // namespace engine
