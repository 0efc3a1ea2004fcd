/*
 * Draws one room's marker from its table row and switches its skull on and off. SetRoomNum has to
 * come first, since it sets the number the room is found by and clears the destroyed state.
 */
#include "screens/match/minimap/MinMapRoom.h"

#include "battle/match/Brennock.h"
#include "core/assets/ImageAssetExtension.h"
#include "data/DataManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Image.h"

namespace game {

void MinMapRoom::SetRoomNum(int roomNum) {
    m_roomNumber = roomNum;
    destroyed = false;
    skullImage->SetEnabled(false);

    const int mapId = Brennock::Instance()->curMapID;
    const Room::Row* row = DataManager::Instance().GetRoomData(mapId, roomNum);
    if (!row) {
        return Log::Error(fmt::format("{}: there is no row with LevelId {} and RoomId {}, a room of the map",
                                      Assets::Path("tables/Room.csv").string(), mapId, roomNum));
    }
    // The table holds thousandths: a WidthRadio of 500 gives 0.5, so a sprite 200 wide is drawn
    // 100 wide.
    const Vec2 share = Vec2{row->WidthRadio, row->HeightRadio} / 1000.0f;
    const auto resize = [this, share](Asset<Sprite> sprite) {
        if (sprite) m_roomBg->GetRect().SetSize(sprite->size * share);
    };
    ImageAssetExtension::LoadRowSprite(m_roomBg, row->RoomPath, {this, resize});
}

void MinMapRoom::UpdateBlood(float progress) {
    // Once destroyed is set, a later report of a healthy door can't hide the skull.
    skullImage->SetEnabled(destroyed || progress <= 0);
    if (progress > 0) m_roomBg->material = nullptr;
}

void MinMapRoom::ShowDeathSymbol() {
    destroyed = true;
    skullImage->SetEnabled(true);
}

}  // namespace game
