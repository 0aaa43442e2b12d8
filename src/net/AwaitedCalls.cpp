/*
 * Counts, for each screen, the named waits that are under way, and disables the guarded controls
 * meanwhile. Run, Send and Hold make a Wait, and a Scope makes its ticket the current one while
 * calls are sent. Join then hands each call that ticket, together with a new Wait for every screen
 * that awaits the address. When the last holder lets go of a ticket, the Wait's destructor lowers
 * the count and gives the controls back.
 */
#include "net/AwaitedCalls.h"

#include <algorithm>
#include <map>
#include <vector>

#include "core/form/UGuiForm.h"
#include "core/toolkit/WaitMark.h"
#include "engine/system/Error.h"
#include "engine/ui/Layout.h"

namespace reelpath {

// Shared by the copies of one AwaitedCalls and by its unfinished waits.
struct AwaitedCalls::State {
    struct Guarded {
        Ref<Control> control;
        std::string name;
        // Set only where the wait took the press away, so that a control that its screen had disabled stays so.
        bool tookPresses = false;
    };

    bool IsWaiting() const { return !waits.empty(); }

    void Begin(const std::string& name) {
        // Only the first wait of a name disables controls; later ones just raise the count.
        if (++waits[name] > 1) return;
        for (Guarded& each : guarded) {
            if (each.name != name || !each.control || !each.control->IsInteractable()) continue;
            each.control->SetInteractable(false);
            each.tookPresses = true;
        }
    }

    void End(const std::string& name) {
        const auto found = waits.find(name);
        if (found == waits.end() || --found->second > 0) return;
        // The entry must go at zero, because both IsWaiting checks look at which names are present
        // and not at their counts.
        waits.erase(found);
        for (Guarded& each : guarded) {
            // The mark is cleared as it is read, so the next wait of this name decides afresh.
            if (each.name != name || !std::exchange(each.tookPresses, false)) continue;
            if (each.control) each.control->SetInteractable(true);
        }
    }

    std::vector<Const::ServerAPI::Endpoint> endpoints;
    // The number of waits by their name: an action's, an awaited endpoint's path, or "" for calls sent with no guard.
    std::map<std::string, int, std::less<>> waits;
    std::vector<Guarded> guarded;

    // Of the screens that await endpoints.
    static inline std::vector<std::weak_ptr<State>> awaitingEndpoints;
    // The ticket of the innermost Scope.
    static inline Ticket current;
};

// One wait, from its making to the end of the last call that holds it.
class AwaitedCalls::Wait {
public:
    // Holding the state strongly lets a call outlive its screen and still end its wait properly.
    Wait(std::shared_ptr<State> state, std::string name) : state_(std::move(state)), name_(std::move(name)) {
        state_->Begin(name_);
    }
    ~Wait() { state_->End(name_); }
    // A copy would end the same wait twice.
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;

private:
    std::shared_ptr<State> state_;
    std::string name_;
};

// The outer ticket is put back at the end, so scopes can nest but must end in the reverse order of
// their making.
AwaitedCalls::Scope::Scope(Ticket ticket) : outer_(std::exchange(State::current, std::move(ticket))) {}

AwaitedCalls::Scope::~Scope() {
    State::current = std::move(outer_);
}

AwaitedCalls::AwaitedCalls() : state_(std::make_shared<State>()) {}

void AwaitedCalls::Await(std::initializer_list<Const::ServerAPI::Endpoint> endpoints) {
    // Looked at before the insertion, so that a screen which already awaits endpoints is not
    // listed again.
    if (state_->endpoints.empty()) State::awaitingEndpoints.push_back(state_);
    state_->endpoints.insert(state_->endpoints.end(), endpoints);
}

bool AwaitedCalls::Run(std::string_view name, const std::function<void()>& action) {
    if (IsWaiting(name)) return false;
    // The scope's own hold ends when Run returns, so an action that sent nothing and kept no
    // ticket can run again at once.
    const Scope scope(Hold(name));
    action();
    return true;
}

void AwaitedCalls::Send(const std::function<void()>& sends) {
    const Scope scope(Hold(""));
    sends();
}

AwaitedCalls::Ticket AwaitedCalls::Hold(std::string_view name) {
    return std::make_shared<Wait>(state_, std::string(name));
}

void AwaitedCalls::Guard(Control& control, std::string_view name) {
    state_->guarded.push_back({.control = Ref(control), .name = std::string(name)});
    // The wait may have begun before the control was guarded. End gives the press back as usual.
    if (IsWaiting(name) && control.IsInteractable()) {
        control.SetInteractable(false);
        state_->guarded.back().tookPresses = true;
    }
}

bool AwaitedCalls::IsWaiting() const {
    return state_->IsWaiting();
}

bool AwaitedCalls::IsWaiting(std::string_view name) const {
    return state_->waits.contains(name);
}

void AwaitedCalls::ShowMarkOn(SceneObject& screen) const {
    std::unique_ptr<SceneObject> built = Layout::LoadResource("WaitMark");
    if (!built) throw Error("The built-in layout \"WaitMark\" is missing");
    // The mark holds the state weakly, so it does not keep it alive, and counts as not waiting
    // once it is gone.
    built->Require<WaitMark>().isWaiting = [state = std::weak_ptr(state_)] {
        const auto alive = state.lock();
        return alive && alive->IsWaiting();
    };
    UGuiForm::LoadLocalizationLanguage(&screen.Adopt(std::move(built)));
}

AwaitedCalls::Ticket AwaitedCalls::Join(std::string_view url) {
    std::vector<Ticket> tickets;
    if (State::current) tickets.push_back(State::current);
    auto& screens = State::awaitingEndpoints;
    // With the expired screens removed, each lock below succeeds.
    std::erase_if(screens, [](const auto& screen) { return screen.expired(); });
    for (const auto& screen : screens) {
        const auto state = screen.lock();
        const auto& endpoints = state->endpoints;
        // The first match is enough: a screen gets one wait per call, even if it named the
        // endpoint twice.
        const auto found = std::ranges::find_if(endpoints, [url](const auto& each) { return each.Url() == url; });
        if (found != endpoints.end()) tickets.push_back(std::make_shared<Wait>(state, std::string(found->path)));
    }
    // A call sent under a Scope and awaited by two screens has three tickets. They are bundled
    // into one, so that all are released together.
    if (tickets.size() <= 1) return tickets.empty() ? nullptr : tickets.front();
    return std::make_shared<std::vector<Ticket>>(std::move(tickets));
}

}  // namespace reelpath
