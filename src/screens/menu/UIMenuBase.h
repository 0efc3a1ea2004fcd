#pragma once

#include "core/Prelude.h"

namespace game {

// Base of the main menu's pages: tells a page when it comes into view and when it leaves.
class UIMenuBase : public Component {
public:
    void SetUserVisibleHint(bool isVisibleToUser) {
        if (std::exchange(_isVisibleToUser, isVisibleToUser) == isVisibleToUser) return;
        isVisibleToUser ? Visible() : InVisible();
    }

protected:
    virtual void Visible() {}
    virtual void InVisible() {}

private:
    bool _isVisibleToUser = false;
};

}  // namespace game
