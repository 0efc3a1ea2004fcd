#pragma once

#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

// The loudspeakers, for the engine alone. In a simulated run, or on a machine without them, it stays shut: it then
// decodes nothing and gives out no channels.
class AudioDevice : public std::enable_shared_from_this<AudioDevice> {
public:
    static constexpr int NoChannel = -1;

    static AudioDevice& Current();
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    // The device stays open for as long as the samples live.
    std::shared_ptr<Mix_Chunk> Decode(const std::string& file);
    int TakeChannel();
    void ReturnChannel(int channel);

private:
    bool open = false;
    int channelCount = 0;
    std::vector<int> freeChannels;
};

}  // namespace engine
