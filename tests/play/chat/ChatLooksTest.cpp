// The chat screen with the sample's chats, in every language and at every size: no text may be cut off, and the
// pictures are kept for the eye.
#include "core/DataTableExtension.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

class ChatLooks : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Model().SignIn("secret-token", "7");
    }
    void OpenChat(int dramaId) {
        game->Open("ChatForm", UserDataArray{UserData(FindRow<DRDrama>(dramaId))});
        game->WaitForm("ChatForm");
        game->Step();
    }
    void Close() {
        UIExtension::CloseUIForm(UIFormId::ChatForm);
        game->Step(2);
    }
    // Every label on show has room for its text.
    void Keep(const std::string& view) {
        game->Step(2);
        for (const Label* label : Widgets::FindForm("ChatForm").GetAllInTree<Label>()) {
            if (!label->Object().IsShown()) continue;
            EXPECT_FALSE(label->Overflows()) << view << ": " << label->Object().Path();
        }
        KeepScreenshot(game->Screenshot(), fmt::format("chat-{}-{}", view, suffix_));
    }
    void Look(Language language, PixelSize size) {
        SetLanguage(language);
        Window::Get().SetWindowed(size);
        suffix_ = fmt::format("{}-{}x{}", LanguageName(language), size.x, size.y);
    }

private:
    std::string suffix_;
};

TEST_F(ChatLooks, EveryViewOfTheSampleChatsFits) {
    using enum Language;
    const std::pair<Language, PixelSize> looks[] = {{English, {1920, 1080}},           {English, {1024, 768}},
                                                    {Japanese, {1920, 1080}},          {Japanese, {1024, 768}},
                                                    {ChineseSimplified, {1920, 1080}}, {ChineseSimplified, {1024, 768}},
                                                    {ChineseTraditional, {1280, 720}}, {Korean, {2436, 1125}}};
    for (const auto& [language, size] : looks) {
        Look(language, size);
        // Mina's talk, in the middle: its two replies, then its end and the list behind Return.
        OpenChat(1091);
        game->Advance(4.2s);
        game->Hover("ChatForm:**/CenterChat/Chat/Input/10905");
        Keep("replies");
        game->Click("ChatForm:**/CenterChat/Chat/Scroll View/Viewport/Content/10902/Pic");
        Keep("photo");
        game->Click("ChatForm:UI/FullPhoto");
        game->Click("ChatForm:**/CenterChat/Chat/Input/10904");
        game->Advance(2.5s);
        Keep("end");
        game->Click("ChatForm:**/CenterChat/Chat/btn_return");
        Keep("history");
        Close();

        // Theo and Juno, on the left.
        OpenChat(2081);
        Keep("partners");
        game->Click("ChatForm:**/LeftChat/ChatPlayer/Scroll View/Viewport/Content/2");
        game->Advance(1.5s);
        Keep("video");
        game->Click("ChatForm:**/LeftChat/Chat/Input/20804");
        game->Advance(2.5s);
        Keep("guide");
        Close();

        // The crew, on the right, and the special chat.
        OpenChat(4011);
        game->Advance(6s);
        Keep("group");
        Close();
        OpenChat(5071);
        Keep("special");
        Close();
    }
}

}  // namespace
}  // namespace reelpath
