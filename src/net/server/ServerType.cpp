#include "net/server/ServerType.h"

#include "core/Prelude.h"
#include "engine/system/Settings.h"

namespace game {
namespace {

struct Row {
    ServerType type;
    const char* name;
    const char* addressSetting;
};

constexpr Row rows[] = {
    {ServerType::Dev, "Dev", "server_url_dev"},          {ServerType::Grayscale, "Grayscale", "server_url_grayscale"},
    {ServerType::Online, "Online", "server_url_online"}, {ServerType::Jyx, "Jyx", "server_url_jyx"},
    {ServerType::Korv, "Korv", "server_url_korv"},
};

}  // namespace

std::map<ServerType, std::string> url_environment() {
    std::map<ServerType, std::string> addresses;
    for (const Row& row : rows) addresses[row.type] = Settings::Text(row.addressSetting);
    return addresses;
}

ServerType ConfiguredServerType() {
    const std::string name = Settings::Text("server_type");
    for (const Row& row : rows) {
        if (name == row.name) return row.type;
    }
    Fatal("settings: \"server_type\" must be Dev, Grayscale, Online, Jyx or Korv");
}

}  // namespace game
