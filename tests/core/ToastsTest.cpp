/*
 * Follows toasts through simulated time: ToastManager shows one, it runs for about a second, and
 * its object is then idle and can be shown again.
 */
#include "core/toast/ToastManager.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

class ToastsTest : public GameTest {
protected:
    static std::vector<std::string> Visible() {
        std::vector<std::string> texts;
        for (const FlyTip* toast : ToastManager::Instance().Object().GetAllInTree<FlyTip>()) {
            if (toast->IsRunning()) texts.push_back(toast->toastStr->Text());
        }
        return texts;
    }
};

TEST_F(ToastsTest, EachStaysForItsOwnSecondAndLetsClicksThrough) {
    game->Open("DialogForm", DialogParams{.Mode = 1, .Message = "Beneath"});
    ToastManager::Instance().ShowToast("The first toast");
    game->Advance(0.6s);
    ToastManager::Instance().ShowToast("通信に失敗しました。しばらくしてから、もう一度お試しください。");
    game->Advance(0.2s);
    EXPECT_EQ(Visible().size(), 2u);
    KeepScreenshot(game->Screenshot(), "toasts");
    game->Click("DialogForm:**/Toggle");
    game->Advance(0.2s);
    // The first toast has now had 0.6 + 0.2 + 0.2 = 1 s and is gone, while the second has had 0.4
    // s.
    EXPECT_THAT(Visible(), ElementsAre(testing::StartsWith("通信")));
    game->Advance(0.6s);
    EXPECT_THAT(Visible(), IsEmpty());
}

TEST_F(ToastsTest, TenIdleOnesAreKeptAndTheOldestIsReused) {
    ToastManager& toasts = ToastManager::Instance();
    std::vector<Ref<FlyTip>> shown;
    for (int i = 0; i < 11; ++i) shown.emplace_back(toasts.ShowToast(""));
    game->Advance(1.1s);
    // After 1.1 s the eleven have finished: ten objects stay for reuse and the eleventh, at index
    // 10, is destroyed, which empties its Ref.
    EXPECT_TRUE(shown[9] && !shown[10]);
    EXPECT_EQ(&toasts.ShowToast("again"), shown[0].Get());
}

}  // namespace
}  // namespace reelpath
