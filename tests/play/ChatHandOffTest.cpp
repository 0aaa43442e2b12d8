// Chat dramas handed from the play screen to a stand-in chat screen and back, by real clicks and keys: when the chat
// opens over the running or the paused clip, what the drama's pass then carries, and where the story goes.
#include "core/GameManager.h"
#include "core/content/Rows.h"
#include "core/effects/BlurEffectManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutTypes.h"
#include "framework/event/EventComponent.h"
#include "play/PlayForm.h"
#include "play/PlayTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace testing;

// Opens with the chat drama and ends or closes by its two buttons, as the chat screen does; the test says which
// messages it has shown.
class ChatStandIn : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<ChatStandIn>& type) {
        type.Handler("OnClickEnd", &ChatStandIn::OnClickEnd).Handler("OnClickClose", &ChatStandIn::OnClickClose);
    }

    static inline std::vector<int> openings;

private:
    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        const auto* args = As<UserDataArray>(userData);
        drama_ = args && !args->empty() ? *As<const DRDrama*>(args->front()) : nullptr;
        openings.push_back(drama_ ? drama_->Id : 0);
        PlayerDataModel::Instance().ClearSendMsgIds();
    }
    void OnClickEnd() {
        const bool isSpecial = drama_->task == TaskEnum::SpecialChat;
        GameManager::Event().Fire<ChatEventArgs>(*this, PlayerDataModel::Instance().curTeamSendMsgIds, isSpecial);
        Close();
    }
    void OnClickClose() {
        Close();
        GameManager::Event().Fire<ChatCloseEventArgs>(*this);
    }

    const DRDrama* drama_ = nullptr;
};

class ChatHandOffTest : public PlayTest {
protected:
    static constexpr char kChat[] = "ChatForm";
    static constexpr char kEnd[] = "ChatForm:BtnEnd";

    void SetUp() override {
        // 45: a special chat over its clip, which stops at its end under the chat; 46: a chat due after its clip ends;
        // 47: a chat opening a mixed run; 48: a combination whose second drama is a chat leading out of the story.
        moreRows["Story"] = R"({"Id":45,"chapter":1,"relativeId":450}
{"Id":46,"chapter":1,"relativeId":460}
{"Id":47,"chapter":1,"combination":2,"relativeId":3}
{"Id":48,"chapter":1,"combination":1,"relativeId":4})";
        moreRows["Combination"] = R"({"Id":4,"dramaId":[480,481]})";
        moreRows["MixedCombination"] = R"({"Id":3,"Type":1,"dramaId":[470,471]})";
        moreRows["Drama"] = R"({"Id":450,"storyId":45,"videoId":"chat_special","task":8,"triggerTime":1,)"
                            R"("passNextId":140}
{"Id":460,"storyId":46,"videoId":"chat_late","task":6,"backgroundType":2,"triggerTime":9,"taskVideoId":"wait",)"
                            R"("passNextId":140}
{"Id":470,"storyId":47,"videoId":"chat_mixed","task":7,"backgroundType":2,"triggerTime":1,"passNextId":471}
{"Id":471,"storyId":47,"videoId":"mixed_end","task":1}
{"Id":480,"storyId":48,"videoId":"combo_start","task":1,"passNextId":482}
{"Id":482,"storyId":48,"videoId":"combo_chat","task":6,"backgroundType":2,"triggerTime":1,"taskVideoId":"wait",)"
                            R"("passNextId":140}
{"Id":481,"storyId":48,"videoId":"combo_end","task":1})";
        UseBareForm(kChat, R"(<Button name="BtnEnd" anchor="bottom-right" pos="-120 60" size="160 60")"
                           R"( onClick="OnClickEnd"/><Button name="BtnClose" anchor="top-right" pos="-50 -50")"
                           R"( size="60 60" onClick="OnClickClose"/>)");
        PlayTest::SetUp();
        LayoutTypes::Get().Add<ChatStandIn>(kChat);
        ChatStandIn::openings.clear();
    }

    bool IsChatOpen() const { return UIExtension::HasUIForm(UIFormId::ChatForm); }
    // As the chat screen records a message that it shows.
    static void Show(int teamId, int messageId) {
        DRMessage message;
        message.Id = messageId;
        Model().SaveSendMsgIds(teamId, message);
    }
    Json PassedItem() const { return Last("pass_story").at("item"); }
};

TEST_F(ChatHandOffTest, AChatOverTheLoopPassesAtItsEndWithEveryIdShown) {
    Open(42);
    game->WaitClip("chat_loop");
    game->WaitForm(kChat);
    EXPECT_EQ(int(Player().Time()), 1);
    EXPECT_TRUE(Player().IsPlaying());
    Show(3, 4201);
    Show(3, 4202);
    Show(5, 4205);

    game->WaitClip("wait");
    game->Advance(4s);
    EXPECT_TRUE(IsChatOpen());
    EXPECT_TRUE(Player().IsPlaying());
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());

    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":420,"messages":[],"appMessages":{"list":{)"
                                        R"("3":{"messageId":[4201,4202]},"5":{"messageId":[4205]}}}}])"));
    EXPECT_THAT(Model().curTeamSendMsgIds, IsEmpty());
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(3), ElementsAre(4201, 4202));
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(5), ElementsAre(4205));
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(420));
}

TEST_F(ChatHandOffTest, AChatOverThePausedClipHoldsItUntilTheEndThenThePassWaitsForTheClip) {
    Open(43);
    game->WaitClip("chat_paused");
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the pause at the chat's second");
    const double paused = Player().Time();
    EXPECT_EQ(int(paused), 1);
    // The blurred pause comes first, and the transport keys leave it alone as they will the chat.
    game->Key("Space");
    game->Advance(150ms);
    EXPECT_FALSE(Player().IsPlaying());
    EXPECT_FALSE(IsChatOpen());
    game->WaitForm(kChat, 1s);
    EXPECT_EQ(log.Take("blurred picture"), 0);
    game->Advance(2s);
    EXPECT_NEAR(Player().Time(), paused, 0.01);
    // The clip's lines and the settings button step aside for the chat.
    const auto subtitlesAlpha = [] { return Widgets::Find("PlayForm:Subtitles").Require<CanvasGroup>().Alpha(); };
    EXPECT_EQ(subtitlesAlpha(), 0);
    EXPECT_FALSE(game->IsShown(kPlaySettings));

    Show(2, 4301);
    game->Click(kEnd);
    game->WaitUntil([&] { return Player().IsPlaying(); }, "the clip again");
    EXPECT_EQ(subtitlesAlpha(), 1);
    EXPECT_TRUE(game->IsShown(kPlaySettings));
    EXPECT_NEAR(Player().Time(), paused, 0.1);
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    game->WaitClip("dead_end");
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":430,"messages":[],"appMessages":{"list":{)"
                                        R"("2":{"messageId":[4301]}}}}])"));
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(2), ElementsAre(4301));
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(430));
}

TEST_F(ChatHandOffTest, TheVoiceStopsWithThePausedClipAndGoesOnInStepWithIt) {
    const AudioSource& voice = GiveAVoiceTo("chat_paused");

    Open(43);
    game->WaitUntil([&] { return voice.IsPlaying(); }, "the voice");
    game->WaitForm(kChat);
    game->Advance(1s);
    EXPECT_FALSE(voice.IsPlaying());
    game->Click(kEnd);
    game->WaitUntil([&] { return voice.IsPlaying(); }, "the voice again");
    game->Step(3);
    EXPECT_NEAR(voice.Time(), Player().Time(), 0.07);
}

TEST_F(ChatHandOffTest, ASpecialChatPassesWithTheDramaAloneWhenItEnds) {
    Open(45);
    game->WaitForm(kChat);
    Show(3, 4501);
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the clip's end");
    game->Advance(1s);
    EXPECT_TRUE(IsChatOpen());
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());

    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":450,"messages":[]}])"));
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(3), IsEmpty());
}

// Inside a mixed story too the chat passes its story by itself, and the story goes on to the drama it names.
TEST_F(ChatHandOffTest, AChatInAMixedStoryPassesByItselfAndGoesOnInTheStory) {
    Open(47);
    game->WaitForm(kChat);
    Show(3, 4701);
    Show(5, 4705);
    game->Click(kEnd);
    game->WaitClip("mixed_end");
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":470,"messages":[],"appMessages":{"list":{)"
                                        R"("3":{"messageId":[4701]},"5":{"messageId":[4705]}}}}])"));
    EXPECT_EQ(Last("pass_story").at("storyId"), 47);
    EXPECT_EQ(Last("start_story").at("storyId"), 47);
}

// Inside a combination story the chat passes its story with its own record only, and its way on leads out of the
// story; the records gathered before it stay for a combined pass.
TEST_F(ChatHandOffTest, AChatInACombinationPassesByItselfAndLeavesTheRecordsGathered) {
    Open(48);
    game->WaitClip("combo_start");
    game->WaitClip("combo_chat");
    game->WaitForm(kChat);
    game->WaitClip("wait");
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
    Show(3, 4801);
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
    EXPECT_EQ(Last("pass_story").at("storyId"), 48);
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":482,"messages":[],"appMessages":{"list":{)"
                                        R"("3":{"messageId":[4801]}}}}])"));
    EXPECT_EQ(Last("start_story").at("storyId"), 14);
    const auto& records = Widgets::FindForm("PlayForm").Require<PlayForm>().Router().comPassDrama;
    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].drama_id(), 480);
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(482));
}

TEST_F(ChatHandOffTest, ClosingTheChatReturnsToTheMapWithoutAPass) {
    const std::function<void()> closings[] = {
        [&] { game->Click("ChatForm:BtnClose"); },
        [&] { game->Key("Escape"); },
    };
    for (const auto& close : closings) {
        Open(42);
        game->WaitForm(kChat);
        close();
        game->WaitForm("StorylineForm");
        EXPECT_FALSE(IsChatOpen());
        Leave();
    }
    EXPECT_THAT(server.Requests("pass_story"), IsEmpty());
}

// A camera that cannot blur gives no picture; the chat opens all the same.
TEST_F(ChatHandOffTest, AChatOverThePausedClipOpensWithoutTheBlur) {
    BlurEffectManager::Instance()->ui_blur_effect->blur_mat = nullptr;
    Open(43);
    game->WaitClip("chat_paused");
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the pause at the chat's second");
    game->WaitForm(kChat, 1s);
    EXPECT_EQ(log.Take("blurred picture"), 1);
}

TEST_F(ChatHandOffTest, ASeekBackBeforeItsSecondOpensAnEndedChatAgain) {
    Open(43);
    game->WaitForm(kChat);
    Show(2, 4301);
    game->Click(kEnd);
    game->WaitUntil([&] { return Player().IsPlaying(); }, "the clip again");
    game->Key("Left");
    game->WaitUntil([&] { return Player().Time() < 1; }, "the seek back");

    game->WaitForm(kChat, 2s);
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(430, 430));
    Show(2, 4302);
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_EQ(PassedItem(), Json::parse(R"([{"dramaId":430,"messages":[],"appMessages":{"list":{)"
                                        R"("2":{"messageId":[4302]}}}}])"));
    EXPECT_THAT(server.Requests("pass_story"), SizeIs(1));
}

// A frame that comes late, or a seek from outside the controls, can pass over the chat's second.
TEST_F(ChatHandOffTest, AChatWhoseSecondWasJumpedOverStillOpensOnce) {
    Open(43);
    game->WaitClip("chat_paused");
    Player().Seek(2.2);
    game->WaitForm(kChat, 1s);
    EXPECT_EQ(int(Player().Time()), 2);
    EXPECT_FALSE(Player().IsPlaying());
    game->Click(kEnd);
    game->WaitClip("dead_end");
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(430));
}

TEST_F(ChatHandOffTest, AClipShorterThanItsTriggerOpensItsChatAtItsLastSecond) {
    Open(46);
    game->WaitClip("chat_late");
    game->WaitForm(kChat);
    EXPECT_EQ(int(Player().Time()), 2);
    EXPECT_EQ(Player().Duration(), 3);
}

TEST_F(ChatHandOffTest, TheWaitBeforeTheBlurEndsWithTheScreenThatItWasFor) {
    Open(43);
    game->WaitClip("chat_paused");
    game->WaitUntil([&] { return !Player().IsPlaying(); }, "the pause at the chat's second");
    Leave();
    game->Advance(1s);
    EXPECT_FALSE(IsChatOpen());
    EXPECT_FALSE(BlurEffectManager::Instance()->ui_blur_effect->IsEnabled());

    // The same drama again has its chat as before.
    Open(43);
    game->WaitForm(kChat);
    EXPECT_THAT(ChatStandIn::openings, ElementsAre(430));
}

}  // namespace
}  // namespace reelpath
