/*
 * Ties each URL to the code that answers it. Most routes go through HandlerFor, which opens a
 * transaction, finds the token's owner, runs the action and commits; the account calls that take a
 * password skip that and open their own. Both kinds end in Respond, which turns the data, a
 * missing sign-in or an exception into one JSON envelope. Video files are served outside all of
 * this, without a token or an envelope.
 */
#include "GameServer.h"

#include <spdlog/spdlog.h>

#include "RequestJson.h"
#include "Secrets.h"
#include "ServerCodes.h"
#include "api/Messages.h"
#include "rules/Refusal.h"

namespace reelpath {
namespace {

using nlohmann::json;

constexpr int kUnauthorized = 401;
constexpr int kTooManyRequests = 429;
constexpr char kUserService[] = "/zelk-miniapi/v1/user/";

// As a JSON string in ASCII, so that nothing in it can start a line of the log or steer a terminal.
std::string Quoted(std::string_view text) {
    // Invalid UTF-8 is replaced, as dump would otherwise throw, even while a failure is being
    // reported.
    return json(text).dump(-1, ' ', true, json::error_handler_t::replace);
}

// The message is quoted here, but `data` is put in as it is, so it must be JSON already.
// Envelope(7, "no") gives {"code":7,"message":"no","data":null}.
std::string Envelope(int code, std::string_view message, std::string_view data = "null") {
    return fmt::format(R"({{"code":{},"message":{},"data":{}}})", code, Quoted(message), data);
}

std::string Refuse(const httplib::Request& request, int code, std::string_view message) {
    spdlog::warn("Refused {} with code {}: {}", request.path, code, Quoted(message));
    return Envelope(code, message);
}

// "Bearer abc" gives "abc". A missing header or another scheme gives an empty token, and the match
// is exact in case and in its one space.
std::string TokenOf(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

std::string LogReport(AccountId account, std::string_view body) {
    const json report = ParseRecord(body);
    std::vector<std::string> events;
    // All events are read before the first is logged, so a report with a malformed event logs
    // nothing.
    for (const json& event : RequireMember(report, "reportReq", json::value_t::array)) {
        events.push_back(Quoted(RequireText(event, "eventName")) + ' ' + Quoted(RequireText(event, "parameter")));
    }
    for (const std::string& event : events) spdlog::info("Report of user {}: {}", account, event);
    return "{}";
}

}  // namespace

// The members are built in the order of the header: accounts_ keeps a reference to database_, and
// the listener comes last, when the rest has succeeded. It takes the port before the routes below
// exist, but a connection made this early is not answered until Run.
GameServer::GameServer(const ServerOptions& options)
    : rules_(options.gameFolder),
      database_(options.dataFolder / "saves.db"),
      accounts_(database_, Secrets::LoadOrMakeKey(options.dataFolder / "platform.key")),
      videos_(options.videosFolder),
      listener_(Certificate::In(options.dataFolder), options.port) {
    AddAccountCalls();
    AddGameCalls();
    AddVideoCalls();
    Post("/reportapi/report/manage", Access::SignedIn,
         [](const Call& call) { return LogReport(call.account, call.request.body); });
}

std::string GameServer::Origin() const {
    // The listener's port and not the option's, since option 0 lets the system choose one.
    return fmt::format("https://localhost:{}", listener_.Port());
}

void GameServer::Run() {
    // Blocks while the server is answering.
    if (!listener_.listen_after_bind()) throw std::runtime_error("cannot take any more connections");
}

void GameServer::AddAccountCalls() {
    // These hash passwords, which takes long: they open their own transactions around it.
    const auto post = [this](const char* path, std::string (Accounts::*call)(std::string_view, const std::string&)) {
        // The handler outlives this method, so it copies the member pointer. It also keeps `this`,
        // so the server must not move.
        listener_.Post(path, [this, call](const httplib::Request& request, httplib::Response& response) {
            Respond(request, response, [&] { return (accounts_.*call)(request.body, request.remote_addr); });
        });
    };
    post("/user/register", &Accounts::Register);
    post("/auth/login", &Accounts::SignIn);
    post("/user/change_password", &Accounts::ChangePassword);
    // The token is found and deleted in the same transaction.
    Post("/userapi/auth/loginout", Access::SignedIn,
         [](const Call& call) { return Accounts::SignOut(call.store, TokenOf(call.request), call.request.body); });
    Get("/userapi/user/info", Access::SignedIn, [](const Call& call) {
        // A missing user_id arrives as an empty text, which Describe refuses.
        return Accounts::Describe(call.store, call.account, call.request.get_param_value("user_id"));
    });
}

void GameServer::AddGameCalls() {
    for (const std::string_view name : Rules::Calls()) {
        // `name` is a view that the handler keeps, so the characters behind Rules::Calls() have to
        // last as long as the server.
        Post(kUserService + std::string(name), Access::SignedIn,
             [this, name](const Call& call) { return Play(name, call); });
    }
    Get(kUserService + std::string("clear_file"), Access::SignedIn, [](const Call& call) {
        // The library hands a HEAD to the handler of the GET.
        if (call.request.method != "GET") throw Refusal(v1::INVALID_PARAM, "only a GET clears the save");
        // Deleting a save that does not exist is no error, so clearing twice also succeeds.
        call.store.Run("DELETE FROM save WHERE account = ?", {call.account});
        return "{}";
    });
}

void GameServer::AddVideoCalls() {
    Post("/zelk-miniapi/v1/resource/query", Access::SignedIn,
         [this](const Call& call) { return videos_.Query(call.request.body, Origin()); });
    // The player and the downloader send no token.
    listener_.Get(Videos::kRoute, [this](const httplib::Request& request, httplib::Response& response) {
        // This route does not pass through Respond, so it has to make this call itself. The ranges
        // are taken from the request and handed to Serve, which then has to deal with them.
        HttpsListener::Answering();
        videos_.Serve(request.matches[1], HttpsListener::TakeRanges(request), response);
    });
}

void GameServer::Post(const std::string& path, Access access, Action action) {
    listener_.Post(path, HandlerFor(access, std::move(action)));
}

void GameServer::Get(const std::string& path, Access access, Action action) {
    listener_.Get(path, HandlerFor(access, std::move(action)));
}

// The owner is looked up in the action's own transaction, so the token cannot be revoked between
// the check and the work. An action that throws leaves nothing written, as the commit is skipped.
httplib::Server::Handler GameServer::HandlerFor(Access access, Action action) {
    return [this, access, action = std::move(action)](const httplib::Request& request, httplib::Response& response) {
        Respond(request, response, [&]() -> std::optional<std::string> {
            Database::Transaction store(database_);
            // A call open to anyone gets 0, which is a value and passes the test below. An unknown
            // token gives none and stops there.
            const std::optional<AccountId> account =
                access == Access::SignedIn ? Accounts::OwnerOf(store, TokenOf(request)) : 0;
            if (!account) return std::nullopt;
            std::string data = action({request, store, *account});
            // Before the reply is made, so a failed commit is reported as a failure and never as
            // success.
            store.Commit();
            return data;
        });
    };
}

void GameServer::Respond(const httplib::Request& request, httplib::Response& response,
                         const std::function<std::optional<std::string>()>& answer) {
    HttpsListener::Answering();
    // The ranges are dropped, so that a Range header cannot make the library cut the JSON short.
    HttpsListener::TakeRanges(request);
    std::string envelope;
    try {
        const std::optional<std::string> data = answer();
        if (!data) {
            response.status = kUnauthorized;
            response.set_header("WWW-Authenticate", "Bearer");
        }
        // With no data, the status set above goes out with an envelope that carries the code for
        // an invalid token.
        envelope = data ? Envelope(v1::SUCCESS, "", *data) : Refuse(request, v1::INVALID_TOKEN, "not signed in");
    } catch (const TooManyTries& refusal) {
        response.status = kTooManyRequests;
        response.set_header("Retry-After", std::to_string(refusal.RetryAfterSeconds()));
        envelope = Refuse(request, ServerCode::TooManyTries, refusal.what());
    } catch (const Refusal& refusal) {
        envelope = Refuse(request, refusal.Code(), refusal.what());
    } catch (const JsonError& error) {
        envelope = Refuse(request, v1::INVALID_PARAM, error.what());
    } catch (const std::exception& failure) {
        // The cause goes to the log alone, and the client gets a fixed text.
        spdlog::error("{} failed: {}", request.path, Quoted(failure.what()));
        envelope = Envelope(v1::SERVER_EXCEPTION, "the server's log has the cause");
    }
    response.set_content(envelope, "application/json");
}

// An account without a save starts from an empty text. The rules get `save` by reference and may
// change it; when they throw, nothing is stored.
std::string GameServer::Play(std::string_view name, const Call& call) const {
    const auto row = call.store.Run("SELECT content FROM save WHERE account = ?", {call.account});
    const std::string before = row ? row->front() : "";
    std::string save = before;
    std::string data = rules_.Answer(name, call.request.body, save);
    // A call that only reads leaves the text equal and costs no write. REPLACE serves the first
    // save and later ones alike, since the account is the table's primary key.
    if (save != before) call.store.Run("REPLACE INTO save (account, content) VALUES (?, ?)", {call.account, save});
    return data;
}

}  // namespace reelpath
