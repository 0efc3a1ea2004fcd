#include <gmock/gmock.h>

#include "core/assets/AssetManager.h"
#include "core/pools/LightObjectPool.h"
#include "engine/assets/Template.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

constexpr const char* Soldier = "Assets/Asset/GameComn/Prefab/Zombie_201.prefab";

class LightPools : public GameTest {
protected:
    Asset<Template> LoadTemplate(const std::string& path) {
        Asset<Template> loaded;
        AssetManager::LoadAsset<Template>(path, {WholeRun(), [&](Asset<Template> asset) { loaded = asset; }});
        EXPECT_TRUE(WaitUntil([&] { return loaded != nullptr; }));
        return loaded;
    }
};

TEST_F(LightPools, BatchesTakeAnIdEachAndFinishInTheCallWhenNothingIsLeftToLoad) {
    LightObjectPool& pools = LightObjectPool::Instance();
    EXPECT_EQ(pools.GetPreloadTaskAssetCount(-1), 0);
    int finished = 0;
    const LightObjectPool::OnFinish count{WholeRun(), [&](const std::any&) { ++finished; }};
    const int empty = pools.Preload(count, {}, {});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pools.PreloadBySpace("Nowhere", count), empty + 1);
    EXPECT_EQ(finished, 2);

    const int battle = pools.PreloadBySpace("Battle_Effect", count);
    EXPECT_GT(pools.GetPreloadTaskAssetCount(battle), 0);
    ASSERT_TRUE(WaitUntil([&] { return finished == 3; }));
    EXPECT_EQ(pools.GetPreloadTaskAssetCount(battle), 0);
    EXPECT_TRUE(pools.ContainPool(Soldier));

    // Everything is pooled already: each pool is reported and the batch ends before the call returns.
    std::vector<std::string> reported;
    const int again = pools.PreloadBySpace(
        "Battle_Effect", count,
        {WholeRun(), [&](int, const std::string&, const std::string& path) { reported.push_back(path); }}, {});
    EXPECT_EQ(finished, 4);
    EXPECT_THAT(reported, testing::Contains(Soldier));
    EXPECT_EQ(pools.GetPreloadTaskAssetCount(again), 0);

    pools.ReleasePreloadBySpace("Battle_Effect");
    EXPECT_FALSE(pools.ApplyAsset(Soldier));
}

TEST_F(LightPools, ObjectsAreMadeAheadGoBackOnceAndByThemselves) {
    LightObjectPool& pools = LightObjectPool::Instance();
    const std::string id = "TestPool";
    pools.CreateObjectPool(id, LoadTemplate(Soldier), LightObjectPoolMode::SetActive, 3);
    // Asked for one before its first tick: it makes only two more ahead.
    const Handle<SceneObject> first = pools.ApplyAsset(id);
    ASSERT_TRUE(first);
    Step(10);
    EXPECT_EQ(pools.GetPool(id)->Cache().size(), 2u);

    // Given back twice in one frame, it is pooled once.
    EXPECT_TRUE(pools.RecyleAsset(first));
    EXPECT_TRUE(pools.RecyleAsset(first));
    EXPECT_FALSE(first->IsActiveSelf());
    Step();
    EXPECT_EQ(pools.GetPool(id)->Cache().size(), 3u);

    // With a duration it goes back by itself; without one it stays out.
    const Handle<SceneObject> timed = pools.ApplyAsset(id, 0.5f);
    const Handle<SceneObject> kept = pools.ApplyAsset(id, 0);
    Wait(0.4f);
    EXPECT_TRUE(timed->IsActiveSelf());
    Wait(0.2f);
    EXPECT_FALSE(timed->IsActiveSelf());
    EXPECT_EQ(pools.GetPool(id)->Cache().size(), 2u);
    EXPECT_TRUE(kept->IsActiveSelf());

    // Once the pool is gone nothing comes out, and what was out is destroyed when it is given back.
    pools.DisposeObjectPool(id);
    EXPECT_FALSE(pools.ApplyAsset(id));
    EXPECT_FALSE(pools.RecyleAsset(kept));
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace game
