#include "engine/audio/AudioClip.h"

#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

// `length` bytes from `at` on, the lowest first; none when the file ends before them.
std::optional<std::uint64_t> LittleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at > bytes.size() || bytes.size() - at < length) return std::nullopt;
    std::uint64_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + length]);
    return value;
}

}  // namespace

// The first packet gives the sample rate, and the last page the number of samples so far.
double AudioClip::SecondsOf(std::string_view file) {
    constexpr std::size_t RateInPacket = 12, RateBytes = 4, SamplesInPage = 6, SamplesBytes = 8;
    const std::size_t firstPacket = file.find("\1vorbis");
    if (!file.starts_with("OggS") || firstPacket == std::string::npos) throw std::runtime_error("not Ogg Vorbis");
    const auto rate = LittleEndian(file, firstPacket + RateInPacket, RateBytes);
    const auto samples = LittleEndian(file, file.rfind("OggS") + SamplesInPage, SamplesBytes);
    if (!rate || !samples) throw std::runtime_error("it is cut short inside the headers of its sound");
    if (*rate == 0 || *samples == 0) throw std::runtime_error("it holds no sound");
    return static_cast<double>(*samples) / static_cast<double>(*rate);
}

Asset<AudioClip> AudioClip::Read(const std::string& key, const std::string& file, AudioDevice& device) {
    try {
        const double seconds = SecondsOf(file);
        return std::make_shared<AudioClip>(AudioClip{seconds, device.Decode(file)});
    } catch (const std::runtime_error& error) {
        throw Assets::FileError(key, error.what());
    }
}

Asset<AudioClip> AudioClip::Load(const std::string& key) {
    return Read(key, Files::Read(Assets::Path(key), LongestFile), AudioDevice::Current());
}

}  // namespace engine
