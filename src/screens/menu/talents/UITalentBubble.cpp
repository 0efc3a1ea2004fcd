/*
 * Shows a talent in a bubble at its icon and carries out its purchase. Show passes its arguments
 * to SetData, which fills the bubble and ties the button to Buy. Buy checks the offer and the
 * gems, reports the cost to the server and returns, and the bubble closes at once. The answer
 * later runs Grant, if it accepts, and then the caller's callback; the shared pending flag spans
 * that gap.
 */
#include "screens/menu/talents/UITalentBubble.h"

#include "core/sound/SoundManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "data/profile/TalentInfoManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "net/store/MyStoreManager.h"
#include "screens/menu/dialogs/UIGemNotEnough.h"

namespace game {
namespace {

// From the tip of the bubble's tail to its middle.
constexpr float TailOffset = 122;

// The tower kinds that the talent tree strengthens, each once.
std::vector<Ask::Fill> TalentTowers() {
    std::vector<int> codes;
    for (const TalentItemData& row : DataManager::Instance().GetAllTalentInfo()) {
        // The left talent is wrapped so that both sides have one type; the right one may be empty.
        // Rows with the towers 3 and none, then 3 and 5, give the codes 3 and 5.
        for (const auto& talent : {std::optional(row.TalentLeft), row.TalentRight}) {
            if (talent && std::ranges::find(codes, talent->BuildingId) == codes.end())
                codes.push_back(talent->BuildingId);
        }
    }
    return FillsOf(codes);
}

const TermAsk TowerName{"Device/{0}/Name",
                        0,
                        "heads a talent's bubble, naming the tower it strengthens",
                        {"the BuildingId of each talent in Talent.csv", TalentTowers}};

// In the order of TalentAttributeType.
constexpr std::array AttributeNames{"gun_harm", "door_blood", "door_harm", "door_repair", "mining_income"};
const TermAsk Attribute{"Talent/{0}",
                        1,
                        "says what a talent adds, in its bubble",
                        {"the attributes that talents raise", [] { return FillsOf(AttributeNames); }}};

// Outlives the bubble, which closes before the server answers.
struct Purchase {
    bool pending = false;
};

// The two sides advance independently: if the last talent bought on a side has NextId 5, talent 5
// alone is on offer there, given the player's level. With nothing bought on a side, its first
// talent is.
bool IsOnOffer(const TalentInfo& talent, BobbleType side) {
    if (PlayerInfoManager::Instance().Player().playerLevel < talent.LevelId) return false;
    const TalentInfoManager& bought = TalentInfoManager::Instance();
    const DataManager& tables = DataManager::Instance();
    const bool isHigh = side == BobbleType::Right;
    if (const auto last = isHigh ? bought.GetLastHighTalentInfo() : bought.GetLastNormalTalentInfo()) {
        return talent.Id == last->NextId;
    }
    return talent.Id == (isHigh ? tables.GetFirstHighTalent().value().Id : tables.GetNormalTalentFLId().first);
}

// UpdateGem takes a change, not a new total, so the price goes in negated.
void Grant(const TalentInfo& talent, BobbleType side) {
    PlayerInfoManager::Instance().UpdateGem(-talent.Price);
    TalentInfoManager& bought = TalentInfoManager::Instance();
    side == BobbleType::Right ? bought.UnLockHighTalent(talent) : bought.UnLockNormalTalent(talent);
    SoundManager::Instance()->PlayUpgradeTalentSound();
}

void Buy(const TalentInfo& talent, BobbleType side, const Callback<>& callBack) {
    // A bubble opened while the last purchase was pending may offer what has been bought since.
    if (Service<Purchase>().pending || !IsOnOffer(talent, side)) return;
    if (!PlayerInfoManager::Instance().GemIsEnough(talent.Price)) return UIGemNotEnough::Show();
    // Set before the report goes out. Were it set afterwards, an answer given during the call
    // would clear the flag too early and leave it stuck at true.
    Service<Purchase>().pending = true;
    // Talent, side and callback are copied in, as the bubble is closed by the time this runs. A
    // refusal takes no gems but still clears the flag and runs the callback. Grant comes first so
    // that the refreshed rows see the new talent.
    const auto onAnswer = [=](bool accepted) {
        Service<Purchase>().pending = false;
        if (accepted) Grant(talent, side);
        callBack();
    };
    MyStoreManager::Instance().RecordGem(MyStoreManager::PayAction::Talent, std::to_string(talent.Id), -talent.Price,
                                         {WholeRun(), onAnswer});
}

void LogTalent(const TalentInfo& talent) {
    Log::Info(fmt::format(
        R"({{"Id":{},"NextId":{},"LevelId":{},"BuildingId":{},"Price":{},"Attribute":{},"AttributeType":{}}})",
        talent.Id, talent.NextId, talent.LevelId, talent.BuildingId, talent.Price, talent.Attribute,
        static_cast<int>(talent.AttributeType)));
}

}  // namespace

void UITalentBubble::Show(const TalentInfo& talent, Vec2 position, BobbleType bobbleType, Callback<> callBack) {
    UIManager::Instance()->ShowView<UITalentBubble>(
        [=](UITalentBubble& bubble) { return bubble.SetData(talent, position, bobbleType, callBack); }, true);
}

void UITalentBubble::Hide() {
    UIManager::Instance()->HideView<UITalentBubble>();
}

float UITalentBubble::SetData(const TalentInfo& talent, Vec2 position, BobbleType bobbleType, Callback<> callBack) {
    LogTalent(talent);
    ClickListener::Get(uiBg).onClick = {this, Hide};
    // Buy does not wait for the server, so Hide follows at once, even if nothing was bought or the
    // dialog of too few gems came up.
    ClickListener::Get(uiBtn).onClick = {this, [=] {
                                             Buy(talent, bobbleType, callBack);
                                             Hide();
                                         }};
    uiTitle->SetTerm(TowerName(talent.BuildingId));
    uiDesc->SetText(GetAttributeDesc(talent));
    uiPrice->SetText(std::to_string(talent.Price));
    uiBtn->SetActive(IsOnOffer(talent, bobbleType));

    uiBobbleBg->sprite = uiBobbleBgArr[static_cast<int>(bobbleType)];
    SceneObject& bubble = uiBobbleBg->Object();
    // The body moves sideways from uiParent, which is put at the given position: to x 122 for a
    // left talent, to -122 for a right one. This keeps the tip of the tail at that position. The
    // height set by the template stays.
    bubble.SetLocalPosition({bobbleType == BobbleType::Right ? -TailOffset : TailOffset, bubble.LocalPosition().y});
    uiParent->SetPosition(position);
    return 0;
}

std::string UITalentBubble::GetAttributeDesc(const TalentInfo& talent) {
    // A negative type turns into a huge unsigned number, so one test catches both ends and gives
    // an empty text. Type 1 with Attribute 5 gives the term Talent/door_blood with +5% filled in.
    const auto type = static_cast<std::size_t>(talent.AttributeType);
    if (type >= AttributeNames.size()) return "";
    return Localization::Format(Attribute(AttributeNames[type]),

                                fmt::format("<color=#C6494E><size=66>+{}%</size></color>", talent.Attribute));
}

}  // namespace game
