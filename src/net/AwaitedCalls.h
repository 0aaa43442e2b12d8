// What one screen waits for from the server, so that it can show that it waits and so that a button does not send its
// call twice. A screen awaits the calls that its own actions send, and every call to the endpoints that it names,
// whoever sends them. A call is awaited from its sending until its reply or failure has been handled, a resend after
// an expired token included. Main thread only.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/ServerAPI.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Control.h"

namespace reelpath {

class AwaitedCalls {
public:
    // Keeps what it was made for waiting for as long as it lives. The server client keeps one with each call.
    using Ticket = std::shared_ptr<const void>;

    // While one stands, the calls that are sent belong to the ticket's action too.
    class Scope {
    public:
        explicit Scope(Ticket ticket);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Ticket outer_;
    };

    // A copy, as of a copied screen, shares what its source awaits.
    AwaitedCalls();

    // Every call to these, whoever sends it, from now on. Such a wait is named by the endpoint's path.
    void Await(std::initializer_list<Const::ServerAPI::Endpoint> endpoints);

    // Runs `action`, unless the action of that name is still waiting, and awaits the calls that it sends. So a second
    // press does nothing until the first one's calls have been answered. False when it was ignored.
    bool Run(std::string_view name, const std::function<void()>& action);
    // Awaits the calls that `sends` sends, with no guard: for what a screen asks whenever it is shown.
    void Send(const std::function<void()>& sends);
    // For an action that waits for something other than a call first, such as the platform's sign-in. Its calls join
    // it when they are sent under a Scope of the ticket.
    Ticket Hold(std::string_view name);
    // The control takes no press while the wait of that name lasts: for a toggle, which would change before any
    // handler could ignore the press.
    void Guard(Control& control, std::string_view name);

    bool IsWaiting() const;
    bool IsWaiting(std::string_view name) const;

    // Puts the waiting mark over the rest of the screen, as the last child of its object.
    void ShowMarkOn(SceneObject& screen) const;

    // For the server client: what a call to that address keeps waiting. Empty when nobody awaits it.
    static Ticket Join(std::string_view url);

private:
    struct State;
    class Wait;

    std::shared_ptr<State> state_;
};

}  // namespace reelpath
