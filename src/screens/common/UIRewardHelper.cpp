/*
 * Shows a reward as pooled icons that scatter round a start and fly to a target. Each
 * ShowRewardEffects call makes a Flight, whose one tween sequence holds the moves of all its
 * icons; EndWith then hangs the closing callback on that sequence. Each icon goes back to the pool
 * when its own flight ends. Sequences that are not `multiple` are also kept in a shared map by
 * icon, so that a new one can finish the one before it.
 */
#include "screens/common/UIRewardHelper.h"

#include <map>

#include "core/pools/LightObjectPool.h"
#include "core/ui/UIManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace game {
namespace {

constexpr float ScatterShare = 0.2f;  // Of the canvas's width.
// Seconds, as are the flight times below; animScale multiplies both.
constexpr float ShortestScatter = 0.4f, LongestScatter = 0.6f;
constexpr float ShortestFlight = 0.8f, LongestFlight = 1.2f;

struct RunningFlights {
    std::map<std::string, TweenSequence> playingSeq;
};

// One burst of icons on its way to a target.
class Flight {
public:
    Flight(std::string icon, Handle<Rect> start, Handle<Rect> target, float animScale, bool multiple)
        : icon(std::move(icon)), start(start), target(target), animScale(animScale) {
        auto& playingSeq = Service<RunningFlights>().playingSeq;
        if (!multiple) {
            // The entry is taken out of the map before Complete, because the sequence's closing
            // callback erases the same key and would otherwise destroy the sequence in use. The
            // parameter `icon` has been moved from by now, hence this->icon.
            if (const auto running = playingSeq.extract(this->icon)) running.mapped().Complete();
        }
        sequence = TweenSequence(target);
        sequence.Unscaled();
        if (!multiple) playingSeq[this->icon] = sequence;
    }

    // Lying on the start; null when the icon has no pool.
    Handle<Rect> TakeIcon() const {
        // Icons become siblings of the start, or its children when it has no parent.
        const Handle<SceneObject> beside = start->Object().Parent();
        const Handle<SceneObject> object =
            LightObjectPool::Instance().ApplyAsset(icon, -1, beside ? *beside : start->Object());
        if (!object) return nullptr;
        object->SetPosition(start->Position());
        return Rect::Of(*object);
    }

    static Vec2 Scattered(const Rect& from) {
        // The square root spreads the icons evenly over the disc; a plain draw would crowd them in
        // the middle. On a canvas 1000 wide the radius is at most 200, and a draw of 0.25 gives
        // 100: half the radius, a quarter of the area.
        const float radius = ScatterShare * UIRewardHelper::GetCanvasSize().x * std::sqrt(Random::Cosmetic(0, 1));
        return from.Object().LocalPosition() + Rotated({radius, 0}, Random::Cosmetic(0, 360));
    }

    void SendHome(Handle<SceneObject> object, float time) const {
        const float seconds = Random::Cosmetic(ShortestFlight, LongestFlight) * animScale;
        // The target's position is read now, so the icon does not follow a target that moves
        // later.
        const Tween move = Tweens::Move(object, target->Position(), seconds).Eased(Easing::InOutSine);
        sequence.Insert(time, move.OnComplete({object, [object] { LightObjectPool::Instance().RecyleAsset(object); }}));
    }

    void EndWith(Callback<> effectFinish) const {
        // The icon's name is copied because the Flight is gone by the time this runs. The entry is
        // erased before effectFinish, so that a flight of the same icon started there keeps its
        // own entry.
        sequence.OnComplete({target, [icon = icon, effectFinish] {
                                 Service<RunningFlights>().playingSeq.erase(icon);
                                 effectFinish();
                             }});
    }

    TweenSequence sequence;

private:
    std::string icon;
    Handle<Rect> start, target;
    float animScale;
};

}  // namespace

// The unnamed parameter only selects the overload. Coin becomes
// "Assets/Asset/ComnRes/Prefab/UIReward_Coin.prefab"; a new kind needs an entry here too.
std::vector<EnumMember<UIRewardType>> MembersOf(UIRewardType) {
    const auto member = [](UIRewardType type, const std::string& name) -> EnumMember<UIRewardType> {
        return {type, name, {EnumExtentionAttribute{"Assets/Asset/ComnRes/Prefab/UIReward_" + name + ".prefab", ""}}};
    };
    return {member(UIRewardType::Coin, "Coin"), member(UIRewardType::Electricity, "Electricity"),
            member(UIRewardType::Gem, "Gem")};
}

Vec2 UIRewardHelper::GetCanvasSize() {
    return UIManager::Instance()->GetScreenSize();
}

void UIRewardHelper::ShowRewardEffects(const std::string& asset_path, Handle<Rect> start, Handle<Rect> target,
                                       int effectNum, Callback<> effectFinish, float animScale, bool multiple) {
    const Flight flight(asset_path, start, target, animScale, multiple);
    for (int i = 0; i < effectNum; ++i) {
        const Handle<Rect> icon = flight.TakeIcon();
        // Without a pool the remaining icons would fail as well. The flight still gets its closing
        // callback below.
        if (!icon) break;
        icon->Object().SetLocalScale(1);
        const float seconds = Random::Cosmetic(ShortestScatter, LongestScatter) * animScale;
        // All icons spring out at time 0, and each leaves as its own scatter ends: 0.5 seconds out
        // and 1 second of flight land it at 1.5. At an animScale of 1 the last lands within 1.8
        // seconds.
        flight.sequence.Insert(
            0, Tweens::LocalMove(icon->Object(), Flight::Scattered(*icon), seconds).Eased(Easing::OutSine));
        flight.SendHome(icon->Object(), seconds);
    }
    flight.EndWith(std::move(effectFinish));
}

void UIRewardHelper::ShowRewardEffects(const std::string& asset_path, Handle<Rect> start, Handle<Rect> target,
                                       float fadeShow, float showHeap, int effectNum, Callback<> effectFinish,
                                       float animScale) {
    const Flight flight(asset_path, start, target, animScale, false);
    for (int i = 0; i < effectNum; ++i) {
        const Handle<Rect> icon = flight.TakeIcon();
        if (!icon) break;
        if (fadeShow > 0) {
            Graphic& graphic = *icon->Object().Get<Graphic>();
            // Unseen until its turn to fade in; with a fadeShow of 0 this is skipped and the icon
            // shows at once.
            graphic.color.a = 0;
            flight.sequence.Insert(i * showHeap, Tweens::Fade(graphic, 1, fadeShow)).Eased(Easing::OutSine);
        }
        icon->Object().SetLocalPosition(Flight::Scattered(*icon));
        // With a fadeShow of 0.3 and a showHeap of 0.1, the third icon fades in from 0.2 and
        // leaves at 0.5. Here animScale stretches only the flight.
        flight.SendHome(icon->Object(), fadeShow + i * showHeap);
    }
    flight.EndWith(std::move(effectFinish));
}

}  // namespace game
