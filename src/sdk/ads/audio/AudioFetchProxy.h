#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/common/AdEvent.h"

namespace game::Android {

// Hears the outcome of one fetch, on the plug-in's thread.
class AudioFetchProxy : public ListenerProxy {
public:
    AudioFetchProxy(AdAction OnSuccess, AdErrorAction OnFailed)
        : ListenerProxy("com.rovidud.quvmobiyornplugin.QuvAudioStartListener") {
        Forward("startSuccess", std::move(OnSuccess));
        Forward("startFailed", std::move(OnFailed));
    }
};

}  // namespace game::Android
