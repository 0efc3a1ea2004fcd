#pragma once

#include <optional>
#include <tuple>

#include "engine/bridge/BridgeObject.h"
#include "sdk/ads/common/ThreadUtil.h"

namespace game::Android {

// The base of the listeners that the SDK hands to the ad plug-in. The plug-in calls them on threads of its own; each
// callback is either handled there and then (Define) or handed to the main thread with its arguments.
class ListenerProxy : public engine::BridgeObject {
protected:
    using BridgeObject::BridgeObject;

    enum class On { PluginThread, MainThread };

    template <class>
    using Object = engine::BridgeRef;

    // The queued step has its own copy of `function`, so the plug-in may drop the listener at once.
    template <class Function>
    void DefineOnMainThread(std::string name, Function function) {
        Define(std::move(name), QuvSDK::ThreadUtil::Queued(std::function(std::move(function))));
    }

    // Passes a callback to a step of the client. The listener does not keep the client alive: the plug-in keeps its
    // listeners for as long as it lives, and the client holds the plug-in's handler. Once the client's front has let
    // it go, or without a client, it does nothing.
    template <class Client, class... Arguments>
    void Forward(std::string name, On thread, const std::shared_ptr<Client>& client,
                 void (Client::*step)(Arguments...)) {
        std::function forward = [weak = std::weak_ptr(client), step](Arguments... arguments) {
            if (const auto alive = weak.lock()) std::invoke(step, alive, arguments...);
        };
        Define(std::move(name), thread == On::MainThread ? QuvSDK::ThreadUtil::Queued(forward) : forward);
    }

    // The same for a callback that carries plug-in objects: `convert` turns each, in order, into the record that the
    // step takes, on the thread where the step runs.
    template <class Client, class... Records>
    void Forward(std::string name, On thread, const std::shared_ptr<Client>& client,
                 void (Client::*step)(const std::optional<Records>&...),
                 std::optional<Records> (*... convert)(const engine::BridgeRef&)) {
        std::function forward = [weak = std::weak_ptr(client), step, convert...](const Object<Records>&... objects) {
            const auto alive = weak.lock();
            if (!alive) return;
            const std::tuple records{convert(objects)...};
            std::apply([&](const auto&... record) { std::invoke(step, alive, record...); }, records);
        };
        Define(std::move(name), thread == On::MainThread ? QuvSDK::ThreadUtil::Queued(forward) : forward);
    }

    // Passes a callback to `action`, where that is set, on the plug-in's thread.
    template <class... Arguments>
    void Forward(std::string name, std::function<void(Arguments...)> action) {
        Define(std::move(name), [action = std::move(action)](Arguments... arguments) {
            if (action) action(arguments...);
        });
    }
};

}  // namespace game::Android
