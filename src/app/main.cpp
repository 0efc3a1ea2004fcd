#include <algorithm>
#include <iostream>

#include "app/Flags.h"
#include "app/Launch.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Service.h"
#include "engine/input/Input.h"
#include "engine/render/MessageBox.h"
#include "engine/render/Window.h"
#include "engine/system/StopSignals.h"

namespace {

using namespace engine;

void Run(const RunOptions& options, const std::optional<std::string>& mapToEdit) {
    Engine engine(options);
    Window window({.title = "Brennock"});
    QuitOnSignals();
    mapToEdit ? game::LaunchEditor(*mapToEdit) : game::LaunchGame();

    for (float seconds = FrameSeconds; !Service<Input>().QuitRequested(); seconds = window.WaitForNextFrame()) {
        window.PollEvents();
        engine.Step(seconds);
        if (const std::string why = FatalMessage(); !why.empty()) throw FatalError(why);
        window.Draw();
    }
}

// What the player is told: one line of a length to read, whatever the reason held. Fatal logged it whole.
std::string OneLine(std::string text) {
    constexpr std::size_t LongestReason = 1000;
    std::ranges::replace_if(
        text, [](unsigned char c) { return c < ' ' || c == 0x7f; }, ' ');
    if (text.size() <= LongestReason) return text;
    return std::string(Log::Cut(text, LongestReason)) + "...";
}

}  // namespace

int main(int argc, char** argv) {
    const auto flags = game::ReadFlags(argc, argv, std::cout, std::cerr);
    if (const int* status = std::get_if<int>(&flags)) return *status;
    const auto& [options, mapToEdit] = std::get<game::Launch>(flags);

    try {
        Run(options, mapToEdit);
        return 0;
    } catch (const std::exception& error) {
        // By now the window has closed. Started from the desktop, the player sees no terminal: the box tells why.
        const std::string why = OneLine(error.what());
        Log::ToTerminal(why);
        ShowMessageBox("Brennock stopped", why);
        return 1;
    }
}
