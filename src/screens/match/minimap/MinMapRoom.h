#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
}

namespace game {

// A room on the minimap. It shows a skull while its door has no health, and for good once the room is destroyed.
class MinMapRoom : public Component {
public:
    // Takes its picture and size from the Room table.
    void SetRoomNum(int roomNum);
    int GetRoomNum() const { return m_roomNumber; }
    // With the door's health, from 0 to 1.
    void UpdateBlood(float progress);
    void ShowDeathSymbol();

    Handle<Image> m_roomBg;
    Handle<Image> skullImage;

private:
    int m_roomNumber = 0;
    bool destroyed = false;
};

}  // namespace game
