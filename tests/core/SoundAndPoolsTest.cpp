#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/pools/LightObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Faults.h"
#include "engine/system/Files.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int HeartBeat = 1010;
constexpr int Walk = 1014;

class Sound : public GameTest {};

TEST_F(Sound, AStopWhileTheClipFirstLoadsCancelsThatPlay) {
    SoundManager& sound = *SoundManager::Instance();
    sound.PlayHeartBeatClip();
    sound.StopHeartBeatClip();
    sound.PlayWalkClip("miner 1");
    sound.PlayWalkClip("miner 2");
    sound.StopWalkClip("miner 1");
    Wait(1);
    EXPECT_EQ(sound.PlayingCount(HeartBeat), 0);
    EXPECT_EQ(sound.PlayingCount(Walk), 1);

    // The cancelled load kept nothing; a new play loads again and plays.
    sound.PlayHeartBeatClip();
    EXPECT_TRUE(WaitUntil([&] { return sound.PlayingCount(HeartBeat) == 1; }));
    sound.StopAllSound();
    Step();
    EXPECT_EQ(sound.PlayingCount(HeartBeat) + sound.PlayingCount(Walk), 0);
}

// A clip gone from the built resources: one error a stretch of play, naming the recipe that makes it and what plays
// it, with how often it was asked for told at the end; the other sounds play on.
TEST_F(Sound, AClipGoneAfterTheBuildIsOneErrorToldWithHowOftenItCame) {
    ReplaceResource("Assets/Asset/GameComn/Audio/gun_shoot.ogg", std::nullopt);
    Restart();
    SoundManager& sound = *SoundManager::Instance();
    for (int shot = 0; shot < 3; ++shot) sound.PlayGunShootClip();
    sound.PlayHeartBeatClip();
    EXPECT_TRUE(WaitUntil([&] { return sound.PlayingCount(HeartBeat) == 1; }));
    const std::string fault =
        "sounds/gun_shoot.sound: no sound gun_shoot (Assets/Asset/GameComn/Audio/gun_shoot.ogg), the Path of the row "
        "with Id 1005 of tables/Sound.csv, which a gun makes as it fires";
    EXPECT_THAT(TakeErrors(), ElementsAre(fault));
    engine::Faults::EndOfStretch();
    EXPECT_TRUE(Logged(fault + " (3 times in all)"));
}

class Pools : public GameTest {
protected:
    static constexpr const char* Missing = "Assets/Asset/GameComn/Prefab/Nothing.prefab";

    void SetUp() override {
        // One group of the shipped file, and a copy of it with an asset that does not exist.
        const std::string key = "config/LightObjectPoolConfig.json";
        const auto shipped = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
        auto config = nlohmann::ordered_json::parse(Files::Read(shipped / key));
        auto& groups = config["preloadConfigs"];
        auto broken = groups[1];
        real = broken["poolSets"][0]["assetPath"];
        broken["name"] = "Broken";
        broken["poolSets"] = {broken["poolSets"][0], {{"assetPath", Missing}, {"poolMode", "SetActive"}}};
        groups.push_back(broken);
        ReplaceResource(key, config.dump(2));
        Restart();
    }

    std::string real;
};

TEST_F(Pools, ABatchWithAFailedAssetReportsItAndStillEnds) {
    std::vector<std::string> loaded;
    int finished = 0;
    LightObjectPool& pools = LightObjectPool::Instance();
    pools.Preload({WholeRun(), [&](const std::any& data) { finished += std::any_cast<int>(data); }},
                  {WholeRun(), [&](int, const std::string&, const std::string& path) { loaded.push_back(path); }}, 1,
                  {"Broken"});
    ASSERT_TRUE(WaitUntil([&] { return finished > 0; }));
    Wait(1);
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(loaded, ElementsAre(real));
    EXPECT_THAT(TakeErrors(),
                Contains(AllOf(HasSubstr("LoadAssetFailed:path="), HasSubstr(Missing), HasSubstr("\terror="))));
    EXPECT_TRUE(pools.ContainPool(real));
    EXPECT_FALSE(pools.ContainPool(Missing));
}

}  // namespace
}  // namespace game
