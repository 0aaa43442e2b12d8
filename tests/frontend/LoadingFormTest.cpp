// The video download screen, opened by its form id over files that the test server hands out slowly.
#include "engine/ui/Slider.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using namespace testing;
using namespace std::chrono_literals;

constexpr char kForm[] = "LoadingForm";
constexpr char kDesc[] = "LoadingForm:Desc";
constexpr char kLabel[] = "LoadingForm:Label";
constexpr size_t kStall = 100'000;

// A Video table of two files, the big one of chapter 2 first, with the big one held after kStall bytes.
class LoadingScreen : public UnstartedGameTest {
protected:
    LoadingScreen() { UseRealForm(kForm); }
    void SetUp() override {
        server.ServeFile("v/a.mp4", a, {.stallAfterBytes = kStall});
        server.ServeFile("v/b.mp4", b);
        WriteTable("Video", fmt::format(R"({{"Id":1,"Name":"a","Chapter":2,"Url":"{}"}})"
                                        "\n"
                                        R"({{"Id":2,"Name":"b","Chapter":1,"Url":"{}"}})",
                                        server.Url("v/a.mp4"), server.Url("v/b.mp4")));
    }

    bool IsOpen() const { return Widgets::TryFindForm(kForm) != nullptr; }
    static float Progress() { return Widgets::Find("LoadingForm:Slider").Require<Slider>().Value(); }
    // The status texts of the next three seconds, each once in a row, from the first that has no dots: a whole
    // round of the dots and the start of the next.
    std::vector<std::string> DotsRound(const std::string& bare) {
        std::vector<std::string> texts;
        for (auto passed = 0ms; passed < 3000ms; passed += 50ms) {
            const std::string text = game->Text(kDesc);
            if ((!texts.empty() || text == bare) && (texts.empty() || texts.back() != text)) texts.push_back(text);
            game->Advance(50ms);
        }
        texts.resize(std::min<size_t>(texts.size(), 5));
        return texts;
    }
    void WaitLabel(std::string_view text) {
        game->WaitUntil([&] { return game->Text(kLabel) == text; }, text);
    }
    size_t VideoRequests() const {
        return std::ranges::count_if(server.Requests(),
                                     [](const ServerRequest& r) { return r.path.starts_with("/v/"); });
    }

    const std::string a = std::string(300'000, 'a');
    const std::string b = std::string(2000, 'b');
};

TEST_F(LoadingScreen, ShowsBothPhasesWithTheirDotsAndClosesAtTheEnd) {
    const HeldReply size = server.Hold("v/a.mp4");
    Start();
    game->Open(kForm, 2);
    game->WaitUntil([&] { return size.HasArrived(); }, "the size request");
    const std::string sizing = "Checking the download size";
    EXPECT_THAT(DotsRound(sizing), ElementsAre(sizing, sizing + ".", sizing + "..", sizing + "...", sizing));
    EXPECT_EQ(Progress(), 0);

    size.Release();
    WaitLabel("Chapter Two 97.66 KB/292.97 KB");
    EXPECT_NEAR(Progress(), kStall / 300'000.0, 1e-4);
    const std::string loading = "Downloading the videos";
    // The first phase's dots have stopped, or its text would come between.
    EXPECT_THAT(DotsRound(loading), ElementsAre(loading, loading + ".", loading + "..", loading + "...", loading));

    server.ReleaseStalls();
    game->WaitUntil([&] { return !IsOpen(); }, "the screen to close");
    EXPECT_EQ(ReadFile(dataFolder.Get() / "Video" / "a.mp4"), a);
}

TEST_F(LoadingScreen, TheLabelNamesTheChapterInTheLanguageOfTheGame) {
    SaveLanguage(Language::ChineseSimplified);
    Start();
    game->Open(kForm, 2);
    WaitLabel("第二章 97.66 KB/292.97 KB");
    EXPECT_THAT(game->Text(kDesc), StartsWith("正在下载视频"));
    server.ReleaseStalls();
    game->WaitUntil([&] { return !IsOpen(); }, "the screen to close");
}

TEST_F(LoadingScreen, ChapterZeroTakesEveryVideoAndShowsTheBareProgress) {
    Start();
    game->Open(kForm, 0);
    WaitLabel("97.66 KB/294.92 KB");
    server.ReleaseStalls();
    game->WaitUntil([&] { return !IsOpen(); }, "the screen to close");
    EXPECT_EQ(ReadFile(dataFolder.Get() / "Video" / "b.mp4"), b);
}

TEST_F(LoadingScreen, WithoutAChapterNothingStartsAndTheScreenStays) {
    Start();
    game->Open(kForm);
    game->WaitForm(kForm);
    game->Advance(2s);
    Settle();
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(VideoRequests(), 0);
    EXPECT_EQ(game->Text(kDesc), "");
    EXPECT_EQ(game->Text(kLabel), "");
    EXPECT_EQ(Progress(), 0);
}

class LoadingLooks : public LoadingScreen, public WithParamInterface<Language> {
protected:
    LoadingLooks() { SaveLanguage(GetParam()); }
};

TEST_P(LoadingLooks, EveryLabelFits) {
    options.engine.window.size = kScreenSizes[0];
    // The download stands still while every size is looked at, which on a busy machine outlasts a transfer's stall
    // and its reply limit.
    options.engine.http.stallTimeout = std::chrono::minutes(2);
    options.engine.http.replyTimeout = std::chrono::minutes(2);
    Start();
    game->Open(kForm, 2);
    game->WaitUntil([&] { return !game->Text(kLabel).empty(); }, "the progress");
    // The longest status text, with all its dots.
    game->WaitUntil([&] { return game->Text(kDesc).ends_with("..."); }, "three dots");
    ExpectLabelsFit(kForm, fmt::format("LoadingForm-{}", LanguageName(GetParam())));
    server.ReleaseStalls();
    game->WaitUntil([&] { return !IsOpen(); }, "the screen to close");
}

INSTANTIATE_TEST_SUITE_P(Languages, LoadingLooks, ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
