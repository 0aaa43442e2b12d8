#include "core/text/LocalizationExtension.h"
#include "core/toolkit/UIUtility.h"
#include "engine/scene/Scene.h"
#include "engine/system/Window.h"
#include "support/GameTest.h"

namespace reelpath {
namespace {

using UIUtilityTest = GameTest;

TEST_F(UIUtilityTest, OneToSixHaveWordsLaterNumbersTheirDigits) {
    EXPECT_EQ(UIUtility::GetNumberLanguage(1), LocalizationExtension::LoadLanguage(35));
    EXPECT_EQ(UIUtility::GetNumberLanguage(3), LocalizationExtension::LoadLanguage(37));
    EXPECT_EQ(UIUtility::GetNumberLanguage(6), LocalizationExtension::LoadLanguage(40));
    EXPECT_NE(UIUtility::GetNumberLanguage(1), UIUtility::GetNumberLanguage(6));
    const std::pair<int, std::string> past[] = {{0, ""}, {-1, ""}, {7, "7"}, {12, "12"}};
    for (const auto& [number, text] : past) EXPECT_EQ(UIUtility::GetNumberLanguage(number), text) << number;
}

TEST_F(UIUtilityTest, ScreenPointsAreSeenThroughTheUICamera) {
    Window::Get().SetWindowed({1280, 720});
    game->Step();
    RectTransform& rect = Scene::Get().Find("UI Form Instances")->AddChild("Probe").Rect();
    rect.SetAnchoredPosition({300, 0});
    EXPECT_THAT(UIUtility::ScreenPointToUILocalPoint(rect, {840, 460}), IsNear(0, 150));
    EXPECT_THAT(UIUtility::ScreenPointToWorldPoint({840, 460}, 10), IsNear(3, 1.5));
    rect.SetScale(Vec3(0));
    EXPECT_THAT(UIUtility::ScreenPointToUILocalPoint(rect, {840, 460}), IsNear(0, 0));
}

}  // namespace
}  // namespace reelpath
