#include "net/store/PayNetwork.h"

#include "core/time/TimeManager.h"
#include "net/account/CasLogin.h"
#include "net/account/LoginManager.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/PayConstant.h"

namespace game {
namespace {

constexpr int BodyIndent = 2;

}  // namespace

std::string PayNetwork::BaseUrl() {
    return Constant::BaseUrl();
}

std::string PayNetwork::UserId() {
    return LoginManager::Instance().UnionId;
}

std::string PayNetwork::ClientKey() {
    return PayConstant::Cas::CasClientId();
}

std::string PayNetwork::ClientSecret() {
    return PayConstant::Cas::CasClientSecret();
}

template <class T>
std::optional<T> PayNetwork::ParesData(const std::string& text, std::string_view request) {
    return NetWorkUtil::Read<T>(text, LogLevel::Info, request);
}

bool PayNetwork::IsAccepted(const std::string& replyText) {
    const auto reply = ParesData<Ret<JsonValue>>(replyText, GemReportPath);
    return reply && reply->code == 0;
}

template <class T>
void PayNetwork::DoPost(const std::string& url, const JsonValue& body, Callback<std::optional<T>> onCompleted,
                        bool finishBeforeQuitting) {
    const auto read = [onCompleted, request = Wire::PathOf(url)](const std::string& text) {
        onCompleted(ParesData<T>(text, request));
    };
    PostText(url, body, {WholeRun(), read}, finishBeforeQuitting);
}

void PayNetwork::PostText(const std::string& url, const JsonValue& body, Callback<const std::string&> onCompleted,
                          bool finishBeforeQuitting) {
    NetWorkUtil::StartOrFail(
        url,
        [&] {
            const JsonValue user = UserId().empty() ? JsonValue() : JsonValue(UserId());
            const std::string requestVo = JsonValue{{"userId", user}, {"clientKey", ClientKey()}}.dump();
            HttpRequest request = HttpRequest::PostJson(url, body.dump(BodyIndent));
            request.headers.emplace_back("requestVo", requestVo);
            request.finishBeforeQuitting = finishBeforeQuitting;
            NetWorkUtil::Post(std::move(request), body, onCompleted);
            Log::Info(Log::Excerpt(requestVo));
        },
        {onCompleted.GetOwner(), [onCompleted] { onCompleted(""); }});
}

void PayNetwork::RecordGems(const std::string& action, const std::string& itemUid, int count,
                            Callback<bool> onCompleted) {
    const std::string url = BaseUrl() + GemReportPath;
    NetWorkUtil::StartOrFail(url,
                             [&] {
                                 JsonValue data{{"action", action}, {"rewardCode", "diamond"}, {"amount", count}};
                                 if (!itemUid.empty()) data["itemUid"] = itemUid;
                                 JsonValue body{{"data", data}};
                                 body.update(GetSignJson(data));
                                 const auto judge = [onCompleted](const std::string& text) {
                                     onCompleted(IsAccepted(text));
                                 };
                                 // The gems of a match are in the profile before their report goes: one made as the
                                 // game quits is given a moment to arrive rather than being cut off.
                                 PostText(url, body, {WholeRun(), judge}, true);
                             },
                             {onCompleted.GetOwner(), [onCompleted] { onCompleted(false); }});
}

void PayNetwork::QueryCasInfo(const std::string& openId, Callback<std::string> onCompleted) {
    const auto take = [onCompleted](const std::optional<Ret<CasData>>& reply) {
        onCompleted(reply && reply->data ? reply->data->casId : "");
    };
    DoPost<Ret<CasData>>(BaseUrl() + "/ostrak/common/queryCasInfo", {{"openId", openId}}, {WholeRun(), take});
}

JsonValue PayNetwork::SortJson(const JsonValue& object) {
    return object.get<std::map<std::string, JsonValue>>();
}

JsonValue PayNetwork::GetSignJson(const JsonValue& data) {
    const int64_t stamp = TimeManager::Instance().TimeStamp();
    const std::string text =
        fmt::format("{}:{}:{}:{}:{}", ClientKey(), ClientSecret(), UserId(), SortJson(data).dump(), stamp);
    return {{"sign", CasLogin::GenerateMD5(text)}, {"timestamp", stamp}};
}

}  // namespace game
