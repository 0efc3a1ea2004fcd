// The iOS ad plug-in's message of a paid ad event, as its library hands it over: a text that ends at its first
// zero byte. What is read reaches the game's callback; what is not is logged in the game's words and dropped.
#include <cmath>

#include "Shared.h"
#include "sdk/ads/ios/QuvMobSDKYornPlugin.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using game::iOS::QuvMobSDKYornPlugin;
    static const bool listening = [] {
        fuzz::Engine();
        // A revenue read is a number, as the analytics that take it expect.
        QuvMobSDKYornPlugin::GetInstance().adRevenueCallback = [](const std::optional<game::QuvAdRevenueEntity>& entity) {
            if (entity && !std::isfinite(entity->revenue)) __builtin_trap();
        };
        return true;
    }();
    (void)listening;
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    QuvMobSDKYornPlugin::OnAdRevenueListener(text.c_str());
    return 0;
}
