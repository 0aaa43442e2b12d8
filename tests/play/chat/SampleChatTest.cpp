// The sample's one-partner chat with the crew, handed over by the play screen on the local server and played by real
// clicks: the list behind its Return, and the history that the game keeps of it.
#include "core/text/LocalizationExtension.h"
#include "play/SamplePlay.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr char kPanel[] = "ChatForm:UI/RightChat";
constexpr int kCrew = 6;

class SampleChat : public SamplePlay, public WithParamInterface<Language> {
protected:
    // The first clip leads to "A Spot of Rain", whose chat is with the crew alone.
    SampleChat() : SamplePlay(4011) {}

    static std::string In(std::string_view path) { return fmt::format("{}/{}", kPanel, path); }
    // The partners listed, top down.
    static std::vector<int> Listed() {
        std::vector<int> ids;
        for (const SceneObject* item : Widgets::Find(In("ChatPlayer/Scroll View/Viewport/Content")).Children()) {
            if (item->IsActive()) ids.push_back(std::stoi(item->Name()));
        }
        return ids;
    }
    static std::vector<int> Bubbles() {
        std::vector<int> ids;
        for (const SceneObject* bubble : Widgets::Find(In("Chat/Scroll View/Viewport/Content")).Children()) {
            if (bubble->IsActive()) ids.push_back(std::stoi(bubble->Name()));
        }
        return ids;
    }
    void Look(std::string_view view) {
        game->Step(2);
        KeepScreenshot(game->Screenshot(), fmt::format("chat-crew-{}-{}", view, LanguageName(GetParam())));
    }
};

TEST_P(SampleChat, TheCrewsChatListsTheCrewAfterReturnAndKeepsItsHistory) {
    SetLanguage(GetParam());
    SkipToTheEnd();
    game->WaitClip("c4_rain");
    game->WaitForm("ChatForm");
    // What earlier chats left, as a save brings it: Mina's talk, and the other group chat's.
    Model().HistoryMsgs[1].add_message_id(10901);
    Model().HistoryMsgs[7].add_message_id(70001);

    game->WaitShown(In("Chat/Input/40104"));
    game->Click(In("Chat/Input/40104"));
    game->WaitShown(In("Chat/btn_return"));
    game->Click(In("Chat/btn_return"));
    // The crew's item comes first, as this drama's partner; the other group chat is left out.
    EXPECT_EQ(Listed(), (std::vector<int>{kCrew, 1}));
    EXPECT_TRUE(Model().HistoryMsgs.contains(kCrew));
    EXPECT_FALSE(Model().HistoryMsgs.contains(7));
    EXPECT_EQ(game->Text(In("ChatPlayer/Scroll View/Viewport/Content/6/Name")),
              LocalizationExtension::LoadLanguage(40146));
    Look("list");

    game->Click(In("ChatPlayer/Scroll View/Viewport/Content/6"));
    const std::vector<int> talk{40101, 40102, 40103, 40104, 40106, 40108};
    EXPECT_EQ(Bubbles(), talk);
    EXPECT_EQ(game->Text(In("Chat/Name")), LocalizationExtension::LoadLanguage(40146));
    Look("history");

    game->WaitShown("ChatForm:UI/BtnEnd");
    game->Advance(1s);
    game->Click("ChatForm:UI/BtnEnd");
    game->WaitClip("c4_buckets");
    Settle();
    EXPECT_THAT(Model().GetHistoryMsgByTeamId(kCrew), ElementsAreArray(talk));
}

INSTANTIATE_TEST_SUITE_P(Languages, SampleChat, Values(Language::English, Language::Japanese),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
