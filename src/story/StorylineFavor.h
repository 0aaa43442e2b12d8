// The story map's characters: the row of favor badges, and the favor filter, which marks the shown stories whose
// drama raises or lowers one chosen character's favor and brings the first of them into view.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/content/Rows.h"
#include "engine/scene/SceneObject.h"
#include "story/FavorBadges.h"

namespace reelpath {

class UGuiForm;

class StorylineFavor {
public:
    using NodeMap = std::map<int, Ref<SceneObject>>;
    // Brings a story to the middle of the view.
    using Locate = std::function<void(int storyId)>;

    StorylineFavor(UGuiForm& form, Locate locate);
    StorylineFavor(const StorylineFavor&) = delete;

    void SetFavorabilityInfo();
    // Opens the chooser with the character chosen last, or the first.
    void OnClickFavorEvent();
    // The chooser's answer.
    void OnFavorEventClose(int characterId, bool isShow, int chapterId, const NodeMap& shownNodes);
    // The stories marked, ascending.
    std::vector<int> SetFavorIconState(int characterId, bool show, int chapterId, const NodeMap& shownNodes);

    // For a closing: the filter is off when the map next opens, though the chooser remembers its switch.
    void Forget() { favorId = 0; }
    int FavorId() const { return favorId; }

private:
    UGuiForm& form_;
    Locate locate_;
    std::vector<FavorBadges::Slot> favorabilityItems;
    std::vector<const DRCharacter*> characterList;
    bool listBuilt_ = false;
    int favorId = 0;
    bool favorShow = false;
};

}  // namespace reelpath
