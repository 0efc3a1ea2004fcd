// The business server's replies: to a gem report, which is accepted or not, and to the account query. Each is
// logged and read as the game does, also as the body of a reply with an error status. Whatever the game logs of
// them must be in its own words.
#include "Shared.h"
#include "net/account/NetWorkUtil.h"
#include "net/account/Replies.h"
#include "net/store/PayNetwork.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace game;
    fuzz::Engine();
    fuzz::KeepLogShort();
    const std::string text = fuzz::Text(data, size);
    fuzz::Reading(text);
    const auto read = [](const std::string& body) {
        PayNetwork::IsAccepted(body);
        const auto reply = NetWorkUtil::Read<Ret<CasData>>(body, LogLevel::Info, "/ostrak/common/queryCasInfo");
        if (reply && reply->data) Log::Info(Log::Excerpt(reply->data->casId));
    };
    NetWorkUtil::Complete(PayNetwork::GemReportPath,
                          {.state = TransferState::Finished, .status = 200, .statusMessage = "OK", .body = text},
                          {WholeRun(), read});
    // A server's status line may say anything.
    NetWorkUtil::Complete(PayNetwork::GemReportPath,
                          {.state = TransferState::Finished, .status = 500, .statusMessage = text, .body = text},
                          {WholeRun(), read});
    return 0;
}
