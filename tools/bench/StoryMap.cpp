// The story map of a long chapter: building and refreshing it, and the update of a frame while it scrolls.

#include <map>

#include <fmt/ranges.h>

#include "app/Game.h"
#include "bench/Bench.h"
#include "core/AssetUtility.h"
#include "core/form/UIExtension.h"
#include "engine/input/SimulatedInput.h"
#include "engine/system/Files.h"
#include "net/PlayerDataModel.h"
#include "playtest/Widgets.h"
#include "story/StorylineForm.h"
#include "support/GameFolder.h"
#include "support/StoryMapLayout.h"
#include "support/TestServer.h"

namespace reelpath::bench {
namespace {

constexpr int kStories = 200;
// Stories have the ids 5001 to 5200, and each one's drama has ten times its story's id, 50010 to
// 52000.
constexpr int kFirst = 5001;
// The player has come this far along the chapter.
constexpr int kReached = 120;

// Every third story offers a choice of the next or the one after it; a run of one kind of node after another.
void WriteChapter(const GameFolder& folder) {
    std::string stories, dramas;
    for (int i = 0; i < kStories; ++i) {
        const int id = kFirst + i;
        const bool last = i + 1 == kStories;
        // The first match wins: place 0 gives 1, 5 gives 3, 7 gives 4, and 20 gives 1 although it
        // also fits the rule for 4. The last place, 199, gives 5 before any other rule is asked.
        const int type = last ? 5 : i % 4 == 0 ? 1 : i % 17 == 5 ? 3 : i % 13 == 7 ? 4 : 2;
        stories += fmt::format(R"({{"Id":{},"chapter":1,"type":{},"relativeId":{},"name":"10100","endingID":1}})"
                               "\n",
                               id, type, id * 10);
        if (last) {
            // No next id, so the chapter ends here.
            dramas += fmt::format(R"({{"Id":{},"storyId":{},"task":1}})"
                                  "\n",
                                  id * 10, id);
        } else if (i % 3 == 0 && i + 2 < kStories) {
            // Place 0 offers 50020 and 50030. The bound keeps the second choice inside the
            // chapter: place 198 is a multiple of three, but 200 does not exist, so it simply
            // passes on to 199.
            dramas += fmt::format(R"({{"Id":{},"storyId":{},"task":2,"next1":{},"next2":{},"reward":"1:1:5"}})"
                                  "\n",
                                  id * 10, id, (id + 1) * 10, (id + 2) * 10);
        } else {
            dramas += fmt::format(R"({{"Id":{},"storyId":{},"task":1,"passNextId":{}}})"
                                  "\n",
                                  id * 10, id, (id + 1) * 10);
        }
    }
    folder.Write(AssetUtility::GetDataTableAsset("Story"), stories);
    folder.Write(AssetUtility::GetDataTableAsset("Drama"), dramas);
    folder.Write(AssetUtility::GetDataTableAsset("Chapter"),
                 fmt::format(R"({{"Id":1,"type":1,"chaptername":10000,"openId":{},"endId":[{}]}})"
                             "\n",
                             kFirst, kFirst + kStories - 1));
}

void RunUntil(Engine& engine, std::string_view what, const std::function<bool()>& isTrue) {
    // Counts frames and not seconds: 3600 steps of 1/60 s are one minute of the game's time,
    // however long they take.
    for (int frames = 0; !isTrue(); ++frames) {
        if (frames > 3600) throw Error("gave up waiting for {}", what);
        engine.Update(1.0 / 60);
    }
}

}  // namespace

void StoryMap() {
    const GameFolder gameFolder;
    // Has to come before the game is made, which reads the tables as it starts.
    WriteChapter(gameFolder);
    const TemporaryFolder data;
    TestServer server;
    std::vector<int> line;
    // Takes the second choice wherever there is one, so the places run 0, 2, 3, 5, 6 and so on to
    // 119. That makes 80 stories, each reachable from the one before it.
    for (int i = 0; i < kReached; i += 1 + (i % 3 == 0)) line.push_back(kFirst + i);
    server.Answer("", {.body = R"({"code":0,"message":"","data":{}})"});
    // Names the same stories as passed that the model is given below, so that server and model
    // agree.
    server.Answer("get_unlock_chapter",
                  {.body = fmt::format(R"({{"code":0,"message":"","data":{{"chapters":[{{"id":1,"completedRate":60,)"
                                       R"("lineStoryIds":[{}]}}]}}}})",
                                       fmt::join(line, ","))});
    Options options{OffscreenOptions(data, Clock::Mode::Stepped), server.Url()};
    options.engine.gameFolder = gameFolder.Get();
    options.engine.http.caFile = server.CertificateFile();
    Game game(options);
    Engine& engine = game.GetEngine();
    RunUntil(engine, "the launch screen", [] { return Widgets::TryFindForm("LaunchForm"); });

    // The layout follows from the tables, which the game has now read.
    gameFolder.Write("Resources/Storyline_1.xml", PlainStoryMapLayout(1));
    PlayerDataModel& model = PlayerDataModel::Instance();
    model.SignIn("bench-token", "1");
    // The whole path is unlocked and passed, and its last story, 5120, becomes the current one.
    for (const int id : line) {
        model.SetStoryNodeUnlock(id);
        model.SetStoryNodePassed(id);
    }
    model.cur_story_id = line.back();
    UIExtension::OpenUIForm(UIFormId::StorylineForm, 1);
    // An open form is not enough: the requests have to be answered too, so that no late answer
    // falls into the measures.
    RunUntil(engine, "the map", [] { return Widgets::TryFindForm("StorylineForm") && HttpClient::Get().IsIdle(); });
    StorylineForm& map = Widgets::FindForm("StorylineForm").Require<StorylineForm>();
    // Stays valid through the measure, because the reset destroys the children and not this
    // object.
    SceneObject& content = map.Scroll().Content();

    Report(fmt::format("a map of {} stories built from its layout and refreshed", kStories),
           MedianMs(
               15,
               [&] {
                   map.LoadCurStoryline();
                   map.UpdateNodeInfo();
               },
               [&] {
                   // Without this the next pass would start from a map that already has its nodes.
                   content.DestroyChildren();
                   // Another chapter and back: the graph is built again too.
                   map.Nodes().SetChapter(0);
                   map.Nodes().SetChapter(1);
                   // This frame belongs to the reset, so its work stays out of the measured part.
                   engine.Update(1.0 / 60);
               }),
           50, "ms");
    // Needs no reset, as it goes over the nodes that the last pass above has left.
    Note("the same map refreshed", MedianMs(15, [&] { map.UpdateNodeInfo(); }), "ms");

    // A drag from right to left and back, a step each frame.
    Vec2 pointer(1500, 540);
    float step = -18;
    SimulatedInput::Press(pointer);
    // Gives the press a frame of its own before the first move, and the starting position is read
    // after it.
    engine.Update(1.0 / 60);
    const float start = content.Rect().AnchoredPosition().x;
    float travelled = 0;
    Report("update of a frame while the map scrolls",
           MedianMs(
               600,
               [&] {
                   engine.Update(1.0 / 60);
                   // Keeps the farthest distance and not the last, since the drag goes back and
                   // forth and may end near its start.
                   travelled = std::max(travelled, std::abs(content.Rect().AnchoredPosition().x - start));
               },
               [&] {
                   // Turns before the step that would leave the range from 300 to 1600. From 1500
                   // the pointer goes down to 312, as the next step would reach 294, then up to
                   // 1590 and back again.
                   if (pointer.x + step < 300 || pointer.x + step > 1600) step = -step;
                   pointer.x += step;
                   SimulatedInput::Move(pointer);
               }),
           2, "ms");
    SimulatedInput::Release(pointer);
    engine.Update(1.0 / 60);
    // If the map had stood still, the time above would be that of an idle frame.
    if (travelled == 0) throw Error("the map did not scroll");
}

}  // namespace reelpath::bench
