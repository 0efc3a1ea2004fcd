/*
 * Sets the contract between a native ad's front and its platform client: three operations go down,
 * and four events come back. The events sit in a base of their own, so that the front can offer
 * the same ones without being a client.
 */
#pragma once

#include <optional>

#include "sdk/ads/common/AdEvent.h"
#include "sdk/ads/native/RovIdudTemplate.h"
#include "sdk/ads/records/OmbeNative.h"
#include "sdk/ads/records/QuvEvent.h"

namespace game {

using QuvNativeEventNone = AdAction;
using QuvNativeEventIntAndString = AdErrorAction;
using QuvNativeEventandOmbe = std::function<void(const std::optional<QuvEvent>&, const std::optional<OmbeNative>&)>;

struct NativeAdEvents {
    AdEvent<QuvNativeEventNone> OnTemplateImpression;
    AdEvent<QuvNativeEventNone> OnTemplateClick;
    AdEvent<QuvNativeEventIntAndString> OnTemplateError;
    // Both arguments are optional, so a subscriber must test each before reading it.
    AdEvent<QuvNativeEventandOmbe> OnRequestFinish;
};

// A platform's client for one native ad, which carries its own placement and layout.
class IQuvNative : public NativeAdEvents {
public:
    virtual ~IQuvNative() = default;

    virtual void LoadNativeAd() = 0;
    virtual void ShowNativeAd() = 0;
    virtual void HideNativeAd() = 0;
};

}  // namespace game
