// The collection screen's frame in every language at every screen size, at rest and in the middle of a page turn.
// The pictures are left for a person to look at.
#include "engine/system/Window.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;
using testing::WithParamInterface;

class MemoryFormLooks : public GameTest, public WithParamInterface<Language> {
protected:
    void SetUp() override {
        options.engine.window.size = kScreenSizes[0];
        Start();
        SetLanguage(GetParam());
    }
};

TEST_P(MemoryFormLooks, EveryLabelFitsAndAPageTurnsAtEverySize) {
    const std::string_view language = LanguageName(GetParam());
    game->Open("MemoryForm");
    game->WaitForm("MemoryForm");
    game->Step(2);
    ExpectLabelsFit("MemoryForm", fmt::format("MemoryForm-{}", language));

    // Forwards over two leaves, back over one and so on.
    const char* tabs[] = {"btn_Titbits", "btn_Memory", "btn_Achievement", "btn_Titbits"};
    int turn = 0;
    for (const PixelSize size : kScreenSizes) {
        Window::Get().SetWindowed(size);
        game->Step(2);
        game->Click(fmt::format("MemoryForm:Tabs/{}", tabs[turn++]));
        game->Advance(0.25s);
        KeepScreenshot(game->Screenshot(), fmt::format("MemoryForm-{}-turning-{}x{}", language, size.x, size.y));
        game->Advance(1s);
    }
    Window::Get().SetWindowed(kScreenSizes[0]);
}

INSTANTIATE_TEST_SUITE_P(Languages, MemoryFormLooks, testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
