/*
 * While the field is focused, OnUpdate applies the keys to `text`; OnLateUpdate then brings label,
 * placeholder and caret in line with it, focused or not. Code that sets `text` directly therefore
 * sees it shown without a further call, but onEdited reports only typing.
 */
#include "engine/ui/widgets/TextField.h"

#include "engine/base/Service.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/widgets/Text.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;

void DropLastCharacter(std::string& utf8) {
    // In UTF-8, the bytes after a character's first have the form 10xxxxxx. For a two-byte
    // character the loop drops the second byte and the line after it the first.
    const auto continues = [](char byte) { return (byte & 0xc0) == 0x80; };
    while (!utf8.empty() && continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void TextField::OnUpdate() {
    if (!focused) return;
    const Input& input = Service<Input>();
    const std::string before = text;
    if (input.KeyPressed("Backspace")) DropLastCharacter(text);
    text += input.TypedText();

    const auto& touch = input.FirstTouch();
    const bool pressedElsewhere = touch && touch->phase == TouchPhase::Began && !GetRect().Contains(touch->position);
    // Tested after the typing, so what was typed in the frame that ends the focus is kept and
    // reported.
    if (pressedElsewhere || input.KeyPressed("Return") || input.KeyPressed("Escape")) focused = false;
    if (text != before) onEdited(text);
}

void TextField::OnLateUpdate() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !focused);
    if (!caret) return;
    caret->Object().SetActive(focused && std::fmod(Time::Now(TimeMode::Unscaled), BlinkSeconds) < BlinkSeconds / 2);
    // Uses the layout of the text set above, so the caret does not lag behind the typing.
    caret->SetAnchoredPosition({label->Arranged().Size().x + caret->Width(), 0});
}

}  // namespace engine
