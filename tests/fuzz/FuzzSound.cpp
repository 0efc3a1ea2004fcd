// A sound file as the game loads it from the resources: its length read from its headers, then its samples decoded
// by an open device (SDL's dummy driver, so that nothing is heard). A cut or damaged file is refused in the game's
// words with its key; one that is taken lasts some time and has samples.
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "Shared.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/system/Files.h"

namespace {

constexpr const char* Key = "Assets/Fuzz.ogg";

// The run's own resources, which hold the file at hand, and a device that decodes.
engine::AudioDevice& OpenDevice() {
    static const std::shared_ptr<engine::AudioDevice> device = [] {
        fuzz::Engine();
        engine::RunOptions options = engine::Application::Options();
        options.resourceFolder = fuzz::DataFolder() / "resources";
        std::filesystem::create_directories(options.resourceFolder / "Assets");
        // A simulated run keeps its device shut; this one is opened on the dummy driver alone.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.simulated = false;
        engine::Application::Configure(options);
        auto opened = std::make_shared<engine::AudioDevice>();
        options.simulated = true;
        engine::Application::Configure(options);
        return opened;
    }();
    return *device;
}

void Check(const engine::Asset<engine::AudioClip>& clip, bool heard) {
    if (!std::isfinite(clip->seconds) || clip->seconds <= 0) __builtin_trap();
    if (heard != (clip->samples != nullptr)) __builtin_trap();
}

void Refused(const std::exception& error) {
    const auto* file = dynamic_cast<const engine::Assets::FileError*>(&error);
    if (file && file->file != Key) __builtin_trap();
    // Else a file longer than the reader takes, which names its path.
    if (!file && !dynamic_cast<const engine::Files::FileTooLong*>(&error)) __builtin_trap();
    fuzz::Refused(error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::AudioDevice& device = OpenDevice();
    fuzz::KeepLogShort();
    const std::string file = fuzz::Text(data, size);
    fuzz::Reading(file);
    std::ofstream(engine::Application::ResourceFolder() / Key, std::ios::binary | std::ios::trunc) << file;
    try {
        // The game's own load, on a shut device.
        Check(engine::AudioClip::Load(Key), false);
    } catch (const std::exception& error) {
        Refused(error);
        return 0;
    }
    try {
        Check(engine::AudioClip::Read(Key, file, device), true);
    } catch (const std::exception& error) {
        Refused(error);
    }
    return 0;
}
