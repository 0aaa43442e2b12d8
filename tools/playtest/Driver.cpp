/*
 * Carries out a player's actions as simulated input followed by steps of the engine. Step is the
 * only place here that updates the engine, so the other methods queue their events and then call
 * it to let the game react. The waiting methods share WaitUntil, which steps until a condition
 * holds. Patience is therefore counted in game time, however long the steps really take.
 */
#include "playtest/Driver.h"

#include <algorithm>
#include <thread>

#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/input/Input.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "framework/ResourceComponent.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "playtest/Widgets.h"

namespace reelpath {
namespace {

// Waits as long as threads are computing, and up to one step's time for those that wait for the network themselves.
void AwaitThreads() {
    using RealTime = std::chrono::steady_clock;
    const Background& background = Background::Get();
    const auto start = RealTime::now();
    // Without this wait the stepped clock would outrun work on other threads. After one step's
    // real time, only computing threads still hold it up, so a slow server cannot stall the game.
    while (RealTime::now() - start < Driver::kStep ? background.IsBusy() : background.IsComputing()) {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
}

}  // namespace

EngineOptions Driver::Prepared(EngineOptions options) {
    options.window.offscreen = true;
    options.clock = Clock::Mode::Stepped;
    return options;
}

// toasts_ is declared before listening_, so the list exists before the first toast can arrive and
// outlives the subscription.
Driver::Driver(Engine& engine)
    : engine_(engine),
      listening_(ToastManager::onToast.Subscribe([this](const std::string& text) { toasts_.push_back(text); })) {}

void Driver::Step(int frames) {
    for (int i = 0; i < frames && !Application::Get().IsQuitting(); ++i) {
        AwaitThreads();
        engine_.Update(kStep.count());
        // Nobody sees the frames, so only those are drawn that the game itself could miss.
        if (Compositor::Get().HasSideEffects()) engine_.Draw();
    }
}

void Driver::Advance(Duration time) {
    // The tiny head start absorbs rounding, so that 0.1 s takes 6 steps and not a seventh. Other
    // times are rounded up: 0.02 s takes 2 steps.
    for (Duration passed{1e-6}; passed < time && !Application::Get().IsQuitting(); passed += kStep) Step();
}

void Driver::Hover(std::string_view widget) {
    SimulatedInput::Move(Widgets::PointToReach(widget));
    Step();
}

void Driver::Click(std::string_view widget) {
    ClickAt(Widgets::PointToReach(widget));
}

// Each event gets a step of its own, so the game sees the pointer arrive, press and let go in
// separate frames.
void Driver::ClickAt(Vec2 point) {
    SimulatedInput::Move(point);
    Step();
    SimulatedInput::Press(point);
    Step();
    SimulatedInput::Release(point);
    Step();
}

void Driver::Drag(std::string_view widget, Vec2 distance) {
    DragAt(Widgets::PointToReach(widget), distance);
}

void Driver::DragAt(Vec2 from, Vec2 distance) {
    constexpr int kMoves = 12;
    constexpr int kRestingFrames = 20;  // so that letting go flings nothing
    SimulatedInput::Move(from);
    Step();
    // `distance` has y down while points have y up: dragging by (0, 100) from y 500 ends at 400.
    const Vec2 to = from + Vec2(distance.x, -distance.y);
    SimulatedInput::Press(from);
    for (int move = 1; move <= kMoves; ++move) {
        // Stepping before each move lets the game see the press at `from` first. The twelfth move
        // lands on `to`, and the resting frames below process it.
        Step();
        SimulatedInput::Move(Lerp(from, to, static_cast<float>(move) / kMoves));
    }
    Step(kRestingFrames);
    SimulatedInput::Release(to);
    Step();
}

void Driver::Type(std::string_view widget, std::string_view text) {
    // Checked before the click, so that a wrong widget is refused without being pressed.
    if (!Widgets::Find(widget).GetInParents<TextInput>()) throw Error("{} is not a text input", widget);
    Click(widget);
    if (!Input::Get().Focus()) throw Error("{} does not take the keyboard", widget);
    // Selects and deletes the old text first, so even an empty `text` leaves the field changed.
    SimulatedInput::PressKey("Ctrl+A");
    SimulatedInput::PressKey("Backspace");
    SimulatedInput::Type(text);
    Step();
}

void Driver::Key(std::string_view name) {
    SimulatedInput::PressKey(name);
    Step();
}

void Driver::Open(std::string_view form, UserData userData) {
    // A form is opened by its table row, so the tables have to be there first.
    WaitUntil([] { return GameManager::DataTable().GetDataTable<DRUIForm>() && !GameManager::Resource().IsLoading(); },
              "the tables");
    if (!UIExtension::OpenUIForm(form, std::move(userData))) throw Error("{} has no row, or is open already", form);
    WaitForm(form, std::chrono::seconds(1));
}

void Driver::Quit() {
    SimulatedInput::CloseWindow();
    Step();
}

void Driver::WaitUntil(const std::function<bool()>& isTrue, std::string_view what, Duration patience) {
    // The condition is tested before the first step, so one that already holds costs no game time.
    // With a patience of 1 s it gives up after about 60 steps.
    for (Duration waited{0}; !isTrue(); waited += kStep) {
        if (Application::Get().IsQuitting()) throw Error("the game quit while waiting for {}", what);
        if (waited >= patience) throw Error("gave up waiting for {} after {} s", what, patience.count());
        Step();
    }
}

void Driver::WaitForm(std::string_view name, Duration patience) {
    WaitUntil([&] { return Widgets::TryFindForm(name) != nullptr; }, name, patience);
}

void Driver::WaitShown(std::string_view widget, Duration patience) {
    WaitUntil([&] { return IsShown(widget); }, widget, patience);
}

void Driver::WaitClip(std::string_view name, Duration patience) {
    const auto hasStarted = [&] {
        const VideoPlayer& player = SharedPlayer();
        // The name is compared as well, because the player may still be running an earlier clip.
        return player.HasStarted() && VideoUtility::ClipName(player.Location()) == name;
    };
    WaitUntil(hasStarted, fmt::format("the clip {}", name), patience);
}

VideoPlayer& Driver::SharedPlayer() const {
    VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer();
    if (!player) throw Error("there is no shared player");
    return *player;
}

std::vector<std::string> Driver::Forms() const {
    std::vector<std::string> names;
    std::ranges::transform(Widgets::OpenForms(), std::back_inserter(names), &SceneObject::Name);
    return names;
}

bool Driver::IsShown(std::string_view widget) const {
    // An absent widget or form counts as not shown, but a name without a colon still throws.
    const SceneObject* object = Widgets::TryFind(widget);
    return object && Widgets::IsVisible(*object);
}

std::string Driver::Text(std::string_view widget) const {
    const SceneObject& object = Widgets::Find(widget);
    // A label on the widget itself wins, whether it is running or not; below it, only running
    // labels count.
    if (const auto* own = object.Get<Label>()) return own->Text();
    for (const Label* label : object.GetAllInTree<Label>()) {
        if (label->IsRunning()) return label->Text();
    }
    throw Error("{} shows no label", widget);
}

Bitmap Driver::Screenshot() {
    return Compositor::Get().Capture();
}

}  // namespace reelpath
