// The game server's replies: the envelope that the queue decodes, and the records that its data holds under their
// keys, read as the queue and the device login read them. A refusal, thrown by the envelope's reader or logged by
// the records' one, must be in the game's words.
#include <nlohmann/json.hpp>

#include "Shared.h"
#include "net/Wire.h"
#include "net/server/NetworkManager.h"
#include "net/server/RespData.h"
#include "net/server/RespType.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    Log::Info("user/v1/info: " + Wire::TextForLog(text));
    RespData reply;
    try {
        reply = RespData::Decode(text);
    } catch (const std::exception& error) {
        fuzz::Refused(error);
        return 0;
    }
    if (reply.code != 0)
        Log::Error(fmt::format("Server Error. Code: {}, Msg: {}", reply.code, Log::Excerpt(reply.message)));

    const std::vector<JsonValue> replies{reply.data};
    const std::any user = NetworkManager::DataAnalysis(replies, "userInfo", "user/v1/info");
    if (user.has_value()) std::any_cast<RespType::UserInfo>(user);
    // The other keys too, as far as the reply holds them; a few, as each looks at every member.
    constexpr int MostKeys = 8;
    int keys = 0;
    if (reply.data.is_object()) {
        for (const auto& [key, value] : reply.data.items()) {
            if (++keys > MostKeys) break;
            NetworkManager::DataAnalysis(replies, key);
        }
    }
    return 0;
}
