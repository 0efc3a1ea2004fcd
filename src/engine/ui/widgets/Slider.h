#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Image;

// Shows a value from 0 to a maximum as the fill of an image.
class Slider final : public Widget {
public:
    Handle<Image> fill;

    float Value() const { return value; }
    float MaxValue() const { return maxValue; }
    // The value is kept within the range.
    void SetValue(float newValue);
    void SetMaxValue(float newMax);

private:
    void OnCreate() override { SetValue(value); }

    float value = 0;
    float maxValue = 1;
};

}  // namespace engine
