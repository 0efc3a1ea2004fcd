#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/system/Files.h"

namespace engine {
namespace {

std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, int length) {
    std::uint64_t value = 0;
    while (length-- > 0) value = value << 8 | static_cast<unsigned char>(bytes.at(at + length));
    return value;
}

// The first packet gives the sample rate, and the last page the number of samples so far.
double SecondsOf(const std::string& file) {
    constexpr std::size_t RateInPacket = 12, SamplesInPage = 6;
    const std::size_t firstPacket = file.find("\1vorbis");
    if (!file.starts_with("OggS") || firstPacket == std::string::npos) throw std::runtime_error("not Ogg Vorbis");
    const std::uint64_t rate = LittleEndian(file, firstPacket + RateInPacket, 4);
    const std::uint64_t samples = LittleEndian(file, file.rfind("OggS") + SamplesInPage, 8);
    if (rate == 0 || samples == 0) throw std::runtime_error("it holds no sound");
    return static_cast<double>(samples) / rate;
}

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& key) {
    const std::string file = Files::Read(Assets::Path(key));
    const double seconds = SecondsOf(file);
    return std::make_shared<AudioClip>(AudioClip{seconds, AudioDevice::Current().Decode(file)});
}

}  // namespace engine
