// Combination and mixed stories, and the CS result panel, played through with real input.
#include "core/GameEvents.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"

namespace reelpath {
namespace {

using namespace testing;

class Combinations : public PlayTest {
protected:
    Combinations() {
        // 51: a combination whose first drama offers a way round back to itself, and a way on to its end.
        // 53: a combination with an ending, whose first drama leads nowhere.
        // 55: a combination that opens with the fixture's prompts, 2 of them needed; 56: one with prompts but none
        // listed. 59: a combination that opens with a clue hunt and goes on by direct options. 61: an Origin run of
        // two dramas; 62: an Origin run of a clue hunt, direct options and its end; 71 and 72: a CS run over two
        // stories.
        moreRows["Story"] = R"({"Id":51,"chapter":1,"combination":1,"relativeId":5}
{"Id":53,"chapter":1,"combination":1,"relativeId":6,"endingID":1}
{"Id":55,"chapter":1,"combination":1,"relativeId":8}
{"Id":56,"chapter":1,"combination":1,"relativeId":9}
{"Id":57,"chapter":1,"combination":1,"relativeId":99}
{"Id":58,"chapter":1,"combination":2,"relativeId":99}
{"Id":59,"chapter":1,"combination":1,"relativeId":10}
{"Id":61,"chapter":1,"combination":2,"relativeId":6}
{"Id":62,"chapter":1,"combination":2,"relativeId":8}
{"Id":71,"chapter":1,"combination":2,"relativeId":7}
{"Id":72,"chapter":1,"combination":2,"relativeId":7})";
        moreRows["Combination"] = R"({"Id":5,"dramaId":[510,513]}
{"Id":6,"dramaId":[530,531]}
{"Id":8,"dramaId":[550,553]}
{"Id":9,"dramaId":[560,553]}
{"Id":10,"dramaId":[590,592]})";
        moreRows["MixedCombination"] = R"({"Id":6,"Type":1,"dramaId":[610,611]}
{"Id":7,"Type":2,"dramaId":[710,720]}
{"Id":8,"Type":1,"dramaId":[620,622]})";
        moreRows["Drama"] = R"({"Id":510,"storyId":51,"videoId":"c_open","task":3,"reward":"3:5:10",)"
                            R"("option1":108,"next1":511,"option2":109,"next2":512}
{"Id":511,"storyId":51,"videoId":"c_round","task":1,"passNextId":510,"reward":"3:5:4"}
{"Id":512,"storyId":51,"videoId":"c_on","task":1,"passNextId":513,"reward":"4:5:1"}
{"Id":513,"storyId":51,"videoId":"c_end","task":3,"option1":108,"next1":140,"passNextId":140,"failNextId":110}
{"Id":530,"storyId":53,"videoId":"c_last","task":1}
{"Id":531,"storyId":53,"videoId":"c_unseen","task":1}
{"Id":550,"storyId":55,"videoId":"c_prompts","task":5,"SpecialId":[151,152,153],"reach":"3:2",)"
                            R"("passNextId":551,"failNextId":552}
{"Id":551,"storyId":55,"videoId":"c_won","task":1,"passNextId":553}
{"Id":552,"storyId":55,"videoId":"c_lost","task":1,"passNextId":553}
{"Id":553,"storyId":55,"videoId":"c_closing","task":1,"passNextId":140,"failNextId":140}
{"Id":560,"storyId":56,"videoId":"c_no_prompts","task":5,"reach":"1","passNextId":551,"failNextId":552}
{"Id":570,"storyId":57,"videoId":"c_orphan","task":1,"passNextId":140}
{"Id":580,"storyId":58,"videoId":"m_orphan","task":1,"passNextId":140}
{"Id":590,"storyId":59,"videoId":"c_clues","task":4,"SpecialId":[411,413],"reach":"3:2",)"
                            R"("taskVideoId":"wait","passNextId":591}
{"Id":591,"storyId":59,"videoId":"c_direct","task":2,"triggerTime":1,"taskVideoId":"wait",)"
                            R"("option1":108,"next1":592,"option2":109,"next2":140}
{"Id":592,"storyId":59,"videoId":"c_end","task":1,"passNextId":140,"failNextId":110}
{"Id":610,"storyId":61,"videoId":"m_first","task":1,"passNextId":611,"reward":"3:6:5"}
{"Id":611,"storyId":61,"videoId":"m_end","task":1,"passNextId":110,"failNextId":140}
{"Id":620,"storyId":62,"videoId":"m_clues","task":4,"SpecialId":[411,413],"reach":"3:2",)"
                            R"("taskVideoId":"wait","passNextId":621}
{"Id":621,"storyId":62,"videoId":"m_direct","task":2,"triggerTime":1,"taskVideoId":"wait",)"
                            R"("option1":108,"next1":140,"option2":109,"next2":622}
{"Id":622,"storyId":62,"videoId":"m_end","task":1,"passNextId":110,"failNextId":140}
{"Id":710,"storyId":71,"videoId":"cs_prompts","task":5,"passNextId":140,"failNextId":140}
{"Id":720,"storyId":72,"videoId":"cs_end","task":1,"passNextId":110,"failNextId":140})";
    }

    // Every pass is answered with the combination's evaluation and a value.
    void EvaluateAs(v1::Evaluate evaluate, int value, int nextStoryId = 0) {
        server.AnswerWith("pass_story", [=](const ServerRequest& request) {
            return Finished(Json::parse(request.body).at("storyId"), v1::PASS,
                            fmt::format(R"(,"nextStoryId":{},"reward":{{"combine":{{"value":{},"evaluate":{}}}}})",
                                        nextStoryId, value, int(evaluate)));
        });
    }
    // The stories asked for, by either request, in order.
    std::vector<int> Entered() const {
        std::vector<int> ids;
        for (const ServerRequest& request : server.Requests()) {
            if (request.path.ends_with("start_story") || request.path.ends_with("choose_story")) {
                ids.push_back(Json::parse(request.body).at("storyId"));
            }
        }
        return ids;
    }
    static StoryRouter& Router() { return Widgets::FindForm("PlayForm").Require<PlayForm>().Router(); }
    void Choose(int option) {
        game->WaitShown(Option(option));
        game->Click(Option(option));
    }
    // Finds the fixture's two information clues by clicking them, which opens the hunt's end button.
    void HuntClues(const char* clip) {
        game->WaitClip(clip);
        game->WaitClip("wait");
        for (const int clue : {411, 413}) {
            const std::string item = fmt::format("PlayForm:Clues/Items/{}", clue);
            game->WaitShown(item);
            // The labels fade in, and the items take the pointer once they have.
            game->Advance(1.2s);
            game->Click(item);
            game->WaitShown("PlayForm:CollectUI");
            game->Click("PlayForm:CollectUI/Root/BtnClose");
        }
        game->WaitShown("PlayForm:Clues/btn_clue_end");
        game->Click("PlayForm:Clues/btn_clue_end");
    }
};

TEST_F(Combinations, ACombinationPlaysDramaByDramaAndIsPassedOnceWithEveryRecord) {
    EvaluateAs(v1::REACHED, 30);
    Open(51);
    game->WaitClip("c_open");
    Choose(1);
    game->WaitClip("c_round");
    game->WaitClip("c_open");
    // The same way round again leaves no second record of it.
    Choose(1);
    game->WaitClip("c_round");
    game->WaitClip("c_open");
    Choose(2);
    game->WaitClip("c_on");
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    // The end drama passes the story when its clip ends, and offers no options.
    game->WaitClip("c_end");
    EXPECT_EQ(Router().scores.dicComValue.at(5), 10 + 4 + 4 - 1);
    game->WaitClip("dead_end");
    EXPECT_FALSE(game->IsShown(kOptions));

    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
    EXPECT_EQ(Last("pass_story").at("storyId"), 51);
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([
        {"dramaId":510,"optId":1,"messages":[]},{"dramaId":511,"messages":[]},{"dramaId":510,"optId":2,"messages":[]},
        {"dramaId":512,"messages":[]},{"dramaId":513,"optId":2,"messages":[]}])"));
    EXPECT_THAT(Entered(), ElementsAre(51, 14));
    // The combined pass writes no value of its own.
    EXPECT_EQ(Router().scores.dicComValue.at(5), 17);
    EXPECT_THAT(Router().comPassDrama, IsEmpty());

    // Short of its target the combination takes the end drama's other way.
    Leave();
    EvaluateAs(v1::GENERAL, 12);
    Open(51);
    Choose(2);
    game->WaitClip("c_end");
    game->WaitClip("plain");
    EXPECT_EQ(Last("pass_story").at("item").size(), 3);
}

TEST_F(Combinations, PromptsInACombinationPickTheirBranchByTheHitsWithNoRequest) {
    EvaluateAs(v1::REACHED, 0);
    Open(55);
    // One hit of the two needed.
    game->WaitShown("PlayForm:Prompts/151/CircleIn");
    game->Click("PlayForm:Prompts/151/CircleIn");
    game->WaitClip("c_lost");
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    game->WaitClip("dead_end");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([
        {"dramaId":550,"messages":[],"qte":{"qteIds":[151]}},{"dramaId":552,"messages":[]},
        {"dramaId":553,"messages":[]}])"));

    // With no prompts to show, none is needed.
    Leave();
    Open(56);
    game->WaitClip("c_won");
}

TEST_F(Combinations, AClueHuntAndDirectOptionsInACombinationAreRecordedForItsOnePass) {
    EvaluateAs(v1::REACHED, 0);
    Open(59);
    HuntClues("c_clues");
    game->WaitClip("c_direct");
    Choose(1);
    game->WaitClip("c_end");
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    game->WaitClip("dead_end");
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
    EXPECT_EQ(Last("pass_story").at("storyId"), 59);
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([
        {"dramaId":590,"messages":[],"clue":{"clueIds":[411,413]}},{"dramaId":591,"optId":1,"messages":[]},
        {"dramaId":592,"messages":[]}])"));
    EXPECT_THAT(Entered(), ElementsAre(59, 14));
}

TEST_F(Combinations, AClueHuntAndDirectOptionsInAMixedRunPassEachDramaByItself) {
    EvaluateAs(v1::GENERAL, 0);
    Open(62);
    HuntClues("m_clues");
    game->WaitClip("m_direct");
    EXPECT_EQ(Last("pass_story").at("item"),
              Json::parse(R"([{"dramaId":620,"messages":[],"clue":{"clueIds":[411,413]}}])"));
    Choose(2);
    game->WaitClip("m_end");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":621,"optId":2,"messages":[]}])"));
    // Short of its target the run's end takes its other way.
    game->WaitClip("dead_end");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":622,"messages":[]}])"));
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(3));
    EXPECT_THAT(Entered(), ElementsAre(62, 62, 62, 14));
}

TEST_F(Combinations, ACombinedPassThatFailsOrBringsNoEvaluationLeavesTheReturnButton) {
    // Until the story has been entered by choosing it, the player knows no evaluation of it.
    const ServerReply replies[] = {Finished(51, v1::PASS), {.status = 500}};
    for (const ServerReply& reply : replies) {
        server.AnswerOnce("pass_story", reply);
        Open(51);
        Choose(2);
        game->WaitClip("c_end");
        game->WaitShown(kReturn);
        EXPECT_THAT(Entered(), Each(51));
        game->Key("Escape");
        game->WaitForm("StorylineForm");
        Leave();
    }
    log.Take("500");
    // Entering the story again by its id forgot the records of the failed pass.
    EXPECT_EQ(Last("pass_story").at("item").size(), 3);
}

TEST_F(Combinations, ADramaWithNoWayOnInAStoryWithAnEndingPassesItselfForTheEnding) {
    Open(53);
    game->WaitForm("EndingForm");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":530,"messages":[]}])"));
}

TEST_F(Combinations, AMixedRunPassesEachDramaAndItsEndIsEvaluated) {
    EvaluateAs(v1::REACHED, 20);
    Open(61);
    game->WaitClip("m_first");
    EXPECT_EQ(Router().scores.dicMixComValue.at(6), 5);
    game->WaitClip("m_end");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":610,"messages":[]}])"));
    game->WaitClip("plain");
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":611,"messages":[]}])"));
    EXPECT_THAT(Entered(), ElementsAre(61, 61, 11));
    // Each pass took the server's value.
    EXPECT_EQ(Router().scores.dicMixComValue.at(6), 20);
}

TEST_F(Combinations, TheServerChoosesWhereACSPromptDramaLeadsAndTheRunsEndRestartsTheCount) {
    server.Answer("start_story", Data(R"({"combineNum":3})"));
    server.Answer("choose_story", Data(R"({"combineNum":3})"));
    EvaluateAs(v1::REACHED, 0, 72);
    Open(71);
    game->WaitClip("cs_prompts");
    game->WaitClip("cs_end");
    EXPECT_EQ(Router().scores.CSComNum, 3);
    EXPECT_EQ(Last("pass_story").at("item"), Json::parse(R"([{"dramaId":710,"messages":[],"qte":{"qteIds":[]}}])"));
    game->WaitClip("plain");
    EXPECT_EQ(Router().scores.CSComNum, 0);
    EXPECT_THAT(Entered(), ElementsAre(71, 72, 11));

    // A story with no dramas ends the run there.
    Leave();
    EvaluateAs(v1::REACHED, 0, 999);
    Open(71);
    game->WaitClip("cs_prompts");
    game->WaitShown(kReturn);
    EXPECT_THAT(Entered(), ElementsAre(71, 72, 11, 71));
}

TEST_F(Combinations, ADramaWhoseCombinationRowIsMissingEndsTheRoutingWithTheReturnButton) {
    // Only a target entry reaches such a drama: the CS result's is one.
    for (const int orphan : {570, 580}) {
        SCOPED_TRACE(orphan);
        Open(14);
        game->WaitClip("dead_end");
        game->Open("CsResultForm", std::vector<std::any>{true, orphan});
        game->WaitClip(orphan == 570 ? "c_orphan" : "m_orphan");
        game->Advance(4s);
        EXPECT_TRUE(Router().HasStopped());
        EXPECT_TRUE(game->IsShown(kReturn));
        EXPECT_EQ(Widgets::FindForm("PlayForm").Require<PlayForm>().Drama()->Id, orphan);
        EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
        Leave();
    }
}

TEST_F(Combinations, TheCSResultFadesOutAndThenThePlayScreenFollowsItsDrama) {
    Open(14);
    game->WaitClip("dead_end");
    // Closed by hand, it hands over nothing.
    game->Open("CsResultForm", std::vector<std::any>{true, 150});
    EXPECT_TRUE(game->IsShown("CsResultForm:CanvasGroup/Success"));
    EXPECT_FALSE(game->IsShown("CsResultForm:CanvasGroup/Fail"));
    game->Advance(0.5s);
    game->Click("CsResultForm:**/Success/BtnClose");
    game->Advance(4s);
    EXPECT_THAT(Entered(), ElementsAre(14));

    game->Open("CsResultForm", std::vector<std::any>{false, 110});
    EXPECT_TRUE(game->IsShown("CsResultForm:CanvasGroup/Fail"));
    game->Advance(2.8s);
    EXPECT_THAT(game->Forms(), Contains("CsResultForm"));
    game->WaitClip("plain", 1s);
    EXPECT_THAT(game->Forms(), Not(Contains("CsResultForm")));
    EXPECT_THAT(Entered(), ElementsAre(14, 11));
}

}  // namespace
}  // namespace reelpath
