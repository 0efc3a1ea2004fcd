/*
 * Tags the ad SDK's log lines, asks the debug switch anew for each one before handing it to the
 * engine's logger, and turns floats in value maps into text.
 */
#include "sdk/ads/common/QuvUtil.h"

#include "core/Prelude.h"
#include "sdk/ads/common/QuvMobSDKYornPluginClient.h"

namespace game {
namespace {

std::string Tagged(const std::string& message) {
    return "[Yorn_RovIdudSDK]: " + message;
}

}  // namespace

void QuvUtil::Log(const std::string& message) {
    // Inside this class `Log` means this method, hence the qualified name.
    if (QuvMobSDKYornPluginClient::debug()) engine::Log::Info(Tagged(message));
}

void QuvUtil::LogWarning(const std::string& message) {
    if (QuvMobSDKYornPluginClient::debug()) engine::Log::Warning(Tagged(message));
}

void QuvUtil::LogError(const std::string& message) {
    if (QuvMobSDKYornPluginClient::debug()) engine::Log::Error(Tagged(message));
}

// The callback keeps only the pointer, so `lead` must outlive it, as a string literal does.
AdErrorAction QuvUtil::LoggingFailure(const char* lead) {
    return [lead](int code, const std::string& message) {
        LogError(fmt::format("{} code:{}, msg:{}", lead, code, message));
    };
}

// Matches the exact type: 0.5f becomes the string "0.5", while a double or an int stays as it is.
void QuvUtil::FloatsToText(std::map<std::string, std::any>& values) {
    for (auto& [key, value] : values) {
        if (const float* number = std::any_cast<float>(&value)) value = fmt::to_string(*number);
    }
}

}  // namespace game
