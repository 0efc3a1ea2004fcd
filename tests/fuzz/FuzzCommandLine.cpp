// The command line, its arguments parted by zero bytes, as the game reads it at the start; and the plan that the
// editor would open for the map it names, whose key must stay among the maps. A name that would leave them is
// refused in the game's words.
#include <sstream>

#include "Shared.h"
#include "app/Flags.h"
#include "battle/editor/CreateMapManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Engine();
    const std::string input = fuzz::Text(data, size);
    fuzz::Reading(input);
    std::vector<std::string> arguments{"brennock"};
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\0', start), input.size());
        arguments.push_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    std::ostringstream out, err;
    const auto flags = game::ReadFlags(static_cast<int>(arguments.size()), argv.data(), out, err);
    const auto* launch = std::get_if<game::Launch>(&flags);
    if (!launch || !launch->mapToEdit) return 0;
    try {
        const std::string key = game::CreateMapManager::PlanKeyOf(*launch->mapToEdit);
        const std::string_view name = std::string_view(key).substr(std::min<std::size_t>(5, key.size()));
        if (!key.starts_with("maps/Map") || !key.ends_with(".txt") || name.find('/') != name.npos ||
            !engine::Assets::StaysInside(key)) {
            __builtin_trap();
        }
    } catch (const std::exception& error) {
        fuzz::Refused(error);
    }
    return 0;
}
