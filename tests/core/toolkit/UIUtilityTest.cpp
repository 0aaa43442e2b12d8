/*
 * Checks number words, chapter headings and the conversion of screen points in the running game.
 * The headings join two texts of the current language, the pattern and the number's word, so the
 * language is set before either is read. The last test relies on the canvas being 1080 units high
 * whatever the window's size.
 */
#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/scene/Scene.h"
#include "engine/system/Window.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using UIUtilityTest = GameTest;

TEST_F(UIUtilityTest, OneToSixHaveWordsLaterNumbersTheirDigits) {
    // The words for 1 to 6 are the texts 35 to 40, that is, the number plus 34.
    EXPECT_EQ(UIUtility::GetNumberLanguage(1), LocalizationExtension::LoadLanguage(35));
    EXPECT_EQ(UIUtility::GetNumberLanguage(3), LocalizationExtension::LoadLanguage(37));
    EXPECT_EQ(UIUtility::GetNumberLanguage(6), LocalizationExtension::LoadLanguage(40));
    // Without this, the lines above would also pass if every text were the same.
    EXPECT_NE(UIUtility::GetNumberLanguage(1), UIUtility::GetNumberLanguage(6));
    // Numbers below 1 have no text at all, not their digits.
    const std::pair<int, std::string> past[] = {{0, ""}, {-1, ""}, {13, "13"}, {120, "120"}};
    for (const auto& [number, text] : past) EXPECT_EQ(UIUtility::GetNumberLanguage(number), text) << number;
}

// The sample's seventh chapter is headed in words, as the six before it are, in every language.
TEST_F(UIUtilityTest, ChapterHeadingsAreInWordsAsFarAsTheWordsGo) {
    struct Case {
        int chapter;
        Language language;
        const char* heading;
    };
    const Case cases[] = {
        {6, Language::English, "Chapter Six"},       {7, Language::English, "Chapter Seven"},
        {12, Language::English, "Chapter Twelve"},   {13, Language::English, "Chapter 13"},
        {7, Language::ChineseSimplified, "第七章"},  {10, Language::ChineseSimplified, "第十章"},
        {13, Language::ChineseSimplified, "第13章"}, {7, Language::ChineseTraditional, "第七章"},
        {7, Language::Japanese, "第七章"},           {11, Language::Japanese, "第十一章"},
        {7, Language::Korean, "일곱 번째 장"},       {13, Language::Korean, "13 장"},
    };
    for (const auto& [chapter, language, heading] : cases) {
        SetLanguage(language);
        EXPECT_EQ(LocalizationExtension::FormatWord(34, UIUtility::GetNumberLanguage(chapter)), heading)
            << chapter << " " << LanguageName(language);
    }
}

TEST_F(UIUtilityTest, ScreenPointsAreSeenThroughTheUICamera) {
    Window::Get().SetWindowed({1280, 720});
    game->Step();
    RectTransform& rect = Scene::Get().Find("UI Form Instances")->AddChild("Probe").Rect();
    rect.SetAnchoredPosition({300, 0});
    // The point is (200, 100) pixels from the window's centre, which is (300, 150) units at 1.5
    // units a pixel; the probe's own 300 is then taken off. In the world, 100 units make 1.
    EXPECT_THAT(UIUtility::ScreenPointToUILocalPoint(rect, {840, 460}), IsNear(0, 150));
    EXPECT_THAT(UIUtility::ScreenPointToWorldPoint({840, 460}, 10), IsNear(3, 1.5));
    // A scale of zero cannot be inverted, so the result has to be zero and not an infinite or
    // undefined number.
    rect.SetScale(Vec3(0));
    EXPECT_THAT(UIUtility::ScreenPointToUILocalPoint(rect, {840, 460}), IsNear(0, 0));
}

}  // namespace
}  // namespace reelpath
