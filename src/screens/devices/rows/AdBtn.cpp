/*
 * Keeps the button's grey look in step with whether a video is available, by checking again on a
 * timer.
 */
#include "screens/devices/rows/AdBtn.h"

#include "sdk/ads/AdRewardVideo.h"

namespace game {

namespace {

constexpr float FirstCheckSeconds = 3;
constexpr float RetrySeconds = 1;
constexpr int MaxRetries = 5;

}  // namespace

void AdBtn::OnStart() {
    if (AdRewardVideo::Instance().IsAdAvailable()) return SetGray(_usedUp);
    CallAfter(FirstCheckSeconds, {this, &AdBtn::CheckVideoAvailable});
}

void AdBtn::CheckVideoAvailable() {
    const bool available = AdRewardVideo::Instance().IsAdAvailable();
    SetGray(!available || _usedUp);
    // Left alone with no video, the checks run at about 3, 4, 5, 6, 7 and 8 seconds: one and five
    // retries. Zeroing the count gives the next call from outside a full round again.
    if (available || _adRetryCount >= MaxRetries) {
        _adRetryCount = 0;
        return;
    }
    ++_adRetryCount;
    CallAfter(RetrySeconds, {this, &AdBtn::CheckVideoAvailable});
}

void AdBtn::SetUsedUp(bool usedUp) {
    _usedUp = usedUp;
    CheckVideoAvailable();
}

}  // namespace game
