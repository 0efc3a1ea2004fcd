#pragma once

#include "sdk/ads/records/AdBase.h"

namespace game {

// A loaded interstitial, which is known by its ad id alone.
struct OmbeInterstitial : AdBase {};

}  // namespace game
