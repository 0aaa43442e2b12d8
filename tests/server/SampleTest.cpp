// The real client against the real server, with the sample story.
#include <random>

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

// Makes a request with one int field set, which protobuf's own setters can't do in a single
// expression. Further fields are set on the result.
template <class Request>
Request With(void (Request::*set)(int), int value) {
    Request request;
    (request.*set)(value);
    return request;
}

// Plays as the play screen reports, with no clips. It takes the option that it has taken least,
// and hits half of the prompts, unless it courts someone.
class Walker {
public:
    // Waits for the answers.
    explicit Walker(std::function<void()> settle) : settle_(std::move(settle)) {}

    // From the story to an ending, whose id it gives; 0 when the server refuses something.
    int Walk(int storyId) {
        // The limit ends a walk that goes round in circles. An unknown story, a refusal and a walk
        // that is too long all give 0.
        for (int steps = 0; steps < kLongestWalk; ++steps) {
            const DRStory* story = FindRow<DRStory>(storyId);
            if (!story || !Enter(*story)) return 0;
            const std::optional<int> next = Finish(*story);
            if (!next) return 0;
            // Looked at after Finish, so the ending's own story is passed as well.
            if (story->endingID > 0) return story->endingID;
            storyId = *next;
        }
        return 0;
    }

    // The id of the character whose favor is sought, or 0 for nobody. It steers the choice of
    // options and whether prompts may be missed.
    int courted = 0;

private:
    static constexpr int kLongestWalk = 200;

    static WebReqMgr& Client() { return *WebReqMgr::Instance(); }
    static PlayerDataModel& Model() { return PlayerDataModel::Instance(); }

    // Asks for whatever the server needs before a story can be reported. It tells of success by
    // the callback alone, which sets `entered`.
    bool Enter(const DRStory& story) {
        if (!Model().IsChapterUnlock(story.chapter)) {
            Client().ReqUnlockChapter(With(&v1::UnlockChapterReq::set_chapter_id, story.chapter), {});
            // The unlocking has to be answered before the model is asked how to enter the story.
            settle_();
        }
        bool entered = false;
        const auto onEntered = [&](int) { entered = true; };
        if (Model().IsReqChoose(story.Id)) {
            Client().ReqChooseStory(With(&v1::ChooseStoryReq::set_story_id, story.Id), onEntered);
        } else {
            Client().ReqStartStory(With(&v1::StartStoryReq::set_story_id, story.Id), onEntered);
        }
        // The callback writes to a local variable, so the answer must be in before the function
        // returns.
        settle_();
        return entered;
    }

    // Reports the story's dramas and gives the story that follows, or nothing if the server didn't
    // accept the report.
    std::optional<int> Finish(const DRStory& story) {
        auto request = With(&v1::PassStoryReq::set_story_id, story.Id);
        const auto* combination =
            story.combination == CombinationEnum::Combination ? FindRow<DRCombination>(story.relativeId) : nullptr;
        // A combination names its first drama and, in the second place, its last. For other
        // stories the drama is found by its story id.
        const DRDrama* drama =
            combination ? FindRow<DRDrama>(combination->dramaId.at(0))
                        : Table<DRDrama>().GetDataRow([&](const DRDrama& it) { return it.storyId == story.Id; });
        int nextDrama = Act(*drama, *request.add_item());
        // Follows the dramas from one choice to the next until the last one is recorded. Other
        // stories have one record and skip the loop.
        while (combination && drama->Id != combination->dramaId.at(1)) {
            drama = FindRow<DRDrama>(nextDrama);
            nextDrama = Act(*drama, *request.add_item());
        }

        std::optional<int> next;
        // A chapter's last story is ended by a call of its own, which takes a single record.
        if (Model().IsChapterEndStory(story.chapter, story.Id)) {
            auto end = With(&v1::CompleteChapterReq::set_story_id, story.Id);
            *end.mutable_item() = request.item(0);
            Client().ReqCompleteChapter(end, [&](const auto&) {
                // An option names a drama, whose story is the next one; without an option the walk
                // goes on at the start of the next chapter.
                next = request.item(0).opt_id() > 0 ? FindRow<DRDrama>(nextDrama)->storyId
                                                    : Model().GetChapterStartStoryId(story.chapter + 1);
            });
        } else {
            Client().ReqPassStory(request, [&](int nextStoryId) { next = nextStoryId; });
        }
        settle_();
        return next;
    }

    // Gives the drama that follows.
    int Act(const DRDrama& drama, v1::PassDrama& record) {
        // Fills the record as the server will check it, and each case also decides which way the
        // drama leads.
        record.set_drama_id(drama.Id);
        switch (drama.task) {
            case TaskEnum::DirectOpt:
            case TaskEnum::EmptySceneOpt: record.set_opt_id(PickOption(drama)); return drama.next[record.opt_id()];
            case TaskEnum::CollectClues:
                // The full list of clues is reported, so this kind of drama is passed.
                record.mutable_clue()->mutable_clue_ids()->Add(drama.SpecialId.begin(), drama.SpecialId.end());
                break;
            case TaskEnum::QTE:
                // A missed prompt is reported by leaving the hits out. While someone is courted no
                // random number is drawn here and the prompts are hit, so a failure can't cost
                // favor.
                if (courted == 0 && random_() % 2 == 0) return drama.failNextId;
                record.mutable_qte()->mutable_qte_ids()->Add(drama.SpecialId.begin(), drama.SpecialId.end());
                break;
            case TaskEnum::SingleChat:
            case TaskEnum::MultiChat:
                // A chat is reported in full, its messages grouped by team.
                for (const DRMessage& message : Table<DRMessage>().GetAllDataRows()) {
                    if (message.dramaId != drama.Id) continue;
                    (*record.mutable_app_messages()->mutable_list())[message.teamId].add_message_id(message.Id);
                }
                break;
            default: break;
        }
        return drama.passNextId;
    }

    int PickOption(const DRDrama& drama) {
        std::vector<int> open;
        for (int option = 1; option <= drama.option.kCount; ++option) {
            // Options count from 1. One that is missing in the table or still locked for this
            // player would be refused by the server.
            if (drama.option[option] > 0 && Model().IsOptUnlock(drama.Id, option)) open.push_back(option);
        }
        if (open.empty()) return 0;
        // min takes the first of equal candidates, so a random rotation beforehand decides ties.
        // With 1, 2, 3 open and a shift of 1 the order is 2, 3, 1, and 2 wins over an equal 3.
        std::rotate(open.begin(), open.begin() + random_() % open.size(), open.end());
        const int option = std::ranges::min(open, {}, [&](int candidate) {
            // The favor comes first, negated so that more is smaller, and the times taken decide
            // between equals: 10 favor taken three times is (-10, 3) and beats an untried option
            // without favor, (0, 0).
            return std::pair(-FavorAhead(drama.next[candidate]), timesTaken_[{drama.Id, candidate}]);
        });
        // Counted over the walker's whole life, so later walks turn to options that earlier ones
        // left out.
        ++timesTaken_[{drama.Id, option}];
        return option;
    }

    // The most that the courted character can gain in the next few dramas.
    int FavorAhead(int dramaId, int depth = 4) const {
        const DRDrama* drama = FindRow<DRDrama>(dramaId);
        // The depth bounds the search where dramas lead back to each other. With 4 it looks at the
        // given drama and up to three after it.
        if (!drama || depth == 0) return 0;
        // The way after a failure isn't followed, as the walker doesn't fail prompts while
        // courting.
        int best = FavorAhead(drama->passNextId, depth - 1);
        for (const int next : drama->next.values) best = std::max(best, FavorAhead(next, depth - 1));
        const auto reward = DramaReward::Of(*drama);
        const bool counts = reward && reward->kind == DramaReward::Kind::Favor && reward->target == courted;
        // The drama's own reward is added to the better of the ways behind it: 10 here and 5 on
        // the best way make 15.
        return best + (counts ? reward->change : 0);
    }

    std::function<void()> settle_;
    std::map<std::pair<int, int>, int> timesTaken_;
    // Has the default seed, so the walks draw the same numbers in each run.
    std::minstd_rand random_;
};

// Derives from the fixture that isn't started yet, because the server's address and certificate
// have to be in the options before the game starts.
class SampleTest : public UnstartedGameTest {
protected:
    void SetUp() override {
        options.server = localServer.Url();
        options.engine.http.caFile = localServer.CertificateFile();
        UseBareForm("AchievementReachForm");
        Start();
        Client().ReqRegister({.username = sample::kAccount, .password = sample::kPassword}, {});
        // The account must exist before the sign-in is sent.
        Settle();
        Client().ReqLogin(
            {.type = "PASSWORD", .userPassword = {{sample::kAccount, sample::kPassword}}, .baseParams = {AppType::Pc}},
            [](int, const std::string& data) {
                const UserLoginData user = UserLoginData::Read(data);
                // Later requests need this token, so the callback has to run before Refetch.
                Model().SignIn(user.token, user.userId);
            });
        Settle();
        Refetch();
    }

    static WebReqMgr& Client() { return *WebReqMgr::Instance(); }

    // Empties the client's copy and fills it from the server again, so that what a test reads
    // afterwards is what the server has kept.
    void Refetch() {
        Model().ClearClientData();
        Client().GetUserData({});
        Client().GetUnlockChapter({}, {});
        Client().GetAchievementList();
        Client().GetMomentListData();
        Client().GetTitbitListData({});
        Settle();
    }

    int WalkFromTheStart() {
        return walker.Walk(Model().GetChapterStartStoryId(Table<DRChapter>().MinIdDataRow()->Id));
    }

    // The gear counts from 0, while the table's rewards count from 1: gear 0 pays reward[1].
    void ClaimChapterReward(int chapterId, int gear, WebReqMgr::DoneWithNumber cb = {}) {
        auto request = With(&v1::GetChapterRewardReq::set_chapter_id, chapterId);
        request.set_reward_gear(static_cast<v1::ChapterRewardGear>(gear));
        Client().ReqGetChapterReward(request, cb);
    }

    // Declared before the server that is given its path, and so removed after it.
    TemporaryFolder serverData;
    LocalServer localServer{gameFolder.Get(), serverData.Get()};
    Walker walker{[this] { Settle(); }};
};

TEST_F(SampleTest, EveryStoryEndingAndRewardCanBeReached) {
    std::set<EndingEnum> endings;
    const auto walk = [&] {
        const DREnding* ending = FindRow<DREnding>(WalkFromTheStart());
        // Walk's 0 is no ending's row. ASSERT leaves just this lambda, so the callers wrap it to
        // stop the test.
        ASSERT_TRUE(ending) << "stuck in the story " << Model().cur_story_id << PrintToString(game->Toasts());
        endings.insert(ending->type);
    };
    const auto unplayed = [] {
        std::vector<int> ids;
        for (const DRStory& story : Table<DRStory>().GetAllDataRows()) {
            if (!Model().IsStoryPassed(story.Id)) ids.push_back(story.Id);
        }
        return ids;
    };
    for (const DRCharacter& character : Table<DRCharacter>().GetAllDataRows()) {
        // Favor is checked right after the character's own walk, before the next one starts over
        // from the first chapter.
        walker.courted = character.Id;
        ASSERT_NO_FATAL_FAILURE(walk());
        EXPECT_EQ(Model().GetCharacterFavorLv(character.Id), Model().GetMaxFavorLv()) << character.Id;
    }
    walker.courted = 0;
    // With nobody courted the walker spreads over the rarer options and misses some prompts. It
    // stops as soon as no story is left, and 30 walks are the most it gets.
    for (int walks = 0; walks < 30 && !unplayed().empty(); ++walks) ASSERT_NO_FATAL_FAILURE(walk());
    EXPECT_THAT(unplayed(), IsEmpty());
    // The set is sorted by the enum's values and holds each kind once, so this lists the kinds
    // there are, not how often they came.
    EXPECT_THAT(endings, ElementsAre(EndingEnum::FateEnding, EndingEnum::PerfectEnding, EndingEnum::HiddenEnding));

    // Whatever the server refuses from here on is toasted.
    for (const DRChapter& chapter : Table<DRChapter>().GetAllDataRows()) {
        for (int gear = 0; gear < chapter.reward.kCount; ++gear) ClaimChapterReward(chapter.Id, gear);
    }
    for (const DRCharacter& character : Table<DRCharacter>().GetAllDataRows()) {
        auto request = With(&v1::OpenMomentReq::set_character_id, character.Id);
        for (int index = 1; index <= character.moment.kCount; ++index) {
            request.set_index(index);
            Client().ReqOpenMoment(request, {});
        }
        Settle();
    }
    // One titbit is bought between the chapter rewards and the achievements, the rest after the
    // achievements have paid out too.
    Client().ReqUnlockTitbits(With(&v1::UnlockTitbitReq::set_titbit_id, Table<DRTitbits>().MinIdDataRow()->Id), {});
    Settle();
    for (const DRAchievement& achievement : Table<DRAchievement>().GetAllDataRows()) {
        Client().ReqAchievementReward(With(&v1::GetAchievementRewardReq::set_id, achievement.Id), {});
        // Settling after each claim lets the message name the first achievement that was refused.
        Settle();
        EXPECT_THAT(game->Toasts(), IsEmpty()) << "up to the achievement " << achievement.Id;
    }
    for (const DRTitbits& titbit : Table<DRTitbits>().GetAllDataRows()) {
        // Skips those already unlocked, since buying one twice is refused and would leave a toast.
        if (Model().GetTitbitData(titbit.Id)->status() != v1::Titbit::UNLOCK) {
            Client().ReqUnlockTitbits(With(&v1::UnlockTitbitReq::set_titbit_id, titbit.Id), {});
        }
    }
    Settle();
    EXPECT_THAT(game->Toasts(), IsEmpty());
}

TEST_F(SampleTest, SimultaneousClaimsPayOnceAndPurchasesChargeOnce) {
    ASSERT_NE(WalkFromTheStart(), 0);
    int earned = 0;
    // Sixteen claims are on their way before the first answer is waited for, and each chapter may
    // pay once.
    for (int i = 0; i < 8; ++i) {
        for (const int chapter : {1, 2}) ClaimChapterReward(chapter, 0, [&](int roses) { earned += roses; });
    }
    Settle();
    EXPECT_EQ(earned, FindRow<DRChapter>(1)->reward[1] + FindRow<DRChapter>(2)->reward[1]);

    // The cheapest one, to be covered by the two rewards just earned.
    const DRTitbits titbit = std::ranges::min(Table<DRTitbits>().GetAllDataRows(), {}, &DRTitbits::unlockPay);
    int purchases = 0;
    for (int i = 0; i < 8; ++i)
        Client().ReqUnlockTitbits(With(&v1::UnlockTitbitReq::set_titbit_id, titbit.Id), [&] { ++purchases; });
    Settle();
    Refetch();
    EXPECT_EQ(purchases, 1);
    // Read after Refetch, so this is the server's balance: a second charge would show here even if
    // its callback never came.
    EXPECT_EQ(Model().roseNum, earned - titbit.unlockPay);
}

TEST_F(SampleTest, EveryAnsweredCallOutlivesAKillUntilTheSaveIsCleared) {
    ASSERT_NE(WalkFromTheStart(), 0);
    const int lastStory = Model().cur_story_id;
    const std::vector<int> line = Model().GetChapterCurLineNodes(2);
    const int favor = Model().GetCharacterFavor(1);
    int roses = 0;
    ClaimChapterReward(1, 0, [&](int reward) {
        // Killed from within the callback, at the moment the answer is in: whatever was answered
        // must already be stored.
        localServer.Kill();
        roses = reward;
    });
    Settle();

    localServer.Start();
    // Leaves an empty model behind, so nothing below can come from the client's memory. The old
    // token is used again, which also shows that sessions outlast the kill.
    const PlayerDataModel before = std::exchange(Model(), {});
    Model().SignIn(before.token, before.user_id);
    Refetch();
    // Fails if the claim wasn't answered; the comparison below could otherwise pass with 0 on both
    // sides.
    EXPECT_GT(roses, 0);
    EXPECT_THAT(std::tuple(Model().roseNum, Model().cur_story_id, Model().GetCharacterFavor(1)),
                FieldsAre(roses, lastStory, favor));
    EXPECT_EQ(Model().GetChapterCurLineNodes(2), line);
    EXPECT_TRUE(Model().IsStoryPassed(lastStory));

    bool cleared = false;
    Client().ClearFile([&] { cleared = true; });
    Settle();
    // Fetched with the same token: clearing removes the progress but not the session.
    Refetch();
    EXPECT_TRUE(cleared);
    EXPECT_THAT(Model().userdata->storys(), IsEmpty());
    EXPECT_FALSE(Model().IsChapterUnlock(2));
}

}  // namespace
}  // namespace reelpath
