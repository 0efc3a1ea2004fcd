#include "net/server/ServerType.h"

#include "core/Prelude.h"
#include "engine/system/Settings.h"

namespace game {
namespace {

struct Row {
    ServerType type;
    const char* name;
    const char* address;  // of the member server_url_...
};

constexpr Row rows[] = {
    {ServerType::Dev, "Dev", "dev"},          {ServerType::Grayscale, "Grayscale", "grayscale"},
    {ServerType::Online, "Online", "online"}, {ServerType::Jyx, "Jyx", "jyx"},
    {ServerType::Korv, "Korv", "korv"},
};

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Row& row : rows) names.emplace_back(row.name);
    return names;
}

std::vector<Ask::Fill> Addresses() {
    std::vector<Ask::Fill> addresses;
    for (const Row& row : rows) addresses.push_back({row.address});
    return addresses;
}

const SettingAsk ServerTypeSetting{"server_type", "picks the game server", Names()};
const SettingAsk ServerUrl{"server_url_{0}", "addresses that game server", {}, {"the game servers", Addresses}};

}  // namespace

std::map<ServerType, std::string> url_environment() {
    std::map<ServerType, std::string> addresses;
    for (const Row& row : rows) addresses[row.type] = Settings::Text(ServerUrl(row.address));
    return addresses;
}

ServerType ConfiguredServerType() {
    const std::string name = Settings::Text(ServerTypeSetting);
    for (const Row& row : rows) {
        if (name == row.name) return row.type;
    }
    Fatal("settings: \"server_type\" must be Dev, Grayscale, Online, Jyx or Korv");
}

}  // namespace game
