/*
 * Offers the game static calls that pass on to the one RequestQueue service, and reads records out
 * of the replies. Request turns an action into a batch of one, checks it against queued and
 * recently finished requests, and either queues it or calls OnFailed at once. When reply data has
 * come back to a caller, DataAnalysis picks the member with a given key and converts it by the
 * type that RpKeyTypeMap lists for it.
 */
#include "net/server/NetworkManager.h"

#include "core/debug/Debugger.h"
#include "core/time/TimeManager.h"
#include "net/server/RequestQueue.h"
#include "net/server/RpKeyTypeMap.h"

namespace game {

void NetworkManager::Init() {
    Service<RequestQueue>().Init();
}

void NetworkManager::Abort() {
    Service<RequestQueue>().Abort();
}

void NetworkManager::Request(const std::string& actionName, JsonValue form, SuccessCallback OnSuccess,
                             FailedCallback OnFailed, Callback<> OnDropped) {
    RequestQueue& queue = Service<RequestQueue>();
    const RequestStruct::Pairs infos{{actionName, std::move(form)}};
    // The first check looks at the queue, the second at finished requests when the queue is empty.
    // A refusal runs OnFailed before Request returns.
    if (!CanEnqueue(actionName, infos) || !queue.CanSendRequest({actionName}, infos))
        return OnFailed(RequestErrorCode::QueueIsFull);
    queue.Enqueue({.inner_reqs = infos,
                   .OnSuccess = OnSuccess,
                   .OnFailed = OnFailed,
                   .birthday = timeStamp(),
                   .OnDropped = OnDropped});
}

void NetworkManager::RequestForm(const std::string& actionName, JsonValue form, SuccessCallback OnSuccess,
                                 FailedCallback OnFailed) {
    Request(actionName, FormPackage(std::move(form)), std::move(OnSuccess), std::move(OnFailed));
}

JsonValue NetworkManager::FormPackage(JsonValue form) {
    // Wraps the form in an object: {"id": 7} becomes {"data": {"id": 7}}.
    return {{"data", std::move(form)}};
}

bool NetworkManager::CanEnqueue(const std::string& actionName, const std::optional<RequestStruct::Pairs>& infos) {
    const RequestQueue& queue = Service<RequestQueue>();
    if (queue.IsFull()) return false;
    // The search starts at the front, so the match nearest to sending decides. Request leaves json
    // empty, so what it queued matches by name alone, whatever its form; a MultiRequester batch of
    // one is compared by its form as well, if it has one.
    const auto oldest = std::ranges::find_if(queue.Queued(), [&](const RequestStruct& queued) {
        return queued.inner_reqs.size() == 1 && queued.inner_reqs[0].actionName == actionName &&
               (!infos || queued.json.empty() || queued.json == RequestQueue::ParamJson(*infos));
    });
    return oldest == queue.Queued().end() || !RequestQueue::IsRecent(*oldest);
}

int64_t NetworkManager::timeStamp() {
    return TimeManager::Instance().TimeStamp();
}

std::any NetworkManager::DataAnalysis(const std::vector<JsonValue>& resps_data, const std::string& key,
                                      const std::string& action) {
    const std::optional<RpKey> known = RpKeyTypeMap::KeyNamed(key);
    if (!known) return {};
    const auto type = RpKeyTypeMap::type_map.find(*known);

    std::any result;
    // With several replies the last one that converts wins; one that fails to convert leaves the
    // earlier record in place.
    for (const JsonValue& data : resps_data) {
        for (const auto& [name, value] : data.items()) {
            if (type == RpKeyTypeMap::type_map.end()) {
                Debugger::LogError("rp key not found: " + key);
                continue;
            }
            // Read as this key's type, another key's record would come out empty and replace the real one.
            if (name != key) continue;
            // A null ends the search with nothing, even if an earlier reply gave a record.
            if (value.is_null()) return {};
            try {
                // The data map is the envelope's "data".
                RpKeyTypeMap::Converted converted = type->second.convert(engine::JsonField(value, "data." + key));
                result = std::move(converted.record);
                Debugger::LogResponseInfo(key, converted.json);
            } catch (const std::exception& error) {
                // One line, which names the member but quotes none of the reply's texts.
                Debugger::LogError(fmt::format("{} holds no {}: {}",
                                               action.empty() ? "A reply" : "The reply to " + action, type->second.name,
                                               error.what()));
            }
        }
    }
    return result;
}

}  // namespace game
