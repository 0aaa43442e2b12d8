// A clip that cannot be had: the play screen says so in the game's language and keeps the way back, the log names
// the address and the cause on one line of its own, and an address that is not https is never opened.
#include <fmt/ranges.h>

#include "play/PlayTest.h"

namespace reelpath {
namespace {

using namespace testing;

constexpr char kFailure[] = "PlayForm:**/Failure";

class ClipFailures : public PlayTest {
protected:
    void AnswerWithAddress(const std::string& url) {
        server.AnswerOnce("resource/query", Data(Json{{"url", url}}.dump()));
    }

    // Opens the first story, waits for the failure and leaves by Return; gives what the log said of the video.
    std::vector<std::string> FailAndLeave() {
        Open(11);
        game->WaitShown(kFailure);
        EXPECT_TRUE(game->IsShown(kReturn));
        EXPECT_EQ(game->Text(std::string(kFailure) + "/Message"), "この動画は現在再生できません。");
        game->Advance(3.5s);
        EXPECT_TRUE(game->IsShown(kReturn));
        game->Click(kReturn);
        game->WaitForm("StorylineForm");
        Leave();
        std::vector<std::string> said;
        for (const LogWatch::Message& message : log.TakeAll()) {
            if (message.text.find("video") != std::string::npos) said.push_back(message.text);
        }
        return said;
    }
};

TEST_F(ClipFailures, EachKindIsToldOnScreenAndLoggedOnOneLine) {
    SetLanguage(Language::Japanese);
    const std::string clip = (dataFolder / "clip.mp4").string();
    TestServer plain(TestServer::Scheme::Http);
    plain.ServeFile(".mp4", ReadFile(clip));
    TestServer gone;
    gone.Refuse();
    std::string byNumber = server.Url("plain.mp4");
    byNumber.replace(byNumber.find("localhost"), 9, "127.0.0.1");
    constexpr char kForged[] = "https://localhost:1/a\r\n12:00:00.000 error   forged\0.mp4";
    const std::string forged(kForged, sizeof kForged - 1);
    const std::string longAddress = "https://localhost:1/" + std::string(10'000, 'a') + ".mp4";

    const struct {
        const char* kind;
        std::string address;  // empty: the server's own
        const char* cause;
        std::string named;
    } cases[] = {
        {"not media", "", "Cannot play the video", "/plain.mp4"},
        {"refused certificate", byNumber, "Cannot play the video", "127.0.0.1"},
        {"server gone", gone.Url("plain.mp4"), "Cannot play the video", gone.Url("plain.mp4")},
        {"line breaks", forged, "Cannot play the video", R"(a\r\n12:00:00.000 error   forged)"},
        {"long", longAddress, "Cannot play the video", "https://localhost:1/aaaa"},
        {"local path", "/etc/passwd", "not https", "\"/etc/passwd\""},
        {"playable local path", clip, "not https", clip},
        {"file address", "file://" + clip, "not https", "file://" + clip},
        {"plain http", plain.Url("plain.mp4"), "not https", plain.Url("plain.mp4")},
        {"ftp", "ftp://localhost/plain.mp4", "not https", "ftp://localhost/plain.mp4"},
    };
    server.ServeFile("plain.mp4", "no video");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        if (!c.address.empty()) AnswerWithAddress(c.address);
        const std::vector<std::string> said = FailAndLeave();
        ASSERT_THAT(said, SizeIs(1)) << fmt::format("{}", fmt::join(said, "\n"));
        EXPECT_THAT(said[0], HasSubstr(c.cause));
        EXPECT_THAT(said[0], HasSubstr(c.named));
        EXPECT_THAT(said[0], Not(HasSubstr("\r")));
        EXPECT_THAT(said[0], Not(HasSubstr("\n")));
        EXPECT_EQ(said[0].find('\0'), std::string::npos);
        EXPECT_LT(said[0].size(), 1000u);
    }
    EXPECT_THAT(plain.Requests(), IsEmpty());
}

// For a person to look at, in a Western and an Eastern language.
class ClipFailureLooks : public ClipFailures, public WithParamInterface<Language> {};

TEST_P(ClipFailureLooks, TheFailureFitsBesideTheReturn) {
    SetLanguage(GetParam());
    AnswerWithAddress("/etc/passwd");
    Open(11);
    game->WaitShown(kFailure);
    ExpectLabelsFit("PlayForm", fmt::format("play-failure-{}", LanguageName(GetParam())));
    log.Take("not https");
}

INSTANTIATE_TEST_SUITE_P(Languages, ClipFailureLooks, Values(Language::English, Language::Japanese),
                         [](const auto& info) { return std::string(LanguageName(info.param)); });

}  // namespace
}  // namespace reelpath
