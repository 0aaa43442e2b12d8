// The chat screen with the sample's chats, in three languages and two sizes, for the eye.
#include "core/DataTableExtension.h"
#include "engine/system/Window.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

class ChatLooks : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Model().SignIn("secret-token", "7");
    }
    void OpenChat(int dramaId) {
        game->Open("ChatForm", UserDataArray{UserData(FindRow<DRDrama>(dramaId))});
        game->WaitForm("ChatForm");
    }
};

TEST_F(ChatLooks, Sample) {
    Window::Get().SetWindowed({1920, 1080});
    SetLanguage(Language::English);
    OpenChat(1091);
    game->Advance(std::chrono::seconds(6));
    KeepScreenshot(game->Screenshot(), "chat-single");
}

}  // namespace
}  // namespace reelpath
