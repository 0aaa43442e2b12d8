// The left page of the memory book: a character's profile, with a photo that cycles through the portraits the player
// has unlocked, a row of tags to pick one, and the full portrait on a click of the photo. The book has one left page
// per spread; this draws on the one that the book has selected.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/content/CollectionRows.h"
#include "engine/anim/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace reelpath {

class UGuiForm;

class MemoryBookProfile {
public:
    // Seconds between two portraits, and of each half of the fade between them.
    static constexpr float delayTime = 5;
    static constexpr float fadeTime = 0.5f;

    explicit MemoryBookProfile(UGuiForm& form) : form_(form) {}

    // Finds the widgets of a left page ("Page{2n-1}/Left"), in the order of the spreads.
    void AddPage(SceneObject& left);
    // From 0; any other number leaves the selection as it is.
    void SelectPage(int index);

    void SetCharacterInfo(const DRCharacter& character);
    // Nothing for a character without an unlocked portrait, and no cycling with only one.
    void CarouselPhoto(const DRCharacter& character);
    void StopCarouselPhoto();
    void OnClickPreview(const DRCharacter& character);

    void SetCurPhotoIdx(int index) { curPhotoIdx = index; }

private:
    struct Portrait {
        std::string little;
        int unlockLevel = 0;
    };
    struct LeftPage {
        Ref<Image> photo;
        Ref<CanvasGroup> photoGroup;
        Ref<SceneObject> tagRow;
        Ref<SceneObject> nameUnderLine;
        Ref<Label> name;
        Ref<Label> profession;
        Ref<Label> age;
        Ref<Label> birth;
        Ref<Label> constellation;
        Ref<Label> bloodType;
        Ref<Label> relation;
        Ref<Label> favorLv;
        Ref<Label> progress;
    };

    void OnClickTag(const DRCharacter& character, int index, bool unlocked, int unlockLevel);
    void SetTagState(int characterId, int index);
    // Shows the unlocked portrait of that number, if there is one.
    void ShowUnlockedPortrait(LeftPage& page, int characterId, int index);
    static void ShowPhoto(LeftPage& page, const std::string& path);
    void SetPhotoAlpha(float alpha);
    void AdvancePhoto(LeftPage& page, int characterId);
    // The unlocked portrait numbers of the character, ascending.
    std::vector<int> UnlockedNumbers(int characterId) const;
    int UnlockLevel(int characterId, int index) const;
    LeftPage* Selected();

    UGuiForm& form_;
    std::vector<LeftPage> pages_;
    int selected_ = -1;
    int carouselPage_ = -1;

    int curPhotoIdx = 1;
    // By character, then portrait number.
    std::map<int, std::map<int, Portrait>> dicPortray;
    // Once an entry is made it stays for the form's life.
    std::map<int, std::map<int, std::string>> dicUnlockPortrait;
    std::map<int, std::map<int, Ref<SceneObject>>> dicUnlockTagTrans;
    Tween sequence;
    const DRCharacter* m_CurCharacter = nullptr;
};

}  // namespace reelpath
