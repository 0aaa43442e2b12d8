// The collection screen's first page: a cell per achievement, the share reached, and a panel that tells one
// achievement's story and claims its roses from the server.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "collection/AchievementRules.h"
#include "core/content/CollectionRows.h"
#include "engine/anim/Tween.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class Button;
class CanvasGroup;
class Image;
class Label;
class MemoryForm;
class Slider;
class UGUISpriteAnimation;
struct FontMaterial;

class AchievementPage {
public:
    explicit AchievementPage(MemoryForm& form) : form_(form) {}

    // When the form is first created: finds the page's widgets below "AchievementUI" and hides the templates.
    void Bind();
    void OpenAchievement();
    // Bound in the layout to the panel's close button.
    void OnClickCloseTips();
    // The form's close: the title's font material is looked up again next time.
    void OnClose();

    // The achievement in the panel; 0 for none.
    int IdAchievement() const { return IdAchievement_; }
    void SetIdAchievement(int id) { IdAchievement_ = id; }

private:
    // Ms in which a second claim click is dropped.
    static constexpr std::int64_t kClaimGuard = 1000;

    void SetAchievementInfo();
    void SetAchievementInfo(const DRAchievement& row, SceneObject& cell, SceneObject& textCell);
    void SetAchievementProgress();
    void Redraw();
    void OpenAchievementTips();
    void SetRateText(const DRAchievement& row);
    void SetButtons(std::optional<AchievementStatus> status);
    void SetTipsHight();
    void PlayAchievementRewardAni();
    void StopAchievementRewardAni();
    void OnClickGet();
    void OnClaimed(int reward);

    MemoryForm& form_;
    int IdAchievement_ = 0;
    // The page draws from what the player state holds until its first showing, and asks the server after it.
    bool bAchInited = true;

    Ref<SceneObject> AchievementUI;
    Ref<Label> TitleAchieve;
    Ref<SceneObject> grid;
    Ref<SceneObject> gridText;
    Ref<SceneObject> ItemAchievement;
    Ref<SceneObject> ItemAchievementText;
    Ref<CanvasGroup> progressCanvas;
    Ref<Slider> slider;
    Ref<Label> progressText;
    Ref<Label> totalText;
    Ref<SceneObject> reach;
    Ref<SceneObject> Tips;
    Ref<SceneObject> TopRect;
    Ref<SceneObject> MiddleRect;
    Ref<SceneObject> BottomRect;
    Ref<Label> TitleText;
    Ref<Label> TitleDesc;
    Ref<Label> RateText;
    Ref<Label> RoseText;
    Ref<Image> TitleImg;
    Ref<Button> btn_get;
    Ref<SceneObject> btn_not_achieved;
    Ref<SceneObject> btn_received;
    Ref<Label> RewardTips;
    Ref<UGUISpriteAnimation> leftArrowSpriteAni;
    Ref<UGUISpriteAnimation> rightArrowSpriteAni;

    std::map<int, Ref<SceneObject>> dicAchievement;
    std::map<int, Ref<SceneObject>> dicAchievementText;
    const FontMaterial* fontMat = nullptr;
    Tween getTweener;
    // Ms since 1970 of the last claim click that was taken.
    std::int64_t lastTime = 0;
};

}  // namespace reelpath
