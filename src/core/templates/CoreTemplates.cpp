/*
 * Registers, during static initialisation, the functions that build the restart cover and the log
 * console under the paths of their classes.
 */
#include "core/debug/LogConsole.h"
#include "core/startup/RestartCover.h"
#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/UiBuilder.h"

namespace game {
namespace {

const TermAsk Restarting{"Common/loading", 0, "the cover shows while the game starts again", {}, "text/menus.csv"};

void BuildRestartCover(UiBuilder root) {
    root.Add<RestartCover>();
    root.Solid("Bg", colors::Ground).Blocking();
    root.Label("Text", Font::Title).Term(Restarting);
}

void BuildLogConsole(UiBuilder root) {
    // Leaves 10000 above UI_HUD_START, which is 500 screens at a UI_ORDER_INC of 20.
    constexpr int AboveAllScreens = 30000;
    root.Add<Canvas>(AboveAllScreens);
    const auto plate = root.Plate("Plate", Skin::Dark).Size(1040, 520).Bottom(0, 280).PassThrough();
    // The label sits inside the plate, so the plate has to be built first.
    root.Add<LogConsole>().text = plate.Label("Text", Font::Small).Wrap().Align(TextAlign::Left).Fill(24);
}

const RegisterTemplates templates{{RestartCover::Path, BuildRestartCover}, {LogConsole::Path, BuildLogConsole}};

}  // namespace
}  // namespace game
