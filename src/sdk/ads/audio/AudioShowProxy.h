/*
 * Ties the plug-in's show callbacks to the five actions it is given, by callback name, and needs
 * no reference to the client that made it.
 */
#pragma once

#include "sdk/ads/android/ListenerProxy.h"
#include "sdk/ads/common/AdEvent.h"

namespace game::Android {

// Hears the course of one show, on the plug-in's thread.
class AudioShowProxy : public ListenerProxy {
public:
    // Four parameters share one type, so a swapped pair would still compile.
    AudioShowProxy(AdAction OnImpression, AdAction OnClick, AdErrorAction OnError, AdAction OnReward, AdAction OnClose)
        : ListenerProxy("com.rovidud.quvmobiyornplugin.QuvAudioShowListener") {
        Forward("onImpression", std::move(OnImpression));
        Forward("onClick", std::move(OnClick));
        Forward("onError", std::move(OnError));
        Forward("onReward", std::move(OnReward));
        Forward("onClose", std::move(OnClose));
    }
};

}  // namespace game::Android
