// Drives every widget at the four screen sizes, and leaves the screenshots in the build folder.

#include "engine/system/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "playtest/Commands.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

// The parameter is the size of the window, so the whole round of commands is repeated for each
// size.
class GalleryTest : public EngineTest, public testing::WithParamInterface<PixelSize> {};

TEST_P(GalleryTest, EveryWidgetAnswersAndNoTextOverflows) {
    Window::Get().SetWindowed(GetParam());
    SceneObject& form = canvas.Adopt(Layout::Load(REELPATH_TESTS_DIR "/engine/Gallery.xml"));
    Find<RawImage>("**/Picture").SetTexture(Resources::Get().LoadSprite("Common/paper_bg")->GetTexture());
    // The order matters: the hover comes last, so that Confirm still shows its Select mark when
    // the checks and the screenshot are made.
    for (const char* command :
         {"advance 0.1", "click TestForm:btn_return", "click TestForm:**/BtnClose",
          "type TestForm:**/Password open sesame", "click TestForm:**/Off", "click TestForm:**/Remember",
          "drag TestForm:**/Volume 60 0", "drag TestForm:Story/List 0 -200", "advance 1", "click TestForm:**/Confirm",
          "type TestForm:**/Account 小海 & 하늘", "key Shift+Left", "hover TestForm:**/Confirm"}) {
        // An ASSERT, since the checks below make sense only if every command has worked.
        ASSERT_EQ(RunCommand(game, command), "ok") << command;
    }
    // Of everything clicked, only these three note a call; the toggles are checked by their marks.
    EXPECT_THAT(Calls(), ElementsAre("btn_return", "BtnClose", "Confirm"));
    EXPECT_GT(Find<Slider>("**/Volume").Value(), 0.55f);
    EXPECT_GT(RectOf("**/Content").AnchoredPosition().y, 20);
    EXPECT_TRUE(game.IsShown("TestForm:**/Confirm/Select") && game.IsShown("TestForm:**/Off/Box/Check"));
    // Checked after the typing, so that the labels are measured with the entered text in three
    // scripts as well.
    for (const Label* label : form.GetAllInTree<Label>()) EXPECT_FALSE(label->Overflows()) << label->Text();
    KeepScreenshot(game.Screenshot(), fmt::format("gallery-{}x{}", GetParam().x, GetParam().y));
}

// Two sizes of 16:9, one much wider and one of 4:3, so that the layout is stretched both ways.
INSTANTIATE_TEST_SUITE_P(Sizes, GalleryTest,
                         testing::Values(PixelSize(1280, 720), PixelSize(1920, 1080), PixelSize(2436, 1125),
                                         PixelSize(1024, 768)));

}  // namespace
}  // namespace reelpath
