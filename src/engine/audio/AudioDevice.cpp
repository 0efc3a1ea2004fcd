#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <limits>

#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/system/Application.h"
#include "engine/system/LeakCheck.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;

struct SharedDevice {
    std::shared_ptr<AudioDevice> device = std::make_shared<AudioDevice>();
};

// The sound libraries below SDL print their own complaints straight to the terminal when a machine has no sound
// card. We report a missing device ourselves, in the log, so their stderr is shut while the device opens.
class QuietStderr {
public:
    QuietStderr() : saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0) close(nowhere);
    }
    ~QuietStderr() {
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved;
};

}  // namespace

AudioDevice& AudioDevice::Current() {
    return *Service<SharedDevice>().device;
}

AudioDevice::AudioDevice() {
    if (Application::Options().simulated) return;
    bool hasDriver = false;
    {
        const QuietStderr quiet;
        hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        open = hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0;
    }
    KeepLoadedLibrariesForLeakCheck();
    if (open) return;
    Log::Info(fmt::format("Playing without sound: {}", SDL_GetError()));
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() {
    if (!open) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Mix_Chunk> AudioDevice::Decode(const std::string& file) {
    if (!open) return nullptr;
    if (file.size() > std::size_t(std::numeric_limits<int>::max())) throw std::runtime_error("it is too long to play");
    Mix_Chunk* samples = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE);
    // The decoder's own complaint is for us, not for whoever made the file: the log keeps it.
    if (!samples) {
        Log::Info(fmt::format("The sound decoder says: {}", Log::Excerpt(Mix_GetError())));
        throw std::runtime_error("its sound is damaged and cannot be decoded");
    }
    return {samples, [keptOpen = shared_from_this()](Mix_Chunk* old) { Mix_FreeChunk(old); }};
}

int AudioDevice::TakeChannel() {
    if (!open) return NoChannel;
    if (freeChannels.empty()) {
        Mix_AllocateChannels(channelCount + 1);
        return channelCount++;
    }
    const int channel = freeChannels.back();
    freeChannels.pop_back();
    return channel;
}

void AudioDevice::ReturnChannel(int channel) {
    if (channel != NoChannel) freeChannels.push_back(channel);
}

}  // namespace engine
