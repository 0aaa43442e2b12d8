// The real pop-ups over a bare game, opened as the screens and the server client open them.
#pragma once

#include "api/Messages.h"
#include "engine/ui/CanvasGroup.h"
#include "support/GameTest.h"

namespace reelpath {

class PopupTest : public UnstartedGameTest {
protected:
    static constexpr char kAchievement[] = "AchievementReachForm";
    static constexpr char kLevelUp[] = "FavorLevelUpForm";

    PopupTest() {
        for (const char* form : {"AchievementReachForm", "FavorLevelUpForm", "OptUnlockTipsForm", "PhotoPreviewForm",
                                 "RewardGetForm", "DialogForm"}) {
            UseRealForm(form);
        }
    }
    void SetUp() override {
        Start();
        SetLanguage(Language::English);
    }

    bool IsOpen(std::string_view form) const { return Widgets::TryFindForm(form) != nullptr; }
    static float AlphaOf(std::string_view widget) { return Widgets::Find(widget).Require<CanvasGroup>().Alpha(); }

    // Mina reaches level `level` for the first time.
    static v1::FavorReward FirstLevelUp(int level, int characterId = 1) {
        v1::FavorReward reward;
        reward.set_character_id(characterId);
        reward.set_level(level);
        reward.set_favor_num(25);
        reward.set_is_first_up(true);
        return reward;
    }
};

}  // namespace reelpath
