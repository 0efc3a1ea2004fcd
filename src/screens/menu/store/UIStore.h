#pragma once

#include "screens/menu/UIMenuBase.h"

namespace engine {
class Text;
}

namespace game {

// The store page: a few videos a day, each worth some gems once the server has accepted its report.
class UIStore : public UIMenuBase {
public:
    static constexpr int GemsPerVideo = 5;

    void Init(Callback<> onFinished = {});
    void InitAdCount();
    void ShowAd();
    void RecordGems(int count);

    Handle<SceneObject> btnAd;
    Handle<Text> adCount;

private:
    void Visible() override;
    void InVisible() override { Log::Info("UIStore InVisible"); }
    void OnVideoClosed(bool rewarded);

    int _adCount = 0;
};

}  // namespace game
