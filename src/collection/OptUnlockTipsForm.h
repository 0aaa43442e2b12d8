// Tells why an option of the play screen is locked: it waits for an achievement, or for a favor level with a
// character. It is opened with the option's condition, one number or two.
#pragma once

#include "core/form/UGuiForm.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace reelpath {

class OptUnlockTipsForm : public UGuiForm {
public:
    static void Describe(LayoutTypeBuilder<OptUnlockTipsForm>& type);

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnUpdate(float, float) override;

    void OnClickClose() { Close(); }
    void PlayHoverSound() { PlayUISound(UISound::Hover); }
    void SetAchievement(int achievementId);
    void SetFavor(int characterId, int level);

    Ref<SceneObject> Achievement;
    Ref<SceneObject> Favor;
    Ref<Image> AchievementIcon;
    Ref<Label> AchievementName;
    Ref<Label> AchievementDesc;
    Ref<Label> FavorDesc;
    Ref<Label> FavorLevel;
    Ref<Label> FavorLv;
};

}  // namespace reelpath
