// Every call that the game makes: finds who is asking, runs the call in one transaction (an account call that hashes a
// password opens its own), and wraps the reply in the envelope.
#pragma once

#include <functional>
#include <string>

#include "Accounts.h"
#include "Database.h"
#include "HttpsListener.h"
#include "ServerOptions.h"
#include "Videos.h"
#include "rules/Rules.h"

namespace reelpath {

class GameServer {
public:
    // Takes the port, so that clients can connect from now on. Throws when anything it needs is of no use.
    explicit GameServer(const ServerOptions& options);

    std::string Origin() const;

    // Answers until the program ends.
    void Run();

private:
    enum class Access { Anyone, SignedIn };

    struct Call {
        const httplib::Request& request;
        Database::Transaction& store;
        // 0 in a call that anyone may make.
        AccountId account;
    };
    // Gives the JSON of the reply's data.
    using Action = std::function<std::string(const Call&)>;

    void AddAccountCalls();
    void AddGameCalls();
    void AddVideoCalls();

    void Post(const std::string& path, Access access, Action action);
    void Get(const std::string& path, Access access, Action action);
    // Runs the action in one transaction.
    httplib::Server::Handler HandlerFor(Access access, Action action);
    // Puts what `answer` gives into the envelope, or the failure that it throws. It gives none when the call needs a
    // valid token and has none.
    static void Respond(const httplib::Request& request, httplib::Response& response,
                        const std::function<std::optional<std::string>()>& answer);

    std::string Play(std::string_view name, const Call& call) const;

    Rules rules_;
    Database database_;
    Accounts accounts_;
    Videos videos_;
    HttpsListener listener_;
};

}  // namespace reelpath
