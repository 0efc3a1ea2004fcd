#include "engine/base/Service.h"

#include <vector>

namespace engine {
namespace {

struct Kept {
    std::shared_ptr<void> service;
    std::function<void()> forget;
};

std::vector<Kept> services;

}  // namespace

std::recursive_mutex& detail::ServiceMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void detail::KeepService(std::shared_ptr<void> service, std::function<void()> forget) {
    services.push_back({std::move(service), std::move(forget)});
}

void detail::DestroyServices() {
    // A destructor may bring a service back; that one is then the next to go.
    while (true) {
        std::unique_lock lock(ServiceMutex());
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
