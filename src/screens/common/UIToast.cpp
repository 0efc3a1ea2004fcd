/*
 * Puts a text into the toast view, and takes the view away again on a tap or once the frame update
 * sees that more than 1.5 seconds of real time have gone by.
 */
#include "screens/common/UIToast.h"

#include "core/ui/UIManager.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"

namespace game {
namespace {

constexpr double ShowSeconds = 1.5;

}  // namespace

void UIToast::Show(const std::string& tips) {
    UIManager::Instance()->ShowView<UIToast>([tips](UIToast& toast) { return toast.SetData(tips); }, true, Path);
}

void UIToast::Hide() {
    UIManager::Instance()->HideView<UIToast>();
}

float UIToast::SetData(const std::string& tips) {
    OnQuietClick(*uiBg, {this, &UIToast::Hide});
    // Starts the time anew with the text, so a text set over an earlier one gets its full time.
    startTime = Time::RealSinceStart();
    uiTips->SetText(tips);
    return 0;
}

void UIToast::OnUpdate() {
    if (isShowing && Time::RealSinceStart() - startTime > ShowSeconds) Hide();
}

}  // namespace game
