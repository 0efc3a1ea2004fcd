#pragma once

#include "core/ui/UIPanelBase.h"
#include "data/profile/PlayerInfo.h"

namespace game {

// Between the map page and a match: shows the map's monsters and the crew it has drawn, and has the match built.
// When that is loaded it closes, and the main menu with it.
class UIGameMatching : public UIPanelBase {
public:
    static void Show(int mapId);
    static void Hide();
    float SetData(int mapId);
    void OnHide() override;

    Handle<SceneObject> uiBack, uiStart, uiLoading;
    Handle<SceneObject> uiPlayerPanel, uiMonsterPanel;
    // What the entries are copied from.
    Handle<SceneObject> item, monsterItem;

private:
    void ClearEntries();
    void InitMonsters();
    void InitPlays();
    void InitPlayerData();
    void GotoStart();
    void ShowLoading(bool loading);

    std::vector<PlayerInfo> _playerInfos;
    int _mapId = 0;
};

}  // namespace game
