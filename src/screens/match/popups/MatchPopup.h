#pragma once

#include "core/ui/UIManager.h"
#include "core/ui/UIPanelBase.h"

namespace game {

// A popup that belongs to one match: it closes at game over, and is discarded when its template arrives after that.
class MatchPopup : public UIPanelBase {
public:
    virtual void Hide() = 0;

    void OnHide() override;
    void HideAnim(Callback<> onComplete) override;

protected:
    // Shows the popup from its `Path`, and fills it with `setData`.
    template <class Popup>
    static void Open(bool animated, std::function<void(Popup&)> setData) {
        const auto onShow = [match = CurrentMatch(), setData](Popup& popup) {
            if (popup.JoinMatch(match)) setData(popup);
            return 0.0f;
        };
        UIManager::Instance()->ShowView<Popup>(onShow, animated, Popup::Path);
    }

    // At game over.
    virtual void CheckHide() { Hide(); }

private:
    static Owner CurrentMatch();
    void InitRegist();
    bool JoinMatch(const Owner& match);

    bool discarded = false;
};

}  // namespace game
