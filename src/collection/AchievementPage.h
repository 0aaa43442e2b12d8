// The collection screen's first page: a cell per achievement, the share reached, and a panel that tells one
// achievement's story and claims its roses from the server.
#pragma once

#include "engine/scene/SceneObject.h"

namespace reelpath {

class MemoryForm;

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
    MemoryForm& form_;
    int IdAchievement_ = 0;
    // The page draws from what the player state holds until its first showing, and asks the server after it.
    bool bAchInited = true;
};

}  // namespace reelpath
