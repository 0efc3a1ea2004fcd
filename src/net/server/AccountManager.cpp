#include "net/server/AccountManager.h"

#include <charconv>

#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/files/JsonRecord.h"
#include "core/files/PrefsManager.h"
#include "core/time/TimeManager.h"
#include "engine/bridge/Device.h"
#include "engine/http/HttpClient.h"
#include "engine/system/Application.h"
#include "net/Api.h"
#include "net/Wire.h"
#include "net/account/CasLogin.h"
#include "net/account/NetWorkUtil.h"
#include "net/server/NetworkManager.h"

namespace game {
namespace {

constexpr const char* VersionName = "0.2.0";
constexpr int VersionCode = 3;
constexpr const char* DeviceIdSuffix = "zv9";
constexpr const char* CounterKey = "DECICE_ID_ADDED";
constexpr int FirstCounter = 7100;
constexpr const char* UserIdKey = "UserID";
constexpr const char* UserInfoAction = "user/v1/info";

const SettingAsk DeviceClientId{"device_client_id", "names the game to the device login"};
const SettingAsk DeviceClientSecret{"device_client_secret", "signs the game's device login"};
const SettingAsk DeviceLoginOnline{
    "device_login_online", "picks the online device login over the one for development", {"true", "false"}};
const SettingAsk DeviceLoginUrl{
    "device_login_url_{0}", "addresses that device login", {}, {"the device logins", [] {
                                                                    return FillsOf(std::array{"dev", "online"});
                                                                }}};

// The service writes its codes and expiry times as numbers or as text.
std::string TextOf(const JsonField& field) {
    const JsonValue& value = field.Value();
    if (value.is_string()) return field.Text();
    if (value.is_null() || value.is_structured()) field.Refuse("a text or a number");
    return value.dump();
}

// The service said no to a step, in a reply that was well formed.
struct Refusal : std::runtime_error {
    Refusal() : std::runtime_error("the service refused the step") {}
};

// `take` stores what the step wants of the reply. It throws a JsonError, naming the member, for a reply that it
// cannot read, and a Refusal for one that says no, which is logged as it came (its tokens blanked out).
void PostStep(const char* path, const HttpRequest::Fields& form, const std::string& errorLead,
              std::function<void(const JsonValue&)> take, Callback<> onTaken, Callback<> onFailed) {
    const auto onDone = [=](const HttpResponse& response) {
        if (!response.Succeeded()) {
            Debugger::Log(Wire::TextForLog(response.body));
            return onFailed();
        }
        try {
            take(Wire::Parse(response.body));
        } catch (const Refusal&) {
            Debugger::LogError(errorLead + Wire::TextForLog(response.body));
            return onFailed();
        } catch (const std::exception& error) {
            // What came, for whoever looks into it, and why it is refused.
            Debugger::Log(Wire::TextForLog(response.body));
            Debugger::LogError(errorLead + Wire::Unreadable(path, error));
            return onFailed();
        }
        onTaken();
    };
    Service<HttpClient>().Send(HttpRequest::PostForm(AccountManager::LOGIN_URL() + path, form),
                               {onTaken.GetOwner(), onDone});
}

}  // namespace

std::string AccountManager::CLIENT_ID() {
    return Settings::Text(DeviceClientId);
}

std::string AccountManager::CLIENT_SECRET() {
    return Settings::Text(DeviceClientSecret);
}

std::string AccountManager::LOGIN_URL_DEV() {
    return Settings::Text(DeviceLoginUrl("dev"));
}

std::string AccountManager::LOGIN_URL_ONLINE() {
    return Settings::Text(DeviceLoginUrl("online"));
}

std::string AccountManager::LOGIN_URL() {
    return JsonField(Settings::Get(DeviceLoginOnline), std::string(DeviceLoginOnline.pattern)).Bool()
               ? LOGIN_URL_ONLINE()
               : LOGIN_URL_DEV();
}

std::string AccountManager::DECICE_ID_ADDED() {
    const std::string counter = PrefsManager::Instance().GetString(CounterKey, std::to_string(FirstCounter));
    Log::Info(Log::Excerpt(counter));
    return counter;
}

void AccountManager::LoginVistor(Callback<> OnSuccess, Callback<> OnFailed) {
    const auto askForUser = [=, this] { RequestUserInfo(OnSuccess, OnFailed); };
    const auto logIn = [=, this] { LoginVisitorInner({this, askForUser}, OnFailed); };
    GetRequestToken({this, logIn}, OnFailed);
}

std::string AccountManager::RequestTokenOf(const JsonValue& reply) {
    const JsonField field(reply);
    if (TextOf(field["code"]) != "0") throw Refusal();
    return TextOf(field["data"]["requestToken"]);
}

AccountResponseInfo AccountManager::TokensOf(const JsonValue& reply) {
    const JsonField field(reply);
    if (const auto code = field.Find("code"); code && TextOf(*code) != "0") throw Refusal();
    AccountResponseInfo tokens;
    JsonRecord::ForEachMember(tokens, [&](const std::string& name, std::string& text) { text = TextOf(field[name]); });
    return tokens;
}

void AccountManager::GetRequestToken(Callback<> onToken, Callback<> onFailed) {
    NetWorkUtil::StartOrFail(
        Api::CasRequestToken,
        [&] {
            const std::string stamp = std::to_string(TimeManager::Instance().TimeStamp());
            sign = CasLogin::GenerateMD5(
                fmt::format("{{{}}}_{{{}}}_{{{}}}_{{{}}}", CLIENT_ID(), CLIENT_SECRET(), RT_ACTION, stamp));
            PostStep(
                Api::CasRequestToken,
                {{"clientId", CLIENT_ID()}, {"action", RT_ACTION}, {"timestamp", stamp}, {"sign", sign}},
                "request token error. ", [this](const JsonValue& reply) { requestToken = RequestTokenOf(reply); },
                onToken, onFailed);
        },
        onFailed);
}

void AccountManager::LoginVisitorInner(Callback<> onLoggedIn, Callback<> onFailed) {
    // Made inside the completion of the step before, so nothing it throws may escape.
    NetWorkUtil::StartOrFail(
        Api::CasVisitorLogin,
        [&] {
            const std::string deviceId = Device::UniqueId() + DECICE_ID_ADDED() + DeviceIdSuffix;
            const std::string code = CasLogin::LoginCode(requestToken, deviceId, CLIENT_SECRET());
            PostStep(
                Api::CasVisitorLogin,
                {{"clientId", CLIENT_ID()}, {"provider", PROVIDER}, {"code", code}, {"scope", "userinfo_full"}},
                "login third error. ", [this](const JsonValue& reply) { info = TokensOf(reply); }, onLoggedIn,
                onFailed);
        },
        onFailed);
}

void AccountManager::RequestUserInfo(Callback<> onStored, Callback<> onFailed) {
    const auto onData = [=, this](const std::vector<JsonValue>& data) {
        bool stored = false;
        try {
            const std::any record = NetworkManager::DataAnalysis(data, "userInfo", UserInfoAction);
            if (record.has_value()) OnUserInfoRp(std::any_cast<RespType::UserInfo>(record));
            stored = record.has_value();
        } catch (const std::exception& error) {
            Debugger::LogError(fmt::format("The user record cannot be kept: {}", error.what()));
        }
        stored ? onStored() : onFailed();
    };
    NetWorkUtil::StartOrFail(
        UserInfoAction,
        [&] {
            NetworkManager::Request(UserInfoAction, nullptr, {this, onData},
                                    {this, [onFailed](RequestErrorCode) { onFailed(); }}, onFailed);
        },
        onFailed);
}

void AccountManager::OnUserInfoRp(RespType::UserInfo record) {
    user_info = std::move(record);
    visitorUserUid = user_info->visitorUserUid;
    PrefsManager& prefs = PrefsManager::Instance();
    if (prefs.GetString(UserIdKey, "default") != user_info->userUid) prefs.SaveString(UserIdKey, user_info->userUid);
    temp_tutorial_complete = user_info->isFinishUserGuide;
    willGoVisitFirst = user_info->isInStationForVisit.value_or(false);
    EventManager::Instance().PostEvent(GameEventType::UserInfoRp);
}

void AccountManager::ChangeAccount() {
    const std::string text = DECICE_ID_ADDED();
    int counter = FirstCounter;  // stays when the stored text is no number
    std::from_chars(text.data(), text.data() + text.size(), counter);
    PrefsManager::Instance().SaveString(CounterKey, std::to_string(int64_t{counter} + 1));
    Application::Controls().quitRequested = true;
}

void AccountManager::AddAccountForm(JsonValue& form) const {
    if (!info) throw std::logic_error("no account is logged in");
    if (!form.is_object() && !form.is_null()) {
        throw std::invalid_argument(fmt::format("its form is {}, not an object", engine::Shown(form)));
    }
    form.update(
        JsonRecord::Write(AccountRequstInfo{CLIENT_ID(), VersionName, VersionCode, info->openid, info->access_token,
                                            TimeManager::Instance().TimeStamp(), CLIENT_TYPE, sign}));
}

void AccountManager::GuideComplete() {
    if (user_info) user_info->isFinishUserGuide = true;
}

void AccountManager::OnLevelUp(const EventArgs&) {
    if (user_info) ++user_info->level;
}

}  // namespace game
