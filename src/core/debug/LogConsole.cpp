/*
 * Rereads the log file at a fixed interval and shows its tail. The timer is unscaled, so the view
 * doesn't depend on the speed of game time.
 */
#include "core/debug/LogConsole.h"

#include "core/utils/Tools.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "engine/ui/widgets/Text.h"

namespace game {
namespace {

constexpr std::ptrdiff_t ShownLines = 14;
constexpr float RefreshSeconds = 0.5f;

}  // namespace

void LogConsole::OnStart() {
    // The log quotes paths and replies as they came.
    text->style.rich = false;
    CallEvery(RefreshSeconds, {this, &LogConsole::Refresh}, TimeMode::Unscaled);
}

void LogConsole::Refresh() {
    const auto lines = Tools::Split(Files::Read(Application::DataFolder() / "brennock.log"), '\n');
    // The min keeps the start inside the list when the log has fewer than 14 lines.
    text->SetText(fmt::to_string(fmt::join(lines.end() - std::min(ShownLines, std::ssize(lines)), lines.end(), "\n")));
}

}  // namespace game
