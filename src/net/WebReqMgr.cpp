// What all calls share: headers, the envelope, failures and the resend.
#include "net/WebReqMgr.h"

#include "api/Envelope.h"
#include "core/GameManager.h"
#include "core/ServerAPI.h"
#include "core/form/UIExtension.h"
#include "core/text/ErrorCodeMgr.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/Word.h"
#include "core/toast/ToastManager.h"
#include "framework/BaseComponent.h"
#include "net/AwaitedCalls.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

constexpr int kFirstFailureStatus = 400;
constexpr int kUnauthorized = 401;
constexpr int kMethodNotAllowed = 405;
constexpr int kTooManyRequests = 429;

// Words of the failures that the game can tell apart, besides those of the statuses and codes.
enum FailureWord {
    // An unscoped enum, so that its values pass as the plain int that ToastWord and
    // OnUnusableReply take.
    UntrustedServer = 144,
    UnreachableServer = 145,
    UnreadableReply = 146,
    NobodySignedIn = 147,
};

bool IsGet(const ServerCall& call) {
    return call.method == HttpRequest::Method::Get;
}

// Send leaves the body of these calls out of the log. A new call that carries a password has to be
// added here.
bool CarriesSecret(const ServerCall& call) {
    namespace Api = Const::ServerAPI;
    return call.url == Api::Login.Url() || call.url == Api::Register.Url() || call.url == Api::ChangePsd.Url();
}

HttpRequest RequestFor(const ServerCall& call) {
    // Read at every send, so a call that is sent again goes out with the token held by then, not
    // with the one of its first attempt.
    const std::string& token = PlayerDataModel::Instance().token;
    // A GET sends the token as its body and ignores the call's own body.
    HttpRequest request{.method = call.method, .url = call.url, .body = IsGet(call) ? token : call.body};
    if (!IsGet(call)) request.headers = {{"Content-Type", "application/json"}, {"X-Apptype", AppType::Qavl}};
    if (!token.empty()) request.headers.emplace_back("Authorization", fmt::format("Bearer {}", token));
    if (IsGet(call)) request.headers.emplace_back("X-Apptype", AppType::Qavl);
    return request;
}

void ToastWord(int word) {
    ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(word));
}

// A status has its own word; a failure without one is told by its kind, where the client knows it.
int WordOfTransportFailure(const HttpResponse& response) {
    // Only status 0, where no HTTP status came, goes on to the kind of failure. A 503 gives the
    // general network word whatever its kind.
    switch (response.status) {
        case 0: break;
        case kMethodNotAllowed: return Word::RequestRefused;
        case kTooManyRequests: return Word::TooManyRequests;
        default: return Word::NetworkError;
    }
    switch (response.failure) {
        case HttpFailureKind::Untrusted: return UntrustedServer;
        case HttpFailureKind::Unreachable: return UnreachableServer;
        case HttpFailureKind::Unreadable: return UnreadableReply;
        default: return Word::NetworkError;
    }
}

// "https://host:port" of an address.
std::string_view OriginOf(std::string_view url) {
    const size_t host = url.find("://");
    // The search starts behind "://", or its slashes would end the result at "https:". An address
    // without a path has no further slash and comes back whole.
    return url.substr(0, url.find('/', host == url.npos ? 0 : host + 3));
}

void OnTransportFailure(const ServerCall& call, const HttpResponse& response) {
    if (IsGet(call)) {
        Log::Error("erro: {} code: {} url:{}", response.error, response.status, call.url);
    } else {
        Log::Error("error:{} code:{} url:{}", response.error, response.status, call.url);
    }
    if (response.failure == HttpFailureKind::Untrusted) {
        Log::Error(
            "The certificate of {} is not trusted. To trust a server of your own, start the game with "
            "--ca-file and the file of its certificate.",
            OriginOf(call.url));
    }
    // Runs before the sign-in form, the toast and gaveUp, so the caller hears of the failure
    // first.
    call.onFailure(response.status);

    // The player has to sign in again: the old token is dropped so that later requests do not
    // carry it, and the form opens unless it is already there. The return skips both the toast and
    // gaveUp.
    if (response.status == kUnauthorized) {
        PlayerDataModel::Instance().token.clear();
        if (!UIExtension::HasUIForm(UIFormId::TokenInvalidForm)) UIExtension::OpenUIForm(UIFormId::TokenInvalidForm);
        return;
    }
    ToastWord(WordOfTransportFailure(response));
    call.gaveUp();
}

// A reply that came but cannot be used. The failure callback comes first, as with every failure.
void OnUnusableReply(const ServerCall& call, int status, int word) {
    call.onFailure(status);
    ToastWord(word);
    call.gaveUp();
}

void Deliver(const ServerCall& call, int status, const std::string& data) {
    try {
        call.onSuccess(0, data);
    } catch (const MissingIdentity& error) {
        Log::Error("The reply of {} signs nobody in: {}", call.url, error.what());
        OnUnusableReply(call, status, NobodySignedIn);
    } catch (const JsonError& error) {
        Log::Error("The reply of {} cannot be read: {}", call.url, error.what());
        OnUnusableReply(call, status, UnreadableReply);
    }
}

}  // namespace

void WebReqMgr::Post(std::string url, std::string postData, DataCallback succCb, FailureCallback failCb) {
    Send({.url = std::move(url),
          .body = std::move(postData),
          .onSuccess = std::move(succCb),
          .onFailure = std::move(failCb)});
}

void WebReqMgr::Get(std::string url, DataCallback callBack) {
    Send({.method = HttpRequest::Method::Get, .url = std::move(url), .onSuccess = std::move(callBack)});
}

v1::BaseParams WebReqMgr::GetNewData() {
    v1::BaseParams params;
    params.set_app_type(AppType::Qavl);
    params.set_ver_name(GameManager::Base().GameVersion);
    params.set_os("Android");
    return params;
}

std::string WebReqMgr::GetNewJsonData() {
    v1::GetDataReq request;
    return BodyOf(request);
}

void WebReqMgr::Send(ServerCall call) {
    // Only a new call joins. A copy that is sent again brings its ticket along, so whoever waits
    // for the call keeps waiting through the resends.
    if (!call.awaited) call.awaited = AwaitedCalls::Join(call.url);
    if (IsGet(call)) {
        Log::Info("Get url:{}", call.url);
    } else if (CarriesSecret(call)) {
        Log::Info("Post url:{}", call.url);
    } else {
        Log::Info("Post url:{} data:{}", call.url, call.body);
    }
    // Built before the call is moved into the callback below, which would leave nothing here to
    // read.
    HttpRequest request = RequestFor(call);
    // The reference is checked when the response arrives: if this object is gone by then, the
    // response is dropped and none of the call's callbacks run.
    HttpClient::Get().Send(std::move(request), [self = Ref(*this), call = std::move(call)](const auto& response) {
        if (self) self->OnResponse(call, response);
    });
}

void WebReqMgr::OnResponse(const ServerCall& call, const HttpResponse& response) {
    // Status 0 means that no HTTP reply came. Everything from 1 to 399 is read as an envelope,
    // whose own code then decides between success and failure.
    if (response.status == 0 || response.status >= kFirstFailureStatus) return OnTransportFailure(call, response);

    std::optional<ResponseData> envelope;
    try {
        // The limits apply while the envelope is read, so an oversized reply ends here and never
        // reaches a callback as data.
        envelope = ReadEnvelope(response.body, ReplyBounds::Limits());
    } catch (const OversizedReply& error) {
        Log::Error("The reply of {} cannot be read: {}", call.url, error.what());
        return OnUnusableReply(call, response.status, UnreadableReply);
    }
    if (!envelope) {
        Log::Error("{}返回数据异常!", IsGet(call) ? "Get" : "Post");
        OnUnusableReply(call, response.status, UnreadableReply);
    } else if (envelope->code == 0) {
        // The HTTP status goes along because the data may still prove unusable, and the failure
        // callback then gets that status, such as 200, not the envelope's 0.
        Deliver(call, response.status, envelope->data);
    } else {
        OnServerFailure(call, envelope->code, envelope->message);
    }
}

void WebReqMgr::OnServerFailure(const ServerCall& call, int code, const std::string& message) {
    // The server's own words may be of any length, and are quoted so that they make no lines of their own.
    const std::string told = ReplyBounds::Shortened(message);
    Log::Info("The server answered {} with the code {}: {}", call.url, code, Log::Quoted(told));
    call.onFailure(code);

    // An expired token is answered by fetching the user data and then sending the call again. With
    // 2 resends the call goes out at most three times; if the last attempt also finds the token
    // expired, it fails like any other code.
    if (code == ErrorCodeMgr::EXPIRED_TOKEN && *call.resendsLeft > 0) {
        --*call.resendsLeft;
        // The copy in the callback keeps the call and its ticket alive until the resend. The
        // refresh also gets the call's gaveUp, since the call cannot go on without it.
        ServerCall refresh = UserDataCall([this, call] { Send(call); }, call.gaveUp);
        // Both draw on one counter. With a counter of its own, each refresh that met an expired
        // token could start another, without end.
        refresh.resendsLeft = call.resendsLeft;
        // Returns before the toast, so the player sees no error while a resend is still to come.
        return Send(std::move(refresh));
    }

    const std::string text = ErrorCodeMgr::Instance().GetLocalizedMessage(code);
    // A code without a localized text shows the server's shortened words: code 7 with "busy" gives
    // "error:busy code:7".
    ToastManager::Instance().ShowToast(text.empty() ? fmt::format("error:{} code:{}", told, code) : text);
    call.gaveUp();
}

}  // namespace reelpath
