/*
 * One routine loads the sprites of the house loop and another shows them in turn; `running` holds
 * whichever was started last, so preparing and playing never overlap.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr const char* HouseLoop = "Assets/Asset/Ads/loop_";
constexpr float FramesPerSecond = 12;

}  // namespace

void VideoPlayer::Prepare() {
    Stop();
    running = StartRoutine(this, Preparing());
}

void VideoPlayer::Play() {
    if (!IsPrepared()) return;
    running.Stop();
    running = StartRoutine(this, Playing());
}

void VideoPlayer::Stop() {
    running.Stop();
    frames.clear();
}

Routine VideoPlayer::Preparing() {
    std::vector<Asset<Sprite>> loaded;
    for (const std::string& key : Sprite::KeysStartingWith(HouseLoop)) {
        // Waiting before each load spreads the work, one sprite a frame.
        co_await NextFrame();
        loaded.push_back(Assets::Get<Sprite>(key));
    }
    // Handed over only when complete, so IsPrepared stays false during loading. If no sprite is
    // found, onPrepared is not told.
    frames = std::move(loaded);
    if (IsPrepared()) onPrepared();
}

Routine VideoPlayer::Playing() {
    for (size_t frame = 0; isLooping || frame < frames.size(); ++frame) {
        // The target is looked up for each picture, so it may be set or replaced during play.
        if (targetTexture) targetTexture->picture = frames[frame % frames.size()];
        co_await Seconds(1 / FramesPerSecond, TimeMode::Unscaled);
    }
}

}  // namespace engine
