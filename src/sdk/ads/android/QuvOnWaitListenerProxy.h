#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/common/IQuvMobYornPlugin.h"

namespace game::Android {

// Hears that a placement has an ad in its cache, and raises that on the main thread.
class QuvOnWaitListenerProxy : public ListenerProxy, public std::enable_shared_from_this<QuvOnWaitListenerProxy> {
public:
    explicit QuvOnWaitListenerProxy(QuvWaitBack first) : ListenerProxy(Utils::QuvOnWaitListener) {
        back.Subscribe(std::move(first));
        // The plug-in is done with this listener as soon as it has called, so the step holds on to it.
        Define("waitBack", [this](const std::string& text) {
            QuvSDK::ThreadUtil::RunOnMainThread([self = shared_from_this(), text] { self->back.Raise(text); });
        });
    }

    AdEvent<QuvWaitBack> back;
};

}  // namespace game::Android
