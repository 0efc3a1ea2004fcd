/*
 * Derives an installation's identifier from the machine's id file and the data folder's path, and
 * hands web addresses to SDL.
 */
#include "engine/bridge/Device.h"

#include <SDL.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/system/Application.h"

namespace engine::Device {

std::string UniqueId() {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    // Without that file `machine` stays empty, and the path alone decides the digest.
    return crypto::Md5Hex(machine + std::filesystem::absolute(Application::DataFolder()).string());
}

void OpenUrl(const std::string& url) {
    Log::Info("Opening " + url);
    if (Application::Options().simulated || url.empty()) return;
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

}  // namespace engine::Device
