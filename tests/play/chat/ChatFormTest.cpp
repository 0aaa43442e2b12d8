// The chat screen driven as a player would: its pauses, replies, partners, special chat, and bad content.
#include "core/Timer.h"
#include "core/text/LocalizationExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/SettingComponent.h"
#include "framework/sound/SoundComponent.h"
#include "play/chat/ChatForm.h"
#include "play/chat/ChatTest.h"
#include "playtest/Ffmpeg.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

constexpr char kEnd[] = "ChatForm:UI/BtnEnd";
constexpr char kClose[] = "ChatForm:UI/BtnClose";

std::string Return(std::string_view panel = "CenterChat") {
    return fmt::format("ChatForm:UI/{}/Chat/btn_return", panel);
}
std::string Partner(std::string_view panel, int id) {
    return fmt::format("ChatForm:UI/{}/ChatPlayer/Scroll View/Viewport/Content/{}", panel, id);
}

class ChatScreen : public ChatTest {
protected:
    // The partners listed, top down, and those of them with a red dot.
    static std::pair<Ids, Ids> Listed(std::string_view panel) {
        std::pair<Ids, Ids> listed;
        for (const SceneObject* item :
             Widgets::Find(fmt::format("ChatForm:UI/{}/ChatPlayer/Scroll View/Viewport/Content", panel)).Children()) {
            if (!item->IsActive()) continue;
            listed.first.push_back(std::stoi(item->Name()));
            if (item->Find("RedDot").IsActive()) listed.second.push_back(std::stoi(item->Name()));
        }
        return listed;
    }
    // The name of the face beside a bubble.
    static std::string Avatar(std::string_view panel, int id) {
        const SpritePtr& face =
            Widgets::Find(fmt::format("ChatForm:UI/{}/Chat/Scroll View/Viewport/Content/{}/Avatar", panel, id))
                .Require<Image>()
                .GetSprite();
        return face ? face->Name() : "";
    }
    static int Playing(std::string_view group) {
        return std::ranges::count_if(GameManager::Sound().GetSoundGroup(group)->Object().GetAllInTree<AudioSource>(),
                                     &AudioSource::IsPlaying);
    }
    // A sound that cannot be loaded names itself in the log each time that it is played.
    void BreakMessageSounds() const {
        for (const char* sound : {"MessageIn", "MessageOut"})
            gameFolder.Write(fmt::format("Assets/GameMain/Res/UISound/{}.mp3", sound), "no sound");
    }
    // The messages heard since the last asking: the other side's, and the player's.
    std::pair<int, int> Heard() {
        game->Step(2);
        return {log.Take("UISound/MessageIn.mp3"), log.Take("UISound/MessageOut.mp3")};
    }
    void ClickEnd() {
        game->WaitShown(kEnd);
        game->Click(kEnd);
        game->Step(2);
    }
};

TEST_F(ChatScreen, AConversationRunsThroughItsPausesAndRepliesToItsEnd) {
    OpenChat(901);
    EXPECT_EQ(Bubbles(), Ids{9011});
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(ViewHeight(), 957);
    EXPECT_FALSE(Shows(kEnd));

    // The first row's own time is the pause after it.
    game->Advance(2.5s);
    EXPECT_EQ(Bubbles(), Ids{9011});
    game->Advance(0.6s);
    EXPECT_EQ(Bubbles(), (Ids{9011, 9012}));
    EXPECT_EQ(Replies(), (Ids{9013, 9014}));
    EXPECT_EQ(ViewHeight(), 699);

    // A follower and its own follower without a pause come at once, and the talk goes on from there.
    game->Click(Reply("CenterChat", 1));
    EXPECT_EQ(Bubbles(), (Ids{9011, 9012, 9013, 9015, 9016}));
    EXPECT_TRUE(Replies().empty());
    EXPECT_EQ(ViewHeight(), 957);
    game->Advance(2.1s);
    EXPECT_EQ(Bubbles(), (Ids{9011, 9012, 9013, 9015, 9016, 9017}));
    EXPECT_EQ(Replies(), Ids{9018});
    EXPECT_EQ(ViewHeight(), 831);
    EXPECT_FALSE(Shows(Return()));

    game->Click(Reply("CenterChat", 1));
    EXPECT_EQ(ViewHeight(), 957);
    EXPECT_TRUE(Shows(Return()));
    ClickEnd();
    ASSERT_TRUE(ended);
    EXPECT_EQ(*ended, (ChatEventArgs::MessageIds{{1, {9011, 9012, 9013, 9015, 9016, 9017, 9018}}}));
    EXPECT_FALSE(endedSpecial);
    EXPECT_FALSE(IsOpen());

    // The replies, named after their messages while on show, are found again.
    OpenChat(901);
    game->Advance(3.1s);
    EXPECT_EQ(Replies(), (Ids{9013, 9014}));
}

TEST_F(ChatScreen, AMessageIsHeardAsTheTalkOpensAfterAPauseAndAsAReplyNotWhenItComesAtOnceWithAnother) {
    using Sounds = std::pair<int, int>;
    BreakMessageSounds();
    OpenChat(901);
    EXPECT_EQ(Heard(), Sounds(1, 0));
    game->Advance(3.1s);
    EXPECT_EQ(Heard(), Sounds(1, 0));
    // The reply's follower and that one's follower come with it.
    game->Click(Reply("CenterChat", 1));
    EXPECT_EQ(Bubbles(), (Ids{9011, 9012, 9013, 9015, 9016}));
    EXPECT_EQ(Heard(), Sounds(0, 1));
    game->Advance(2.1s);
    EXPECT_EQ(Heard(), Sounds(1, 0));
    game->Click(Reply("CenterChat", 1));
    EXPECT_EQ(Heard(), Sounds(0, 1));
    UIExtension::CloseUIForm(UIFormId::ChatForm);
    game->Step(2);

    // A first message without a pause brings its follower with it.
    OpenChat(906);
    EXPECT_EQ(Bubbles(), (Ids{9061, 9062}));
    EXPECT_EQ(Heard(), Sounds(1, 0));
    UIExtension::CloseUIForm(UIFormId::ChatForm);
    game->Step(2);

    // A finished talk shown again is not heard again.
    OpenChat(902);
    game->Click(Partner("LeftChat", 3));
    game->Click(Reply("LeftChat", 1));
    EXPECT_EQ(Heard(), Sounds(1, 1));
    game->Click(Return("LeftChat"));
    game->Click(Partner("LeftChat", 3));
    EXPECT_EQ(Bubbles("LeftChat"), (Ids{9021, 9022}));
    EXPECT_EQ(Heard(), Sounds(0, 0));
    log.Take("Chat message 9062 leads to no message");
}

TEST_F(ChatScreen, APauseThatIsPendingWhenTheChatClosesNeverEnds) {
    OpenChat(901);
    game->Advance(1s);
    game->Click(kClose);
    game->Step(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ended);
    game->Advance(4s);
    EXPECT_EQ(Model().curTeamSendMsgIds, (ChatEventArgs::MessageIds{{1, {9011}}}));

    // Opened again, it starts afresh with the bubbles of its pools, and each reply acts once.
    OpenChat(901);
    EXPECT_EQ(Bubbles(), Ids{9011});
    EXPECT_EQ(Model().curTeamSendMsgIds, (ChatEventArgs::MessageIds{{1, {9011}}}));
    game->Advance(3.1s);
    game->Click(Reply("CenterChat", 2));
    EXPECT_EQ(Bubbles(), (Ids{9011, 9012, 9014, 9015, 9016}));
}

TEST_F(ChatScreen, WithTheTimersGoneAPauseLeavesTheTalkWhereItIsAndTheChatStillCloses) {
    // As once the program has begun to end.
    GameMain::Timer::Instance()->Object().Destroy();
    OpenChat(901);
    game->Advance(4s);
    EXPECT_EQ(Bubbles(), Ids{9011});
    EXPECT_TRUE(Replies().empty());
    game->Click(kClose);
    game->Step(2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(ChatScreen, AReturnInAOnePartnerChatListsTheStoredHistory) {
    Model().HistoryMsgs[2].add_message_id(9001);
    Model().HistoryMsgs[6].add_message_id(9081);
    OpenChat(907);
    game->WaitShown(kEnd);
    // Partner 7's talk has no way back to the list.
    EXPECT_FALSE(Shows(Return()));
    UIExtension::CloseUIForm(UIFormId::ChatForm);
    game->Step(2);

    Model().HistoryMsgs[7].add_message_id(9071);
    OpenChat(901);
    game->Advance(3.1s);
    game->Click(Reply("CenterChat", 1));
    game->Advance(2.1s);
    game->Click(Reply("CenterChat", 1));
    game->Click(Return());
    // This chat's partner joins the list, first; the group chats 6 and 7 are left out of another partner's list.
    EXPECT_EQ(Listed("CenterChat").first, (Ids{1, 2}));
    EXPECT_FALSE(Model().HistoryMsgs.contains(6));
    EXPECT_FALSE(Model().HistoryMsgs.contains(7));

    game->Click(Partner("CenterChat", 2));
    EXPECT_EQ(Bubbles(), Ids{9001});
    EXPECT_TRUE(Replies().empty());
    EXPECT_TRUE(Shows(kEnd));
    ClickEnd();
    EXPECT_EQ(ended->at(1).size(), 7u);
}

TEST_F(ChatScreen, SeveralPartnersAreListedAndTheChatEndsOnceEachHasTalked) {
    Model().HistoryMsgs[2].add_message_id(9001);
    Model().HistoryMsgs[5].add_message_id(9002);
    Model().HistoryMsgs[7].add_message_id(9071);
    OpenChat(902);
    EXPECT_TRUE(Shows("ChatForm:UI/LeftChat/ChatPlayer"));
    EXPECT_FALSE(Shows("ChatForm:UI/CenterChat"));
    // The group chat 7 is no partner here, and leaves the stored history too.
    EXPECT_EQ(Listed("LeftChat"), (std::pair<Ids, Ids>{{5, 3, 2}, {5, 3}}));
    EXPECT_FALSE(Model().HistoryMsgs.contains(7));

    // A partner of earlier chats only: its messages under its name, and the way back.
    game->Click(Partner("LeftChat", 2));
    EXPECT_EQ(Bubbles("LeftChat"), Ids{9001});
    EXPECT_EQ(Avatar("LeftChat", 9001), "mina");
    EXPECT_EQ(game->Text("ChatForm:UI/LeftChat/Chat/Name"), LocalizationExtension::LoadLanguage(10941));
    EXPECT_TRUE(Shows(Return("LeftChat")));
    EXPECT_TRUE(Shows("ChatForm:UI/LeftChat/Chat/Guide"));
    game->Click(Return("LeftChat"));
    // The guide to the Return button is shown until it is first used, and stays used after the game is left.
    EXPECT_TRUE(GameManager::Setting().GetBool("Setting.ChatGuide.7"));
    EXPECT_THAT(ReadFile(dataFolder / "preferences.json"), testing::HasSubstr(R"("Setting.ChatGuide.7": 1)"));

    game->Click(Partner("LeftChat", 3));
    EXPECT_EQ(Bubbles("LeftChat"), Ids{9021});
    // Its bubble showed partner 2's face before; a message without an avatar gets the blank one.
    EXPECT_EQ(Avatar("LeftChat", 9021), "avatar_blank");
    EXPECT_FALSE(Shows(Return("LeftChat")));
    game->Click(Reply("LeftChat", 1));
    EXPECT_EQ(Bubbles("LeftChat"), (Ids{9021, 9022}));
    EXPECT_TRUE(Shows(Return("LeftChat")));
    EXPECT_FALSE(Shows("ChatForm:UI/LeftChat/Chat/Guide"));
    EXPECT_FALSE(Shows(kEnd));

    game->Click(Return("LeftChat"));
    EXPECT_EQ(Listed("LeftChat"), (std::pair<Ids, Ids>{{5, 3, 2}, {5}}));
    // A finished talk is shown again without its replies.
    game->Click(Partner("LeftChat", 3));
    EXPECT_EQ(Bubbles("LeftChat"), (Ids{9021, 9022}));
    EXPECT_TRUE(Replies("LeftChat").empty());
    game->Click(Return("LeftChat"));

    // Partner 5's earlier messages come first.
    game->Click(Partner("LeftChat", 5));
    EXPECT_EQ(Bubbles("LeftChat"), (Ids{9002, 9023}));
    ClickEnd();
    EXPECT_EQ(*ended, (ChatEventArgs::MessageIds{{3, {9021, 9022}}, {5, {9023}}}));

    // The same partners in another panel.
    OpenChat(909);
    EXPECT_EQ(Listed("CenterChat").first, (Ids{5, 3, 2}));
    game->Click(Partner("CenterChat", 3));
    EXPECT_TRUE(Shows("ChatForm:UI/CenterChat/Chat"));
}

TEST_F(ChatScreen, TheSpecialChatEndsAtOnceOrOnceItsVideoIsPlayed) {
    const Path clip = MakeWithFfmpeg(dataFolder / "clip.mp4", "-f lavfi -i color=teal:s=64x36:r=10:d=3");
    gameFolder.Write("Media/Video/clip.mp4", ReadFile(clip));
    SetLanguage(Language::English);

    OpenChat(904);
    EXPECT_TRUE(Shows("ChatForm:UI/CenterChat/SpecialChat/Pic"));
    EXPECT_FALSE(Shows("ChatForm:UI/CenterChat/SpecialChat/BtnPlay"));
    ClickEnd();
    EXPECT_TRUE(endedSpecial);
    EXPECT_TRUE(ended->empty());

    OpenChat(903);
    EXPECT_FALSE(Shows(kEnd));
    game->Click("ChatForm:UI/RightChat/SpecialChat/BtnPlay");
    EXPECT_TRUE(Shows("ChatForm:UI/FullVideo"));
    ChatForm& chat = Widgets::FindForm("ChatForm").Require<ChatForm>();
    game->WaitUntil([&] { return chat.MediaPlayer().IsPlaying(); }, "the chat's video");
    game->Click("ChatForm:UI/FullVideo/BtnClose");
    EXPECT_FALSE(Shows("ChatForm:UI/FullVideo"));
    EXPECT_FALSE(chat.MediaPlayer().HasMedia());
    ClickEnd();
    EXPECT_TRUE(endedSpecial);
}

TEST_F(ChatScreen, AVideoMessageThatCannotBePlayedSaysSoUntilTheNextPlays) {
    const Path clip = MakeWithFfmpeg(dataFolder / "clip.mp4", "-f lavfi -i color=teal:s=64x36:r=10:d=3");
    SetLanguage(Language::Japanese);
    OpenChat(903);
    constexpr char kFailure[] = "ChatForm:UI/FullVideo/Failure";
    gameFolder.Write("Media/Video/clip.mp4", "no video");
    game->Click("ChatForm:UI/RightChat/SpecialChat/BtnPlay");
    game->WaitShown(kFailure);
    EXPECT_EQ(game->Text(std::string(kFailure) + "/Message"), "この動画は現在再生できません。");
    ExpectLabelsFit("ChatForm", "chat-failure-Japanese");
    EXPECT_EQ(log.Take("Cannot play the video \"Video/clip.mp4\""), 1);
    game->Click("ChatForm:UI/FullVideo/BtnClose");
    EXPECT_FALSE(Shows("ChatForm:UI/FullVideo"));

    gameFolder.Write("Media/Video/clip.mp4", ReadFile(clip));
    game->Click("ChatForm:UI/RightChat/SpecialChat/BtnPlay");
    EXPECT_FALSE(Shows(kFailure));
    ChatForm& chat = Widgets::FindForm("ChatForm").Require<ChatForm>();
    game->WaitUntil([&] { return chat.MediaPlayer().IsPlaying(); }, "the chat's video");
    EXPECT_FALSE(Shows(kFailure));
}

TEST_F(ChatScreen, ItsOwnMusicPlaysOverAPausedClipAndGivesWayToItsVideo) {
    const Path clip = MakeWithFfmpeg(dataFolder / "clip.mp4", "-f lavfi -i color=teal:s=64x36:r=10:d=3");
    gameFolder.Write("Media/Video/clip.mp4", ReadFile(clip));
    OpenChat(903);
    game->Advance(0.5s);
    EXPECT_EQ(Playing("Music"), 1);
    game->Click("ChatForm:UI/RightChat/SpecialChat/BtnPlay");
    game->Advance(3s);
    EXPECT_EQ(Playing("Music"), 0);
    game->Click("ChatForm:UI/FullVideo/BtnClose");
    game->Advance(0.5s);
    EXPECT_EQ(Playing("Music"), 1);
    game->Click(kClose);
    game->Advance(3s);
    EXPECT_EQ(Playing("Music"), 0);

    // A chat over a running clip brings no music, and each message is heard as it comes.
    OpenChat(901);
    EXPECT_EQ(Playing("UISound"), 1);
    game->Advance(3.1s);
    EXPECT_EQ(Playing("Music"), 0);
    EXPECT_EQ(Playing("UISound"), 1);
}

TEST_F(ChatScreen, BadContentEndsTheTalkAndAlwaysLeavesAWayOut) {
    struct Case {
        const char* what;
        UserData data;
        Ids bubbles;
        bool ends;
    };
    const Case cases[] = {
        {"an empty conversation", UserDataArray{UserData(FindRow<DRDrama>(905))}, {}, true},
        {"no drama", UserData(), {}, false},
        {"a chain that loops", UserDataArray{UserData(FindRow<DRDrama>(906))}, {9061, 9062}, true},
        {"an empty array", UserDataArray{}, {}, false},
        {"a panel out of range", UserDataArray{UserData(FindRow<DRDrama>(907))}, {9071}, true},
        {"a null drama", UserDataArray{UserData(static_cast<const DRDrama*>(nullptr))}, {}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OpenWith(each.data);
        // Nothing of the chat before is left on show.
        EXPECT_EQ(Shows("ChatForm:UI/CenterChat"), each.ends);
        if (each.ends) {
            EXPECT_EQ(Bubbles(), each.bubbles);
            game->WaitShown(kEnd);
        }
        game->Click(kClose);
        game->Step(2);
        EXPECT_FALSE(IsOpen());
    }
    EXPECT_EQ(closed, 6);

    // Replies that name no message are left out, and a row with none left ends the talk.
    OpenChat(910);
    EXPECT_EQ(Replies(), Ids{9102});
    game->Click(Reply("CenterChat", 1));
    EXPECT_TRUE(Replies().empty());
    game->WaitShown(kEnd);
    EXPECT_EQ(log.Take("offers the reply 919"), 2);
    // Each names its cause.
    EXPECT_EQ(log.Take("The chat was opened without its drama"), 3);
    EXPECT_EQ(log.Take("Chat drama 905 has no messages for partner 4"), 1);
    EXPECT_EQ(log.Take("Chat message 9062 leads to no message that can be shown next"), 1);
    EXPECT_EQ(log.Take("Chat drama 907 has no panel 9"), 1);
}

}  // namespace
}  // namespace reelpath
