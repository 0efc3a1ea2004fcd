#pragma once

#include "screens/devices/rows/GrayBtn.h"

namespace game {

// A button that offers a video. While none is ready it is grey, and for some seconds it keeps looking for one.
class AdBtn : public GrayBtn {
public:
    void CheckVideoAvailable();
    // Grey whatever the videos, while there is nothing left to offer for them.
    void SetUsedUp(bool usedUp);

private:
    void OnStart() override;

    int _adRetryCount = 0;
    bool _usedUp = false;
};

}  // namespace game
