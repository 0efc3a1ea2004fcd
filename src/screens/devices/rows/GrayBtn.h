#pragma once

#include "core/Prelude.h"

namespace engine {
class Image;
struct Material;
}  // namespace engine

namespace game {

// Greys the image on its object. That is only a look: the button still takes presses.
class GrayBtn : public Component {
public:
    void SetGray(bool gray);

protected:
    void OnCreate() override;

private:
    Handle<Image> _adBtnBg;
    Asset<Material> grayMaterial;
    bool wantsGray = false;
};

}  // namespace game
