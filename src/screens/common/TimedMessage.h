#pragma once

#include <string>

#include "core/ui/UIManager.h"
#include "core/ui/UIPanelBase.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"

namespace game {

// A message over whatever is on screen, on a plate that a tap takes away; it goes by itself after Self::ShowSeconds
// of real time on screen, and a new one replaces it. Self gives its template's Path, the seconds and the Label it
// writes in, and may give Stand, which places the plate and says whether it is on screen yet.
template <class Self>
class TimedMessage : public UIPanelBase {
public:
    static void Show(const std::string& text) {
        UIManager::Instance()->ShowView<Self>([text](Self& message) { return message.SetData(text); }, true,
                                              Self::Path);
    }
    void Hide() { UIManager::Instance()->HideView<Self>(); }

    Handle<SceneObject> uiBg;

private:
    float SetData(const std::string& text) {
        OnQuietClick(*uiBg, {this, &TimedMessage::Hide});
        startTime = Time::RealSinceStart();
        static_cast<Self&>(*this).Label()->SetText(text);
        static_cast<Self&>(*this).Stand();
        return 0;
    }
    void OnUpdate() override {
        if (!isShowing) return;
        // Its seconds count from the moment it is seen.
        if (!static_cast<Self&>(*this).Stand()) {
            startTime = Time::RealSinceStart();
        } else if (Time::RealSinceStart() - startTime > Self::ShowSeconds) {
            Hide();
        }
    }

protected:
    // Where it was built.
    bool Stand() { return true; }

private:
    double startTime = 0;
};

}  // namespace game
