#pragma once

#include "screens/devices/rows/GrayBtn.h"

namespace game {

// A button that offers a video. While none is ready it is grey, and for some seconds it keeps looking for one.
class AdBtn : public GrayBtn {
public:
    void CheckVideoAvailable();

private:
    void OnStart() override;

    int _adRetryCount = 0;
};

}  // namespace game
