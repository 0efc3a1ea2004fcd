/*
 * Answers the plug-in's onPaid call by raising paidEvent, whose first subscriber is in place
 * before onPaid is defined; the revenue object is converted only if someone is subscribed.
 */
#include "sdk/ads/android/QuvOnAdRevenueListenerProxy.h"

#include "core/Prelude.h"
#include "sdk/ads/android/Utils.h"

namespace game::Android {

QuvOnAdRevenueListenerProxy::QuvOnAdRevenueListenerProxy(AdRevenueAction first)
    : ListenerProxy(Utils::QuvOnAdRevenueListener) {
    paidEvent.Subscribe(std::move(first));
    Define("onPaid", [this](const BridgeRef& revenue) {
        Log::Info("proxy revenue onPaid");
        if (paidEvent.HasSubscribers()) paidEvent.Raise(Utils::GetQuvAdRevenueEntity(revenue));
        Log::Info("proxy revenue callback");
    });
}

}  // namespace game::Android
