/*
 * Answers the plug-in's questions about one native ad with fixed values, and forwards its four
 * reports to the NativeAd on the main thread. The values are read once, at construction, which
 * suffices because NativeAd holds them in const fields.
 */
#pragma once

#include <fmt/format.h>

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/android/Utils.h"
#include "sdk/ads/native/NativeAd.h"

namespace game::Android {

// Tells the plug-in a native ad's placement and layout, and takes its reports to the client on the main thread.
class QuvAdNativeListenerProxy : public ListenerProxy {
public:
    // A null client gives an empty id and zeros.
    explicit QuvAdNativeListenerProxy(const std::shared_ptr<NativeAd>& native)
        : ListenerProxy(Utils::QuvAdNativeListener) {
        const std::string id = native ? native->getNativeID() : "";
        const int kind = native ? native->getRovIdudTemplate() : 0;
        const int width = native ? native->getSizeWidth() : 0;
        DefineValue("getNativeID", id);
        DefineValue("getRovIdudTemplate", kind);
        DefineValue("getPoX", native ? native->getPoX() : 0);
        DefineValue("getPoY", native ? native->getPoY() : 0);
        DefineValue("getSizeWidth", width);
        // Id "a", template 2 and width 300 give "a    2     300", with four spaces and then five.
        DefineValue("toString", fmt::format("{}    {}     {}", id, kind, width));

        Forward("onTemplateImpression", On::MainThread, native, &NativeAd::onTemplateImpression);
        Forward("onTemplateClick", On::MainThread, native, &NativeAd::onTemplateClick);
        Forward("onTemplateError", On::MainThread, native, &NativeAd::onTemplateError);
        // The last two arguments convert the plug-in's objects into the optional records that
        // NativeAd::onRequestFinish takes.
        Forward("onRequestFinish", On::MainThread, native, &NativeAd::onRequestFinish, &Utils::GetQuvEvent,
                &Utils::GetOmbeNative);
    }
};

}  // namespace game::Android
