/*
 * Both setters end in SetValue, which clamps the value and passes its share of the maximum to the
 * image.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/ui/widgets/Image.h"

namespace engine {

void Slider::SetValue(float newValue) {
    value = std::clamp(newValue, 0.0f, maxValue);
    // 5 of 20 fills 0.25; a maximum of 0 shows an empty image instead of dividing by zero.
    if (fill) fill->fillAmount = maxValue > 0 ? value / maxValue : 0;
}

void Slider::SetMaxValue(float newMax) {
    maxValue = std::max(newMax, 0.0f);
    SetValue(value);
}

}  // namespace engine
