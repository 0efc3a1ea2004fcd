/*
 * Prepares a match and hands it over to `Brennock`. On every show `SetData` resets the buttons,
 * empties both panels and fills them again from the tables and a freshly drawn crew. The crew is
 * also stored in `Brennock`, so it has to be drawn before `GotoStart` asks for the match. From
 * there one of two callbacks either closes the screen or brings the start button back.
 */
#include "screens/matching/UIGameMatching.h"

#include "battle/match/Brennock.h"
#include "core/sound/SoundManager.h"
#include "core/ui/ClickListener.h"
#include "core/ui/UIManager.h"
#include "core/utils/ListEx.h"
#include "data/DataManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "engine/assets/Localization.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "screens/common/UIToast.h"
#include "screens/matching/MatchingItem.h"
#include "screens/matching/MonsterItem.h"
#include "screens/menu/UIMain.h"

namespace game {
namespace {

constexpr int RobotCount = 5;
constexpr int FirstRobotId = 10;

const TermAsk MapFailed{"Matching/map_failed", 0, "the matching screen shows when the match cannot start"};

// The user's own name is one of them, and each robot takes another.
const RowAsk Nicknames{
    "{0}",
    "tables/Nickname.csv",
    "it has fewer than {0} rows",
    "names the user and each robot of a match, one row each",
    [](const std::string& rows) { return DataManager::Instance().GetNicknameCount() >= std::stoi(rows); },
    {"the user and the robots of a match", [] { return FillsOf(std::array{RobotCount + 1}); }}};

}  // namespace

void UIGameMatching::Show(int mapId) {
    UIManager::Instance()->ShowView<UIGameMatching>([mapId](UIGameMatching& screen) { return screen.SetData(mapId); },
                                                    false);
}

void UIGameMatching::Hide() {
    UIManager::Instance()->HideView<UIGameMatching>();
}

float UIGameMatching::SetData(int mapId) {
    SoundManager::Instance()->StopBGM();
    _mapId = mapId;
    // A successful load closes the screen with the loading sign still on, so it is reset here.
    ShowLoading(false);
    ClickListener::Get(uiBack).onClick = {this, [] {
                                              SoundManager::Instance()->PlayUIMainBgm();
                                              Hide();
                                          }};
    ClickListener::Get(uiStart).onClick = {this, &UIGameMatching::GotoStart};
    // `OnHide` clears the entries too; this covers a screen shown again without having been
    // hidden, which would otherwise list everything twice.
    ClearEntries();
    InitMonsters();
    InitPlays();
    return 0;
}

void UIGameMatching::OnHide() {
    UIPanelBase::OnHide();
    ClearEntries();
}

void UIGameMatching::ClearEntries() {
    for (const Handle<SceneObject>& panel : {uiPlayerPanel, uiMonsterPanel}) {
        for (const Handle<SceneObject>& entry : panel->Children()) entry->Destroy();
    }
}

void UIGameMatching::ShowLoading(bool loading) {
    uiLoading->SetActive(loading);
    uiStart->SetActive(!loading);
}

void UIGameMatching::InitMonsters() {
    const DataManager& tables = DataManager::Instance();
    // A map without a list simply has no new monsters.
    const std::vector<int> newIds = tables.GetNewMonsterIdList(_mapId).value_or(std::vector<int>());
    std::optional<int> lastId;
    for (const LevelEnemy::Row* row : tables.GetLevelEnemy(_mapId)) {
        // Stores the current id and compares the one before it, so only repeats in a row are
        // dropped: 201, 201, 101, 201 gives three entries, 201, 101 and 201.
        if (std::exchange(lastId, row->EnemyId) == row->EnemyId) continue;
        const bool isNew = std::ranges::count(newIds, row->EnemyId) > 0;
        Scene::Copy(*monsterItem, uiMonsterPanel).Get<MonsterItem>()->SetMonsterId(row->EnemyId, isNew);
    }
    // A long line-up shrinks to fit its plate.
    const LayoutGroup& lineUp = *uiMonsterPanel->Get<LayoutGroup>();
    // The maximum keeps a short line-up at scale 1 instead of enlarging it. With a width of 950, a
    // preferred length of 1200 gives a scale of about 0.79, and one of 600 gives 1.
    uiMonsterPanel->SetLocalScale(lineUp.GetRect().Width() /
                                  std::max(lineUp.PreferredLength(0), lineUp.GetRect().Width()));
}

void UIGameMatching::InitPlays() {
    InitPlayerData();
    for (const PlayerInfo& player : _playerInfos) {
        Scene::Copy(*item, uiPlayerPanel).Get<MatchingItem>()->SetPlayerInfo(player);
    }
    RebuildLayout(*uiPlayerPanel);
}

void UIGameMatching::InitPlayerData() {
    const DataManager& tables = DataManager::Instance();
    const PlayerInfo& user = PlayerInfoManager::Instance().Player();
    const std::vector<std::string> names = tables.GetRandomNicknameList(RobotCount, user.NickName);
    std::vector<int> roles = tables.GetCharacterIdList();
    // Without the user's role in the list, no robot can look like the user. Shuffling and then
    // taking from the front gives the robots different roles as long as the table lists each once.
    std::erase(roles, user.RoleId);
    ListEx::Shuffle(roles);

    // Too few names is a fault of the table, and makes a smaller crew.
    if (std::ssize(names) < RobotCount) ReportMissing(Nicknames(RobotCount + 1));
    // Assigning rather than appending drops the crew of an earlier show, and puts the user first.
    _playerInfos = {user};
    // The shorter list sets the size of the crew: five names and three roles make three robots,
    // with the ids 10, 11 and 12.
    for (int i = 0; i < std::ssize(names) && i < std::ssize(roles); ++i) {
        _playerInfos.push_back({.Id = FirstRobotId + i,
                                .NickName = names[i],
                                .RoleId = roles[i],
                                .PlayerType = PlayerType::GameAI,
                                .Sex = tables.GetCharacterById(roles[i])->Sex});
    }
    Brennock::Instance()->playersInThisRound = _playerInfos;
}

void UIGameMatching::GotoStart() {
    const Handle<Brennock> match = Brennock::Instance();
    // An owner means that a match already stands, so another tap must not start a second one.
    if (match->MatchOwner()) return;
    ShowLoading(true);
    // Opening the match screen is left to this callback, which does it last, once the menu and
    // this screen are hidden.
    const auto onLoad = [](Callback<> openMatchScreen) {
        UIMain::Hide();
        Hide();
        openMatchScreen();
    };
    // The log has said what went wrong; the player learns that the match cannot start, and may try again or go back.
    const auto onFailed = [this] {
        ShowLoading(false);
        UIToast::Show(Localization::Get(MapFailed));
    };
    match->StartBrennock(_mapId, {this, onLoad}, {this, onFailed});
}

}  // namespace game
