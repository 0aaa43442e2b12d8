// The ending screen in every language at every screen size, framed over the map and full size with all its words.
// The pictures are left for a person to look at.
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "story/EndingTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::WithParamInterface;

constexpr PixelSize kSizes[] = {{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};

class EndingLooks : public EndingTest, public WithParamInterface<Language> {
protected:
    void SetUp() override {
        options.engine.window.size = kSizes[0];
        Start();
        SetLanguage(GetParam());
    }

    void ExpectFitting(std::string_view look) {
        for (const PixelSize size : kSizes) {
            Window::Get().SetWindowed(size);
            game->Step(2);
            for (const Label* label : Widgets::FindForm("EndingForm").GetAllInTree<Label>()) {
                EXPECT_FALSE(label->Overflows()) << look << " " << size.x << "x" << size.y << ": " << label->Text();
            }
            KeepScreenshot(game->Screenshot(),
                           fmt::format("EndingForm-{}-{}-{}x{}", look, LanguageName(GetParam()), size.x, size.y));
        }
        Window::Get().SetWindowed(kSizes[0]);
        game->Step(2);
    }
};

TEST_P(EndingLooks, EveryLabelFitsFramedAndFullSize) {
    // Each language shows another kind, so that every emblem is seen.
    const int stories[] = {kFateStory, kPerfectStory, kHiddenStory};
    OpenEnding(stories[static_cast<int>(GetParam()) % 3]);
    game->Click("EndingForm:Big/Btn_MinSize");
    game->WaitShown("EndingForm:Other/Btn_Memory", 2s);
    game->Advance(0.5s);
    ExpectFitting("framed");

    game->Click("EndingForm:Big/Btn_MaxSize");
    game->Advance(4s);
    ExpectFitting("full");
}

INSTANTIATE_TEST_SUITE_P(Languages, EndingLooks, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
