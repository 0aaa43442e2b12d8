// The cost of a frame: at rest, with many objects of which some move, and with a page of a book turning.

#include <cmath>

#include "bench/Bench.h"
#include "engine/anim/Tween.h"
#include "engine/input/SimulatedInput.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace reelpath::bench {
namespace {

constexpr std::string_view kStage = R"(
<Object name="Stage">
  <Camera name="Camera" z="-10" background="black"/>
  <Canvas name="Canvas" camera="../Camera">
    <CanvasScaler/>
    <GridLayout name="Cards" anchor="stretch" cellSize="120 80"/>
  </Canvas>
</Object>)";

constexpr int kObjectsPerCard = 10;
constexpr std::string_view kCard = R"(
<Image name="Card" sprite="Common/panel_dark">
  <Button/>
  <HorizontalLayout name="Row" anchor="stretch" spacing="2" align="center">
    <Image name="Icon" sprite="Common/toggle_check" size="16 16"/>
    <Label name="Name" text="Cinema" fontSize="14" fitWidth="true"/>
    <Label name="Count" text="30" fontSize="14" fitWidth="true"/>
  </HorizontalLayout>
  <Object name="Marks" alpha="0.8">
    <Image name="Lock" sprite="Common/close" size="16 16" pos="40 24"/>
    <Image name="Heart" sprite="Common/slider_handle" size="16 16" pos="-40 24"/>
    <Label name="Note" text="三十夜" fontSize="12" pos="0 -24"/>
  </Object>
  <Image name="Mover" sprite="Common/slider_fill" size="30 8"/>
</Image>)";

// Gives the one object of each card that is there to be tweened.
std::vector<SceneObject*> BuildCards(int objects) {
    SceneObject& cards = Scene::Get().Root().Adopt(Layout::Build(kStage, "stage")).Find("Canvas/Cards");
    const auto card = Layout::Build(kCard, "card");
    std::vector<SceneObject*> movers;
    for (int i = 0; i < objects / kObjectsPerCard; ++i) movers.push_back(&card->CopyUnder(cards).Find("Mover"));
    return movers;
}

// Moves, scales, fades and resizes in turn; the last makes every frame do some layout.
Tween StartTween(SceneObject& mover, size_t kind) {
    switch (kind % 4) {
        case 0: return TweenPosition(mover, {30, 20}, 1);
        case 1: return TweenScale(mover, Vec3(2), 1);
        case 2: return TweenAlpha(mover.Require<Graphic>(), 0, 1);
        default: return TweenValue(mover, 30, 90, 1, [&](float width) { mover.Rect().SetWidth(width); });
    }
}

double BusyFrameMs(int objects, bool underPointer) {
    const TemporaryFolder data;
    Engine engine(OffscreenOptions(data, Clock::Mode::Stepped));
    for (size_t i = 0; SceneObject * mover : BuildCards(objects)) {
        StartTween(*mover, i++).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    if (underPointer) SimulatedInput::Move({900, 500});
    return MedianMs(600, [&] { engine.Update(1.0 / 60); });
}

void AtRest() {
    const TemporaryFolder data;
    Engine engine(OffscreenOptions(data, Clock::Mode::Real));
    BuildCards(2000);
    SimulatedInput::Move({900, 500});
    for (int i = 0; i < 30; ++i) engine.RunFrame();

    const auto drawnBefore = Compositor::Get().FramesDrawn();
    const double wall = WallSeconds();
    const double cpu = CpuSeconds();
    for (int i = 0; i < 180; ++i) engine.RunFrame();
    Report("unchanged screen: share of one core", (CpuSeconds() - cpu) / (WallSeconds() - wall) * 100, 5, "%");
    Report("unchanged screen: frames drawn", Compositor::Get().FramesDrawn() - drawnBefore, 0, "");
}

// A book of six pages, each with words and a picture.
constexpr std::string_view kBook = R"(
<Object name="Stage">
  <Camera name="Camera" z="-10" background="black"/>
  <Canvas name="Canvas" camera="../Camera">
    <CanvasScaler/>
    <BookView name="Book" size="1200 760">{}</BookView>
  </Canvas>
</Object>)";

constexpr std::string_view kPage = R"(
<Image name="Page" color="cream">
  <Label name="Number" text="Page" anchor="top" pos="0 -90" size="400 90" fontSize="64" color="ink"/>
  <Image name="Picture" sprite="Common/tape" pos="0 -40" size="300 86" rotation="12"/>
  <Label name="Words" text="The lights of the old cinema came on one by one." wrap="true" pos="0 -220"
         size="440 160" fontSize="34" color="brown"/>
</Image>)";

// Each frame drawn and read back, so that the renderer's work is in the figure; with the pointer dragging a page
// to and fro about the middle of its turn, or with the book lying open.
struct BookFrame {
    double ms;
    size_t drawCalls;
};

BookFrame MeasureBookFrame(bool turning) {
    const TemporaryFolder data;
    Engine engine(OffscreenOptions(data, Clock::Mode::Stepped));
    std::string pages;
    for (int page = 0; page < 6; ++page) pages += kPage;
    Scene::Get().Root().Adopt(Layout::Build(fmt::format(kBook, pages), "book"));
    for (int i = 0; i < 3; ++i) engine.Update(1.0 / 60);
    const Vec2 press(1500, 540);
    if (turning) {
        SimulatedInput::Press(press);
        for (int step = 1; step <= 20; ++step) {
            SimulatedInput::Move(press - Vec2(step * 25, step * 2));
            engine.Update(1.0 / 60);
        }
    }
    int frame = 0;
    const double ms = MedianMs(240, [&] {
        if (turning) SimulatedInput::Move(press - Vec2(500 + 60 * std::sin(++frame * 0.2), 40));
        engine.Update(1.0 / 60);
        Compositor::Get().Capture();
    });
    engine.Draw();
    return {ms, Compositor::Get().DrawCallsOfLastFrame()};
}

}  // namespace

void Frames() {
    AtRest();
    const double few = BusyFrameMs(2000, false);
    Report("update and layout of 2,000 objects, a tenth tweening", few, 2, "ms");
    Report("the same with ten times the objects", BusyFrameMs(20000, false) / few, 12, "times");
    // Finding what the pointer is over takes the walk of the whole tree that drawing would otherwise make.
    Note("2,000 objects, with the pointer over them", BusyFrameMs(2000, true), "ms");
    Note("20,000 objects, with the pointer over them", BusyFrameMs(20000, true), "ms");
    const BookFrame open = MeasureBookFrame(false);
    const BookFrame curling = MeasureBookFrame(true);
    Note("a book lying open, drawn and read back", open.ms, "ms");
    Report("a book with a page curling, drawn and read back", curling.ms, 16, "ms");
    Note("draw calls of the open book", static_cast<double>(open.drawCalls), "");
    Note("draw calls of the curling book", static_cast<double>(curling.drawCalls), "");
}

}  // namespace reelpath::bench
