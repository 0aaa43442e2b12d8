// The clue hunt of the play screen, played by real clicks. The fixture's story 41 has two information clues, 411 and
// 413, and a video clue 412 behind a loading bar of one second; two done clues end the hunt.
#include "core/text/LocalizationExtension.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kEnd[] = "PlayForm:Clues/btn_clue_end";
constexpr char kPanel[] = "PlayForm:CollectUI";
constexpr char kLoading[] = "PlayForm:ClueLoading";

class Clues : public PlayTest {
protected:
    static std::string Item(int id) { return fmt::format("PlayForm:Clues/Items/{}", id); }
    static ClueHunt& Hunt() { return Widgets::FindForm("PlayForm").Require<PlayForm>().Clues(); }
    Json SentClues() const { return Last("pass_story").at("item").at(0).at("clue").at("clueIds"); }

    void StartHunt() {
        Open(41);
        game->WaitClip("clues");
        game->WaitClip("wait");
        game->WaitShown(Item(411));
        // The labels fade in, and the items take the pointer once they have.
        game->Advance(1.2s);
    }
    void Explore(int id) {
        game->Click(Item(id));
        game->WaitShown(kPanel);
        game->Click("PlayForm:CollectUI/Root/BtnClose");
    }
};

TEST_F(Clues, ExploredCluesOpenTheEndButtonAndAreSentWithThePass) {
    StartHunt();
    EXPECT_TRUE(Player().IsLooping());
    EXPECT_FALSE(game->IsShown(kEnd));
    EXPECT_FALSE(game->IsShown(Item(419)));

    game->Click(Item(411));
    game->WaitShown(kPanel);
    EXPECT_EQ(game->Text("PlayForm:CollectUI/Root/Name"), LocalizationExtension::LoadLanguage(108));
    EXPECT_EQ(game->Text("PlayForm:CollectUI/Root/Desc"), LocalizationExtension::LoadLanguage(109));
    game->Click("PlayForm:CollectUI/Root/BtnClose");
    EXPECT_FALSE(game->IsShown(kPanel));
    EXPECT_TRUE(Hunt().IsDone(411));

    // A done clue shows its label only under the pointer.
    game->Advance(1.2s);
    EXPECT_FALSE(game->IsShown(Item(411) + "/Bg"));
    game->Hover(Item(411));
    EXPECT_TRUE(game->IsShown(Item(411) + "/Bg"));
    game->Hover(Item(413));
    EXPECT_FALSE(game->IsShown(Item(411) + "/Bg"));
    EXPECT_TRUE(game->IsShown(Item(413) + "/Bg"));

    game->Click(Item(412));
    EXPECT_TRUE(game->IsShown(kLoading));
    EXPECT_FALSE(game->IsShown(Item(411)));
    game->Advance(0.5s);
    // Half the time, eased out.
    EXPECT_THAT(std::stoi(game->Text("PlayForm:ClueLoading/Percent")), AllOf(Ge(70), Le(76)));
    EXPECT_THAT(game->Text("PlayForm:ClueLoading/Desc/Dots"), AnyOf(".", "..", "..."));
    game->WaitClip("clue_clip");
    EXPECT_FALSE(game->IsShown(kLoading));
    EXPECT_FALSE(game->IsShown("PlayForm:Clues"));

    game->WaitClip("wait");
    EXPECT_TRUE(Hunt().IsDone(412));
    game->WaitShown(kEnd);
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(SentClues(), Json::parse("[411,412]"));
    EXPECT_EQ(Last("pass_story").at("item").at(0).at("dramaId"), 410);
    EXPECT_FALSE(game->IsShown("PlayForm:Clues"));
}

TEST_F(Clues, AVideoClueLeftByTheReturnButtonStaysToBeFound) {
    StartHunt();
    game->Click(Item(412));
    game->WaitClip("clue_clip");
    game->Click("PlayForm:Video");
    game->Click(kReturn);
    game->WaitClip("wait");
    EXPECT_THAT(game->Forms(), Not(Contains("StorylineForm")));
    EXPECT_TRUE(game->IsShown(Item(412)));
    EXPECT_FALSE(Hunt().IsDone(412));

    Explore(413);
    game->Advance(1.2s);
    Explore(411);
    game->WaitShown(kEnd);
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(SentClues(), Json::parse("[413,411]"));
    EXPECT_THAT(Hunt().FinishedClues().at(410), ElementsAre(413, 411));
}

// A hunt whose clues are all missing, with no target, can still be ended.
TEST_F(Clues, AHuntWithNothingToFindStillEnds) {
    Open(44);
    game->WaitShown(kEnd);
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(SentClues(), Json::parse("[]"));
}

// Its loading bar, left running, starts no clip once the player has gone on to another story.
TEST_F(Clues, AClueLeftWhileLoadingDoesNothingToTheNextDrama) {
    StartHunt();
    game->Click(Item(412));
    game->Key("Escape");
    game->WaitForm("StorylineForm");
    Leave();
    Open(11);
    game->WaitClip("plain");
    game->Advance(2s);
    const std::vector<ServerRequest> queries = server.Requests("resource/query");
    EXPECT_THAT(queries, Not(Contains(Field(&ServerRequest::body, HasSubstr("clue_clip")))));
    EXPECT_FALSE(game->IsShown(kLoading));
    EXPECT_FALSE(game->IsShown("PlayForm:Clues"));
}

}  // namespace
}  // namespace reelpath
