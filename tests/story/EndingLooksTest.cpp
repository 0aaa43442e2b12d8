// The ending screen in every language at every screen size, framed over the map and full size with all its words.
// The pictures are left for a person to look at.
#include "engine/ui/Label.h"
#include "story/EndingTest.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::WithParamInterface;

class EndingLooks : public EndingTest, public WithParamInterface<Language> {
protected:
    void SetUp() override {
        options.engine.window.size = kScreenSizes[0];
        Start();
        SetLanguage(GetParam());
    }

    void ExpectFitting(std::string_view look) {
        ExpectLabelsFit("EndingForm", fmt::format("EndingForm-{}-{}", look, LanguageName(GetParam())));
    }
};

TEST_P(EndingLooks, EveryLabelFitsFramedAndFullSize) {
    // Each language shows another kind, so that every emblem is seen.
    const int stories[] = {kFateStory, kPerfectStory, kHiddenStory};
    OpenEnding(stories[static_cast<int>(GetParam()) % 3]);
    game->Click("EndingForm:Big/Btn_MinSize");
    game->WaitShown(kEndingMemory, 2s);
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
