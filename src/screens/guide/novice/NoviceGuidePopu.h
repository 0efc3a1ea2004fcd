#pragma once

#include "screens/match/popups/MatchPopup.h"

namespace engine {
class Text;
}

namespace game {

// The guide's task card: one step's task at a time, with a button that stays red until that step is done and then
// pays its 5 coins and moves on to the next task. It lets the taps beside it through to the match.
class NoviceGuidePopu : public MatchPopup {
public:
    static constexpr const char* Path = "Assets/Asset/Level1/NoviceGuide/NoviceGuidePopu.prefab";
    static constexpr int StepReward = 5;

    // `pageView` gets the popup once it shows the task.
    static void ShowView(int step, bool complete, Callback<NoviceGuidePopu&> pageView);
    void SetData(int step, bool complete);
    void RefreshUI(bool complete);
    // The task it shows has been done.
    void CompleteTask();
    void HideView();
    void Hide() override { HideView(); }
    // The next task's card takes its place at once, so the old one does not fade out over it.
    void HideAnim(Callback<> onComplete) override { onComplete(); }

    Handle<Text> contentText;
    Handle<SceneObject> gainBtn;
    // Its style holds the outline as well.
    Handle<Text> btnText;
    Handle<Rect> btnRect;
    Handle<Rect> coinRect;
    bool hasComplete = false;
    bool clickable = false;  // Kept with the card; nothing reads it.
    int step = 0;  // whose task it shows

private:
    void GainReward();
    void ShowNextView();
};

}  // namespace game
