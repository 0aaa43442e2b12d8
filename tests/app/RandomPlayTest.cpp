// The whole game against the local server, played by a seeded stream of random clicks, drags, wheel turns, keys,
// typing and waits, with a check after each of them that nothing went wrong.
//
// REELPATH_RANDOM_SEED and REELPATH_RANDOM_ACTIONS choose the run; REELPATH_RANDOM_VERBOSE=1 prints every action, and
// REELPATH_RANDOM_KEEP_GOING=1 starts the game anew after a fault, for a long run that should find more than one.
// The stepped clock makes a run nearly, though not exactly, the same again: the server and the decoders answer in
// real time. A failure prints the seed and the last actions.
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>
#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "engine/input/Input.h"
#include "engine/input/Interactive.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Window.h"
#include "engine/ui/TextInput.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using Seconds = Driver::Duration;

// Small enough for every build of the tests to run.
constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kDefaultActions = 300;
// How often the way back to the menu or the sign-in is walked, in actions.
constexpr int kActionsBetweenWaysHome = 100;
// Presses of Escape, clicks on a way out and waits that the way home may take.
constexpr int kStepsHome = 40;
// How long the game may offer nothing to click before it counts as stuck. The intro's skip button and a story's
// loading come sooner.
constexpr Seconds kLongestWithoutWayOut{40};
constexpr Seconds kLongestWait{3};
constexpr int kActionsBetweenProgressLines = 1000;
constexpr size_t kActionsShown = 40;
constexpr size_t kLogLinesShown = 60;

// How likely each kind of action is, out of their sum. Clicks on what leads on keep the play from staying at the start.
enum class Kind { Onward, Widget, Point, Drag, Wheel, Key, Type, Wait };
constexpr std::pair<Kind, int> kKinds[] = {
    {Kind::Onward, 20}, {Kind::Widget, 30}, {Kind::Point, 8}, {Kind::Drag, 8},
    {Kind::Wheel, 4},   {Kind::Key, 12},    {Kind::Type, 6},  {Kind::Wait, 12},
};

// What leads on: the intro's skip, the sign-in, the menu's start, a story's options and skips, and the buttons that
// confirm.
const std::regex kOnward(
    R"(LaunchForm:Btn_Skip|LoginForm:Login/btn_platform|MenuForm:BtnList/Btn_Start|PlayForm:.*btn_opt\d|)"
    R"(PlayForm:.*(btn_SkipForward|btn_clue_end)|.*:.*ButtonConfirm)");
// What ends the play, erases the save, or sets a story back or aside is passed over three times in four, so that the
// play gets somewhere.
const std::regex kSetback(
    R"(MenuForm:.*(Btn_EndGame|ButtonClear)|PlayForm:Controls/(btn_Close|btn_Set|PlayCtrl/(btn_skipback|btn_back5s)))");
constexpr double kSetbackChance = 0.25;
// What closes or leaves a screen, or skips the intro, for the way home.
const std::regex kWayOut(R"(.*:(.*/)?(btn_?close|btn_?return|btn_back|button(cancel|confirm)|btn_skip)$)",
                         std::regex::icase);

constexpr const char* kKeys[] = {"Escape", "Space",  "A",      "D",      "Left",   "Right",     "1",      "2",
                                 "3",      "4",      "5",      "Return", "Tab",    "Backspace", "Delete", "Home",
                                 "End",    "Ctrl+A", "Ctrl+C", "Ctrl+V", "Ctrl+X", "Shift+Left"};
// Text that would do harm if it were read as markup, a format, a query or a path, and an account's name and password.
constexpr const char* kTexts[] = {
    "<color=red>{0}%s",
    "{}",
    "%n%s%d",
    "</color><b>",
    "<alpha=#00>",
    "{:>99999}",
    "\\n\\t",
    "../../etc/passwd",
    "'; DROP TABLE users; --",
    sample::kPassword,
    sample::kAccount,
    "你好，世界",
    "🎬🎬",
    "",
};
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 <>{}%=/#&;";
constexpr int kLongestRandomText = 40;

// A widget's name as the driver writes it: its form and its path below that.
std::string NameOf(const SceneObject& form, const SceneObject& object) {
    std::string path = object.Name();
    for (const SceneObject* above = object.Parent(); above && above != &form; above = above->Parent())
        path = above->Name() + "/" + path;
    return form.Name() + ":" + path;
}

bool Matches(const std::regex& pattern, const std::string& text) {
    return std::regex_match(text, pattern);
}

struct Target {
    std::string name;
    Vec2 point;
    bool takesText = false;
};

class RandomPlay : public UnstartedGameTest {
protected:
    RandomPlay() {
        for (const char* form : {"LaunchForm", "LoginForm", "MenuForm"}) UseRealForm(form);
        options.engine.window.size = {1280, 720};
        UseLocalServer();
        MakePlatformIdentity();
    }

    static std::string Setting(const char* name, std::string_view fallback) {
        const char* value = std::getenv(name);
        return value && *value ? value : std::string(fallback);
    }

    // Every widget of the open forms that the pointer can reach now.
    static std::vector<Target> Targets() {
        std::vector<Target> targets;
        for (const SceneObject* form : Widgets::OpenForms()) {
            for (const Interactive* widget : form->GetAllInTree<Interactive>()) {
                if (!widget->IsRunning() || !(widget->TakesPresses() || widget->TakesDrags())) continue;
                const SceneObject& object = widget->Object();
                if (!Widgets::IsVisible(object)) continue;
                const auto point = Widgets::TryPointToReach(object);
                if (!point) continue;
                targets.push_back({NameOf(*form, object), *point, dynamic_cast<const TextInput*>(widget) != nullptr});
            }
        }
        return targets;
    }

    template <class T>
    T Uniform(T low, T high) {
        if constexpr (std::is_integral_v<T>) {
            return std::uniform_int_distribution<T>(low, high)(random_);
        } else {
            return std::uniform_real_distribution<T>(low, high)(random_);
        }
    }
    bool Chance(double chance) { return Uniform(0.0, 1.0) < chance; }
    template <class Range>
    const auto& Pick(const Range& range) {
        return range[Uniform<size_t>(0, std::size(range) - 1)];
    }
    Vec2 RandomPoint() {
        const Vec2 size = Window::Get().Size();
        return {Uniform(0.0f, size.x - 1), Uniform(0.0f, size.y - 1)};
    }
    std::string RandomText() {
        if (Chance(0.5)) return Pick(kTexts);
        std::string text;
        for (int length = Uniform(0, kLongestRandomText); length > 0; --length) text += Pick(kLetters);
        return text;
    }

    // Chooses one action, notes it, and does it.
    void Act() {
        int roll = Uniform(0, kKindWeights - 1);
        Kind kind = kKinds[0].first;
        for (const auto& [each, weight] : kKinds) {
            if ((roll -= weight) < 0) {
                kind = each;
                break;
            }
        }
        std::vector<Target> targets = Targets();
        std::erase_if(targets,
                      [&](const Target& target) { return Matches(kSetback, target.name) && !Chance(kSetbackChance); });
        std::vector<const Target*> onward;
        for (const Target& target : targets) {
            if (Matches(kOnward, target.name)) onward.push_back(&target);
        }
        // A clip leads on by itself when it is let play.
        if (kind == Kind::Onward && onward.empty()) kind = Kind::Wait;
        if (kind == Kind::Widget && targets.empty()) kind = Kind::Point;

        switch (kind) {
            case Kind::Onward:
            case Kind::Widget: {
                const Target& target = kind == Kind::Onward ? *Pick(onward) : Pick(targets);
                Note("click {}", target.name);
                game->ClickAt(target.point);
                break;
            }
            case Kind::Point: {
                const Vec2 point = RandomPoint();
                Note("click at {:.0f} {:.0f}", point.x, point.y);
                game->ClickAt(point);
                break;
            }
            case Kind::Drag: {
                const bool onWidget = !targets.empty() && Chance(0.7);
                const Vec2 from = onWidget ? Pick(targets).point : RandomPoint();
                const Vec2 size = Window::Get().Size();
                const Vec2 distance{Uniform(-size.x / 2, size.x / 2), Uniform(-size.y / 2, size.y / 2)};
                Note("drag from {:.0f} {:.0f} by {:.0f} {:.0f}", from.x, from.y, distance.x, distance.y);
                game->DragAt(from, distance);
                break;
            }
            case Kind::Wheel: {
                const Vec2 point = !targets.empty() && Chance(0.7) ? Pick(targets).point : RandomPoint();
                const Vec2 notches{0, static_cast<float>(Uniform(-5, 5))};
                Note("wheel {:.0f} at {:.0f} {:.0f}", notches.y, point.x, point.y);
                SimulatedInput::Move(point);
                game->Step();
                SimulatedInput::Wheel(notches);
                game->Step();
                break;
            }
            case Kind::Key: {
                const bool letter = Chance(0.2);
                const std::string key = letter ? std::string(1, static_cast<char>('A' + Uniform(0, 25))) : Pick(kKeys);
                Note("key {}", key);
                game->Key(key);
                break;
            }
            case Kind::Type: {
                std::vector<const Target*> fields;
                for (const Target& target : targets) {
                    if (target.takesText) fields.push_back(&target);
                }
                const std::string text = RandomText();
                if (!fields.empty()) {
                    const Target& field = *Pick(fields);
                    Note("type {} \"{}\"", field.name, text);
                    game->ClickAt(field.point);
                } else {
                    Note("type \"{}\"", text);
                }
                SimulatedInput::Type(text);
                game->Step();
                break;
            }
            case Kind::Wait: {
                const Seconds wait{Uniform(0.0, kLongestWait.count())};
                Note("wait {:.2f} s", wait.count());
                game->Advance(wait);
                break;
            }
        }
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        const std::vector<std::string> forms = game->Forms();
        formsSeen_.insert(forms.begin(), forms.end());
        std::string line = fmt::format("#{} [{}] {}", action_, fmt::join(forms, " "),
                                       fmt::format(format, std::forward<Args>(args)...));
        if (verbose_) std::cerr << line << '\n';
        actions_.push_back(std::move(line));
        if (actions_.size() > kActionsShown) actions_.pop_front();
    }

    // Starts the game anew after it quit, as a player would.
    void RestartIfQuit() {
        if (!Application::Get().IsQuitting()) return;
        Note("the game quit; starting it again");
        ReadLog();
        Model() = {};
        Start();
        ++restarts_;
    }

    // Takes the log since the last time, and keeps the first error: nothing that a player does may log one.
    void ReadLog() {
        for (auto& [level, text] : log.TakeAll()) {
            if (level >= Log::Level::Error && !fault_) fault_ = "an error was logged: " + text;
            logLines_.push_back(std::move(text));
            if (logLines_.size() > kLogLinesShown) logLines_.pop_front();
        }
        for (std::string& toast : game->Toasts()) Note("toast \"{}\"", toast);
    }

    // Fails with what is needed to see and repeat the fault.
    void Fail(std::string_view what) {
        ADD_FAILURE() << what << "\nseed " << seed_ << ", action " << action_ << " of " << count_
                      << "\nthe last actions:\n"
                      << fmt::format("{}", fmt::join(actions_, "\n")) << "\nthe last of the log:\n"
                      << fmt::format("{}", fmt::join(logLines_, "\n"));
    }

    // Whether some form is open and something on it can be clicked; a while without that is being stuck.
    bool OffersAWayOut() const { return !Widgets::OpenForms().empty() && !Targets().empty(); }

    static bool IsHome() {
        const std::vector<SceneObject*> forms = Widgets::OpenForms();
        return !forms.empty() && (forms.back()->Name() == "MenuForm" || forms.back()->Name() == "LoginForm");
    }

    // By Escape, the ways out of each screen and patience, to the menu or the sign-in; false if that fails.
    bool WalkHome() {
        for (int step = 0; step < kStepsHome; ++step) {
            RestartIfQuit();
            if (IsHome()) return true;
            std::vector<Target> targets = Targets();
            std::erase_if(targets, [](const Target& target) { return !Matches(kWayOut, target.name); });
            if (step % 2 == 0 || targets.empty()) {
                Note("home: key Escape");
                game->Key("Escape");
            } else {
                const Target& target = Pick(targets);
                Note("home: click {}", target.name);
                game->ClickAt(target.point);
            }
            game->Advance(1s);
        }
        RestartIfQuit();
        return IsHome();
    }

    std::optional<std::string> fault_;
    std::mt19937_64 random_;
    std::uint64_t seed_ = 0;
    int count_ = 0;
    int action_ = 0;
    int restarts_ = 0;
    int faults_ = 0;
    bool verbose_ = false;
    bool keepGoing_ = false;
    std::set<std::string> formsSeen_;
    std::deque<std::string> actions_;
    std::deque<std::string> logLines_;

private:
    static constexpr int kKindWeights = [] {
        int sum = 0;
        for (const auto& [kind, weight] : kKinds) sum += weight;
        return sum;
    }();
};

TEST_F(RandomPlay, NothingThatAPlayerDoesBreaksTheGame) {
    seed_ = std::stoull(Setting("REELPATH_RANDOM_SEED", std::to_string(kDefaultSeed)));
    count_ = std::stoi(Setting("REELPATH_RANDOM_ACTIONS", std::to_string(kDefaultActions)));
    verbose_ = Setting("REELPATH_RANDOM_VERBOSE", "") == "1";
    keepGoing_ = Setting("REELPATH_RANDOM_KEEP_GOING", "") == "1";
    random_.seed(seed_);
    std::cerr << fmt::format("random play: seed {}, {} actions\n", seed_, count_);
    Start();

    Seconds withoutWayOut{0};
    for (action_ = 1; action_ <= count_; ++action_) {
        try {
            const double before = Clock::Get().UnscaledTime();
            Act();
            const double after = Clock::Get().UnscaledTime();
            ReadLog();
            RestartIfQuit();

            withoutWayOut = OffersAWayOut() ? Seconds{0} : withoutWayOut + Seconds{std::max(0.0, after - before)};
            if (withoutWayOut > kLongestWithoutWayOut) {
                fault_ = fmt::format("stuck: nothing to click for {:.0f} s", withoutWayOut.count());
            } else if (action_ % kActionsBetweenWaysHome == 0) {
                if (!WalkHome()) fault_ = "no way back to the menu or the sign-in";
                ReadLog();
            }
        } catch (const std::exception& failure) {
            fault_ = failure.what();
        }
        if (action_ % kActionsBetweenProgressLines == 0) std::cerr << fmt::format("random play: {} actions\n", action_);
        if (!fault_) continue;
        Fail(*fault_);
        if (!keepGoing_) return;
        ++faults_;
        fault_.reset();
        withoutWayOut = Seconds{0};
        Model() = {};
        Start();
    }
    std::cerr << fmt::format("random play: {} actions, {} restarts, {} faults; seen: {}\n", count_, restarts_, faults_,
                             fmt::join(formsSeen_, " "));
}

}  // namespace
}  // namespace reelpath
