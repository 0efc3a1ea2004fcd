#pragma once

#include <string_view>

#include "engine/assets/Assets.h"

struct Mix_Chunk;

namespace engine {

class AudioDevice;

// An Ogg Vorbis sound: Assets::Get<AudioClip>("Assets/Asset/….ogg"). Its length is known without an audio device.
class AudioClip {
public:
    // Far more than the longest clip the build makes (180 seconds) takes.
    static constexpr std::size_t LongestFile = 4 << 20;

    static Asset<AudioClip> Load(const std::string& key);
    // The sound of a file's bytes, decoded by the device unless it is shut. A cut or damaged file is refused with
    // an Assets::FileError that names the key.
    static Asset<AudioClip> Read(const std::string& key, const std::string& file, AudioDevice& device);
    // Its length in seconds, from its headers alone. Throws, saying in a few words what is wrong with the file.
    static double SecondsOf(std::string_view file);

    double seconds = 0;
    // Null when nothing can be heard in this run.
    std::shared_ptr<Mix_Chunk> samples;
};

}  // namespace engine
