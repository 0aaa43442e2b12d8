// The player's model, with a far longer story than any game has.

#include "api/Envelope.h"
#include "api/Json.h"
#include "app/Game.h"
#include "bench/Bench.h"
#include "core/AssetUtility.h"
#include "core/DataTableExtension.h"
#include "framework/ResourceComponent.h"
#include "net/ChapterGraph.h"
#include "net/PlayerDataModel.h"
#include "support/GameFolder.h"

namespace reelpath::bench {
namespace {

constexpr int kStories = 5000;
constexpr int kStoriesOfChapter = 1000;

// Ids and chapters both count from 1: stories 1 to 1000 are in chapter 1, 1001 begins chapter 2
// and 5000 ends chapter 5.
int ChapterOf(int story) {
    return 1 + (story - 1) / kStoriesOfChapter;
}

// Each story offers the next two. Every other one is part of a mixed combination, whose drama has to be searched for.
void WriteStory(const GameFolder& folder) {
    std::string stories;
    std::string dramas;
    for (int id = 1; id <= kStories; ++id) {
        // Odd ids, except the last odd one of each chapter: 999, 1999 and so on stay plain.
        const bool isMixed = id % 2 == 1 && id % kStoriesOfChapter != kStoriesOfChapter - 1;
        // A mixed story points to row 1 of the combinations written below, a plain one to the
        // drama with its own id.
        stories += fmt::format(R"({{"Id":{},"chapter":{},"combination":{},"relativeId":{}}})", id, ChapterOf(id),
                               isMixed ? 2 : 0, isMixed ? 1 : id) +
                   "\n";
        // The choices cross chapters, as 999 offers 1000 and 1001. The last two stories also name
        // 5001 and 5002, which have no row.
        dramas +=
            fmt::format(R"({{"Id":{0},"storyId":{0},"task":2,"next1":{1},"next2":{2}}})", id, id + 1, id + 2) + "\n";
    }
    folder.Write(AssetUtility::GetDataTableAsset("Story"), stories);
    folder.Write(AssetUtility::GetDataTableAsset("Drama"), dramas);
    folder.Write(AssetUtility::GetDataTableAsset("MixedCombination"), R"({"Id":1,"Type":1,"dramaId":[1,9999]})");
}

std::string SaveReply() {
    v1::GetDataResp save;
    save.set_last_play_story_id(kStories);
    for (int id = 1; id <= kStories; ++id) {
        v1::Story& story = *save.add_storys();
        story.set_story_id(id);
        story.set_chapter_id(ChapterOf(id));
        // Every tenth story is unlocked but not passed. So 5000 is open and 4999 passed, which is
        // what Player checks after applying the save.
        story.set_status(id % 10 == 0 ? v1::UNLOCK : v1::PASS);
        story.set_unlock_time(1'700'000'000 + id);
        story.set_pass_time(1'700'000'060 + id);
    }
    return fmt::format(R"({{"code":0,"message":"","data":{}}})", WriteJson(save));
}

}  // namespace

void Player() {
    const GameFolder folder;
    WriteStory(folder);
    const TemporaryFolder data;
    Options options{OffscreenOptions(data, Clock::Mode::Stepped)};
    options.engine.gameFolder = folder.Get();
    Game game(options);
    while (!FindRow<DRUIForm>(100) || GameManager::Resource().IsLoading()) game.GetEngine().Update(0);

    // Built once and outside the measure, so that only reading and applying it are timed.
    const std::string reply = SaveReply();
    PlayerDataModel model;
    const auto apply = [&] { model.SetUserData(ReadJson<v1::GetDataResp>(ReadEnvelope(reply).value().data)); };
    // The second function empties the model, so that a save is applied to a new one each time. It
    // has to run before a pass and not after, or the check below would find nothing.
    const double saveMs = MedianMs(9, apply, [&] { model = {}; });
    if (!model.IsStoryPassed(kStories - 1) || !model.IsStoryUnlock(kStories)) throw Error("the save was not applied");
    Report("a save of 5,000 stories, read and applied", saveMs, 50, "ms");

    const double graphMs = MedianMs(9, [] {
        const int lastChapter = ChapterOf(kStories);
        // Starts at 5000 - 1000 + 1 = 4001, the first story of chapter 5. Building the graph is
        // timed along with the walk.
        const auto stories = BuildChapterGraph(lastChapter).FindAllNodesWithBranch(kStories - kStoriesOfChapter + 1);
        // The walk has to reach the whole chapter and nothing beyond it; a shorter one would make
        // the time look better than it is.
        if (stories.size() != kStoriesOfChapter) throw Error("the walk found {} stories", stories.size());
    });
    Report("a graph of 1,000 stories, built and walked", graphMs, 10, "ms");
}

}  // namespace reelpath::bench
