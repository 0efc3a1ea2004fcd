#pragma once

#include "core/Prelude.h"
#include "engine/ui/kit/UiBuilder.h"

// What the templates of the menus share.
namespace game::MenuKit {

// The patterned wall behind a whole screen; it blocks what lies beneath. Returns the pattern.
UiBuilder Backdrop(UiBuilder root);
// Large lettering that runs from gold up to white.
UiBuilder GoldLabel(UiBuilder parent, std::string name, Font font);
// A wheel that turns for as long as it is shown.
UiBuilder Spinner(UiBuilder parent);
// Slowly turning beams of light.
UiBuilder Rays(UiBuilder parent, Color color);
// A sunken plate with an icon and, beside it, the label that it returns.
UiBuilder Reward(UiBuilder plate, const std::string& icon);
// The large button that starts a match.
UiBuilder StartButton(UiBuilder parent, const Asked<TermAsk>& term);

}  // namespace game::MenuKit

namespace game {

// The pages of the main menu; each makes `page` one.
void BuildStorePage(UiBuilder page);
void BuildMapPage(UiBuilder page);
void BuildTalentPage(UiBuilder page);

}  // namespace game
