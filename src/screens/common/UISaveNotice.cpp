#include "screens/common/UISaveNotice.h"

#include "core/ui/UIManager.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"

namespace game {
namespace {

// Long enough to read a folder's name.
constexpr double ShowSeconds = 7;

}  // namespace

void UISaveNotice::Show(const std::string& text) {
    UIManager::Instance()->ShowView<UISaveNotice>([text](UISaveNotice& notice) { return notice.SetData(text); },
                                                  true, Path);
}

void UISaveNotice::Hide() {
    UIManager::Instance()->HideView<UISaveNotice>();
}

float UISaveNotice::SetData(const std::string& text) {
    OnQuietClick(*uiBg, {this, &UISaveNotice::Hide});
    startTime = Time::RealSinceStart();
    uiText->SetText(text);
    return 0;
}

void UISaveNotice::OnUpdate() {
    if (isShowing && Time::RealSinceStart() - startTime > ShowSeconds) Hide();
}

}  // namespace game
