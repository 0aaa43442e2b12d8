/*
 * Covers the words a player reads, from the word tables through error messages and labels to
 * placeholders, and also sprite names and server addresses. The fixture tests boot the game
 * because words come from its tables, and they switch the language while it runs to see which
 * texts follow and which stay. The plain tests at the end call free functions and need no game.
 */
#include <set>

#include "core/AssetUtility.h"
#include "core/AtlasTools.h"
#include "core/ServerAPI.h"
#include "core/UrlHelper.h"
#include "core/text/ErrorCodeMgr.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/UIUtility.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using LocalizationExtension::LoadLanguage;
using TextTest = UnstartedGameTest;

TEST_F(TextTest, WordsAndSubtitlesFollowTheLanguageWithoutFallingBack) {
    // Word 20 exists only in Chinese, so it shows whether a missing English word is borrowed from
    // another table.
    WriteTable("Word_cn", R"({"Id": 19, "text": "登录"})"
                          "\n"
                          R"({"Id": 20, "text": "注册"})");
    WriteTable("Word_en", R"({"Id": 19, "text": "Sign in"})");
    Boot();
    // Asked right after booting, before the tables are loaded, a word has no text yet, and asking
    // does no harm.
    EXPECT_EQ(LoadLanguage(19), "");
    game->WaitForm("LaunchForm");
    EXPECT_EQ(LoadLanguage(19) + LoadLanguage(20), "Sign in");
    // A language without a table of its own uses the Chinese words and subtitles.
    SetLanguage(Language::Other);
    EXPECT_EQ(LoadLanguage(19) + AssetUtility::GetSubtitlesAsset("A01"), "登录Subtitles/CN/A01.srt");
    SetLanguage(Language::Korean);
    EXPECT_EQ(AssetUtility::GetSubtitlesAsset("A01"), "Subtitles/KR/A01.srt");
}

TEST_F(TextTest, EachErrorCodeHasItsOwnTextInTheLanguageOfFirstUse) {
    Start();
    SetLanguage(Language::Japanese);
    const ErrorCodeMgr errors;
    // Fetched while Japanese is set, because the English check below expects this Japanese text:
    // errors keeps the language in which it was first used.
    const std::string chapterNotFound = LoadLanguage(192);
    EXPECT_EQ(ErrorCodeMgr::FormatErrorReport(errors.GetErrorInfo(1)),
              "[Error 1]\nMessage: Unknow Error\nDescription: " + LoadLanguage(161) + "\nSolution: ");
    SetLanguage(Language::English);
    EXPECT_EQ(errors.GetLocalizedMessage(150), chapterNotFound);

    std::set<std::string> texts;
    // Runs past both ends of the known codes. The 53 known ones each have a text of their own, and
    // all the others share one more.
    for (int code = -1; code <= 1001; ++code) texts.insert(errors.GetLocalizedMessage(code));
    EXPECT_EQ(texts.size(), 53u + 1);
    EXPECT_EQ(errors.GetErrorInfo(10).ShortMessage, "UNKNOWN_ERROR");
}

// A form that stays open while the language changes, as the play screen does beneath the settings screen.
TEST_F(TextTest, RelabellingFormatsAWordWithWhatFillsItAndLeavesWhatAScreenFormattedItself) {
    UseBareForm("ChatForm", R"(<Label name="Plain" word="19"/><Label name="Number"/><Label name="Place"/>)"
                            R"(<Label name="Own" word="34"/>)");
    Start();
    SetLanguage(Language::English);
    game->Open("ChatForm");
    game->WaitForm("ChatForm");
    const auto label = [](std::string_view name) -> Label& {
        return Widgets::Find(fmt::format("ChatForm:{}", name)).Require<Label>();
    };
    // The number itself is a word, so it is passed as a function and worked out again in each
    // language: Two becomes 二. The 2 of Place reads the same in both and is passed as it is.
    SetWordLabel(label("Number"), 34, {WordArgument::InLanguage([] { return UIUtility::GetNumberLanguage(2); })});
    SetWordLabel(label("Place"), 41, {2});
    // Overwrites the text that came from the word attribute, so relabelling must now leave this
    // label alone.
    label("Own").SetText(LocalizationExtension::FormatWord(34, "One"));

    struct Case {
        const char* label;
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {{"Plain", "Sign in", "ログイン"},
                          {"Number", "Chapter Two", "第二章"},
                          {"Place", "No. 2", "其の2"},
                          // Its screen formats it again when it next draws.
                          {"Own", "Chapter One", "Chapter One"}};
    for (const Case& each : cases) EXPECT_EQ(label(each.label).Text(), each.english) << each.label;
    SetLanguage(Language::Japanese);
    // Setting the language alone does not say that open forms are redrawn; this call relabels the
    // one under test.
    Bare("ChatForm").SetLocalizationLanguage(Language::Japanese);
    for (const Case& each : cases) EXPECT_EQ(label(each.label).Text(), each.japanese) << each.label;
}

TEST_F(TextTest, SpritesAreFoundBySheetAndName) {
    Boot();
    // Only the sheet and the name count, and a third part is dropped.
    EXPECT_EQ(AtlasTools::Instance().GetSprite("Common/close/ignored")->Name(), "close");
    for (const char* name : {"", "Common", "Common/missing", "../Resources", "/"}) {
        EXPECT_FALSE(AtlasTools::Instance().GetSprite(name)) << name;
    }
}

TEST(FormatTextTest, PlaceholdersThatDoNotFitLeaveTheTextAsItStands) {
    // Filled-in text is not searched again, so the argument {1} stays as it is. Doubled braces
    // give one literal brace, so {{{1}}} becomes {3}.
    EXPECT_EQ(FormatText("{1} of {0}, {{{1}}}", "{1}", 3), "3 of {1}, {3}");
    // One bad placeholder leaves the whole text untouched: in "{0} {1}" even {0} is not filled,
    // although 7 would fit it.
    for (const char* text : {"{0} {1}", "{0", "a}b", "{}", "{-1}", "{0:x}", "{99999999999999999999}"}) {
        EXPECT_EQ(FormatText(text, 7), text);
    }
}

TEST(UrlHelperTest, GivesTheUnescapedLastPart) {
    // The query is cut off before the last slash is looked for, otherwise sign=a/b would yield b.
    // The extension stays in the result. Broken escapes stay as written while good ones beside
    // them are decoded: %zz%41 gives %zzA.
    const std::pair<const char*, const char*> cases[] = {{"https://host/v/clip01.mp4?sign=a/b#c", "clip01.mp4"},
                                                         {"a/b%20c.mp4#t=5", "b c.mp4"},
                                                         {"100%", "100%"},
                                                         {"%zz%41", "%zzA"},
                                                         {"?a?b", "?a?b"},
                                                         {"https://host/v/", ""},
                                                         {"  ", ""}};
    for (const auto& [url, name] : cases) EXPECT_EQ(UrlHelper::GetFileNameWithoutExtension(url), name);
}

TEST(ServerAPITest, AChosenServerTakesThePlaceOfTheBuilds) {
    Const::ServerAPI::UseServer("https://example.test");
    EXPECT_EQ(Const::ServerAPI::PassStory.Url(), "https://example.test/zelk-miniapi/v1/user/pass_story");
    // The choice is not tied to any object of this test, so it is taken back here, and Login must
    // no longer point to the chosen server.
    Const::ServerAPI::UseServer("");
    EXPECT_THAT(Const::ServerAPI::Login.Url(), testing::Not(HasSubstr("example.test")));
}

}  // namespace
}  // namespace reelpath
