#pragma once

#include "core/Prelude.h"

namespace engine {
class LayoutElement;
class LayoutGroup;
class ScrollView;
}  // namespace engine

namespace game {

// Makes a vertical list as high as its first few rows; any more are scrolled to.
class QuvScrollView : public Component {
public:
    void InitHeight();

    int maxCount = 4;

private:
    void OnCreate() override;

    Handle<ScrollView> _uiScrollRect;
    Handle<LayoutGroup> _verticalLayoutGroup;  // Of the list's content.
    Handle<LayoutElement> _layoutElement;
};

}  // namespace game
