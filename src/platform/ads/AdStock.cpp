/*
 * Keeps the set of loaded placements and queues the calls that all formats share: failure, waiting
 * and revenue. A format adds its own callbacks after Load or Take has returned true, so the shared
 * ones are queued first.
 */
#include "platform/ads/AdStock.h"

#include "platform/ads/HouseAd.h"
#include "platform/ads/PluginThread.h"

namespace platform {

using namespace engine;

bool AdStock::Load(const std::string& placement, const BridgeRef& listener, const char* failureMethod) {
    if (!initialised) {
        PluginThread::Tell(listener, failureMethod, {HouseAd::StatusNotInitialised, "the plug-in is not initialised"});
        return false;
    }
    // A set, so loading a placement twice still leaves one ad to take.
    loaded.insert(placement);
    TellWaiting(placement);
    return true;
}

bool AdStock::Take(const std::string& placement, const std::string& format, const BridgeRef& listener,
                   const char* failureMethod) {
    if (!loaded.erase(placement)) {
        PluginThread::Tell(listener, failureMethod, {HouseAd::StatusNotAvailable, "no ad is loaded"});
        return false;
    }
    PluginThread::Tell(revenueListener, "onPaid", {HouseAd::Revenue(placement, format)});
    return true;
}

void AdStock::Await(const std::string& placement, BridgeRef listener) {
    // One waiter for each placement: a later one replaces the earlier.
    waiting[placement] = std::move(listener);
    // An ad that is already loaded answers the new waiter in this same frame.
    if (Has(placement)) TellWaiting(placement);
}

void AdStock::TellWaiting(const std::string& placement) {
    // Extracting removes the entry, so a waiter hears of one load and must register again for the
    // next.
    if (const auto waiter = waiting.extract(placement)) PluginThread::Tell(waiter.mapped(), "waitBack", {placement});
}

}  // namespace platform
