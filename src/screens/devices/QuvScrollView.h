#pragma once

#include "core/Prelude.h"

namespace game {

// Makes a vertical list as high as its first few rows; any more are scrolled to.
class QuvScrollView : public Component {
public:
    void InitHeight();

    int maxCount = 4;
};

}  // namespace game
