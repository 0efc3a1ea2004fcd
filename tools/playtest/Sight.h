#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"

// What is on the screen, by the names that Driver describes.
namespace playtest {

using namespace game;

// The active objects of that name, front first.
std::vector<Handle<SceneObject>> FindAll(const std::string& name);
// One of them is there and not fading in or out.
bool IsShown(const std::string& name);
// Where a tap reaches the frontmost of them that is not covered.
std::optional<Vec2> TapPointOf(const std::string& name);
// What the first label at or below the frontmost of them says.
std::optional<std::string> TextOf(const std::string& name);
// The classes of the screens that are up, back to front.
std::vector<std::string> ScreensShown();

}  // namespace playtest
