/*
 * Fills the left pages of the book and runs the timed photo loop on one of them. SetCharacterInfo
 * draws a character on the selected page and records which portraits are unlocked; the carousel
 * and the tag highlights work from those records, so it has to run for a character before
 * CarouselPhoto can do anything. One photo number is shared by all pages: a tag click or a step of
 * the loop changes it, and the next draw of any character uses it. Stopping the loop keeps that
 * number, so a restart goes on from the same portrait.
 */
#include "collection/MemoryBookProfile.h"

#include <fmt/format.h>

#include "collection/MemoryBookRules.h"
#include "core/AtlasTools.h"
#include "core/GameManager.h"
#include "core/form/UGuiForm.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toast/ToastManager.h"
#include "engine/system/Resources.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "framework/LocalizationComponent.h"
#include "net/Characters.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// Word ids for FormatWord, each a text with a place for one value. The last takes a plain level
// number, the others a text that SetWord has looked up.
enum ProfileWord {
    Profession = 58,
    Age = 59,
    Birth = 60,
    Constellation = 61,
    BloodType = 62,
    Relation = 65,
    UnlocksAtLevel = 67,
};

constexpr char kTagSelect[] = "Memory/icon_tag_select";
constexpr char kTagNormal[] = "Memory/icon_tag_normal";
// English names are long; the others fit the page at the larger size.
constexpr float kEnglishNameSize = 40;
constexpr float kNameSize = 56;
// The fade stops short of zero, so the photo stays faintly visible while its picture is exchanged.
constexpr float kCarouselLowAlpha = 0.1f;
// Kept clear at the page's outer edge, in layout units.
constexpr float kPageMargin = 32;

void SetTagSprite(SceneObject& tag, bool selected) {
    if (auto* image = tag.Get<Image>())
        image->SetSprite(AtlasTools::Instance().GetSprite(selected ? kTagSelect : kTagNormal));
}

// Two lookups: value is itself a text id, and its translation is put into the text of word.
void SetWord(Label& label, int word, int value) {
    label.SetText(LocalizationExtension::FormatWord(word, LocalizationExtension::LoadLanguage(value)));
}

}  // namespace

// A page's place in pages_ is its spread number less one, so the calls must come in spread order.
// The photo's Image and CanvasGroup are taken from the same object: one changes the picture, the
// other its opacity.
void MemoryBookProfile::AddPage(SceneObject& left) {
    LeftPage page;
    page.photo = left.Find<Image>("Photo");
    page.photoGroup = left.Find<CanvasGroup>("Photo");
    page.tagRow = left.Find("HorLayout");
    page.nameUnderLine = left.Find("NameUnderLine");
    page.name = left.Find<Label>("NameUnderLine/Name");
    page.profession = left.Find<Label>("Profession");
    page.age = left.Find<Label>("Age");
    page.birth = left.Find<Label>("Birth");
    page.constellation = left.Find<Label>("Constellation");
    page.bloodType = left.Find<Label>("BloodType");
    page.relation = left.Find<Label>("Relation");
    page.favorLv = left.Find<Label>("FavorLv");
    page.progress = left.Find<Label>("LvProgress/Progress");
    pages_.push_back(std::move(page));
}

void MemoryBookProfile::SelectPage(int index) {
    if (index >= 0 && index < std::ssize(pages_)) selected_ = index;
}

// Null until a valid page has been selected, which callers have to check.
MemoryBookProfile::LeftPage* MemoryBookProfile::Selected() {
    return selected_ >= 0 && selected_ < std::ssize(pages_) ? &pages_[selected_] : nullptr;
}

void MemoryBookProfile::SetCharacterInfo(const DRCharacter& character) {
    LeftPage* page = Selected();
    if (!page) return;
    const PlayerDataModel& model = PlayerDataModel::Instance();
    const int id = character.Id;

    auto& portraits = dicPortray[id];
    // Portraits count from 1. An empty path makes no entry, so gaps in the numbering are possible.
    for (int k = 1; k <= character.portraitlittle.kCount; ++k) {
        if (!character.portraitlittle[k].empty())
            portraits[k] = {.little = character.portraitlittle[k], .unlockLevel = character.portraitunlock[k]};
    }

    for (SceneObject* tag : page->tagRow->Children()) {
        if (tag->Name().find("Tag") == std::string::npos) continue;
        // "Tag3" gives 3. A name without digits after "Tag" gives 0, which matches no portrait and
        // so has level 0 and no path.
        const int k = NumberAfter(tag->Name(), "Tag");
        tag->Show();
        const auto portrait = portraits.find(k);
        const int level = portrait == portraits.end() ? 0 : portrait->second.unlockLevel;
        const std::string little = portrait == portraits.end() ? std::string() : portrait->second.little;
        const bool unlocked = model.IsPortraitUnlock(id, k);
        if (unlocked) {
            // try_emplace keeps the first path and tag recorded for a number; drawing the
            // character again, even on another spread, does not replace them.
            dicUnlockPortrait[id].try_emplace(k, little);
            dicUnlockTagTrans[id].try_emplace(k, *tag);
        }
        if (SceneObject* lock = tag->TryFind("Lock")) lock->SetActive(!unlocked);
        if (auto* button = tag->Get<Button>()) {
            // The handler holds the lock state and level of this draw, and Set puts a newer one in
            // its place on a redraw. The character is held by reference, so its row must outlive
            // the button's handler.
            button->onClick.Set([this, &character, k, unlocked, level] { OnClickTag(character, k, unlocked, level); });
        }
        SetTagSprite(*tag, k == curPhotoIdx);
    }
    AutoLayout::Rebuild(*page->tagRow);

    // Looks among all the character's portraits, not just the unlocked ones, so a character with
    // none unlocked still gets a photo.
    if (const auto shown = portraits.find(curPhotoIdx); shown != portraits.end() && !shown->second.little.empty()) {
        ShowPhoto(*page, shown->second.little);
        page->photoGroup->SetAlpha(1);
    }

    page->name->Object().GetOrAdd<LocalizationId>().SetLocalizationId(character.name);
    page->name->SetText(LocalizationExtension::LoadLanguage(character.name));
    const bool english = GameManager::Localization().GetLanguage() == Language::English;
    page->name->SetFontSize(english ? kEnglishNameSize : kNameSize);
    // Text and font size must both be set before this, since the width read below depends on them.
    AutoLayout::Rebuild(page->name->Object());
    // The underline grows with the name, but not past the room that the page gives it.
    const float room =
        page->nameUnderLine->Parent()->Rect().Width() - page->nameUnderLine->Rect().AnchoredPosition().x - kPageMargin;
    // With a parent 600 wide and the line at x = 100, room is 600 - 100 - 32 = 468: a name of 300
    // gets a line of 300, one of 500 gets 468. The inner max keeps a negative room from becoming a
    // negative width.
    page->nameUnderLine->Rect().SetWidth(std::min(page->name->PreferredWidth(), std::max(room, 0.f)));

    SetWord(*page->profession, ProfileWord::Profession, character.career);
    SetWord(*page->age, ProfileWord::Age, character.age);
    SetWord(*page->birth, ProfileWord::Birth, character.birthday);
    SetWord(*page->constellation, ProfileWord::Constellation, character.star);
    SetWord(*page->bloodType, ProfileWord::BloodType, character.bloodType);

    page->favorLv->SetText(fmt::format("{}", model.GetCharacterFavorLv(id)));
    // Without a row for the favor level, the label keeps the text it had.
    if (const DRFavorability* level = model.GetCharacterFavorCfg(id))
        SetWord(*page->relation, ProfileWord::Relation, level->name);
    page->progress->SetText(FavorProgressText(model, id));
}

// A locked tag only raises the toast; the photo and a running loop go on. An unlocked one restarts
// the loop, so the chosen portrait stays for the full delay.
void MemoryBookProfile::OnClickTag(const DRCharacter& character, int index, bool unlocked, int unlockLevel) {
    form_.PlayUISound(UISound::Click);
    if (!unlocked) {
        ToastManager::Instance().ShowToast(LocalizationExtension::FormatWord(ProfileWord::UnlocksAtLevel, unlockLevel));
        return;
    }
    StopCarouselPhoto();
    curPhotoIdx = index;
    LeftPage* page = Selected();
    if (page && !dicUnlockPortrait[character.Id].empty()) {
        SetPhotoAlpha(1);
        ShowUnlockedPortrait(*page, character.Id, index);
        SetTagState(character.Id, index);
    }
    CarouselPhoto(character);
}

// Touches only tags recorded as unlocked. The reference is tested because the map can outlast the
// tag's object.
void MemoryBookProfile::SetTagState(int characterId, int index) {
    for (const auto& [k, tag] : dicUnlockTagTrans[characterId]) {
        if (tag) SetTagSprite(*tag, k == index);
    }
}

void MemoryBookProfile::ShowUnlockedPortrait(LeftPage& page, int characterId, int index) {
    const auto& unlocked = dicUnlockPortrait[characterId];
    if (const auto found = unlocked.find(index); found != unlocked.end()) ShowPhoto(page, found->second);
}

void MemoryBookProfile::ShowPhoto(LeftPage& page, const std::string& path) {
    if (path.empty()) return;
    // A portrait that cannot be loaded leaves the last one in the frame, rather than an empty one.
    if (SpritePtr sprite = Resources::Get().LoadSprite(path)) page.photo->SetSprite(std::move(sprite));
}

void MemoryBookProfile::SetPhotoAlpha(float alpha) {
    if (LeftPage* page = Selected()) page->photoGroup->SetAlpha(alpha);
}

// Ascending because the map is ordered by number, which the binary search in NextPortrait relies
// on.
std::vector<int> MemoryBookProfile::UnlockedNumbers(int characterId) const {
    std::vector<int> numbers;
    if (const auto found = dicUnlockPortrait.find(characterId); found != dicUnlockPortrait.end()) {
        for (const auto& [k, path] : found->second) numbers.push_back(k);
    }
    return numbers;
}

int MemoryBookProfile::UnlockLevel(int characterId, int index) const {
    const auto character = dicPortray.find(characterId);
    if (character == dicPortray.end()) return 0;
    const auto portrait = character->second.find(index);
    return portrait == character->second.end() ? 0 : portrait->second.unlockLevel;
}

void MemoryBookProfile::CarouselPhoto(const DRCharacter& character) {
    const int id = character.Id;
    const std::vector<int> unlocked = UnlockedNumbers(id);
    LeftPage* page = Selected();
    if (unlocked.empty() || !page) return;
    SetPhotoAlpha(1);
    ShowUnlockedPortrait(*page, id, curPhotoIdx);
    SetTagState(id, curPhotoIdx);
    // Ends the earlier loop, perhaps on another page, before the return below, so that a character
    // with a single portrait does not leave it running.
    StopCarouselPhoto();
    if (unlocked.size() == 1) return;

    // The loop keeps to the page that it began on, whichever spread is drawn meanwhile.
    SceneObject& photo = page->photo->Object();
    const Ref<CanvasGroup> group = page->photoGroup;
    // An index, not a pointer: selected_ may change while the loop runs, and a pointer would not
    // survive growth of pages_.
    const int pageIndex = selected_;
    const auto fade = [&photo, group](float from, float to) {
        return TweenValue(photo, from, to, fadeTime,
                          [group](float alpha) {
                              if (group) group->SetAlpha(alpha);
                          })
            .SetEase(Ease::InOutSine);
    };
    // One round takes 5 + 0.5 + 0.5 = 6 seconds, and the picture changes between the two fades, at
    // the lowest alpha.
    Sequence loop(photo);
    loop.AppendInterval(delayTime)
        .Append(fade(1, kCarouselLowAlpha))
        .AppendCallback([this, id, pageIndex] { AdvancePhoto(pages_[pageIndex], id); })
        .Append(fade(kCarouselLowAlpha, 1))
        .SetLoops(Tween::kForever);
    sequence = std::move(loop);
    // Set after StopCarouselPhoto above, which resets it to -1.
    carouselPage_ = pageIndex;
}

void MemoryBookProfile::AdvancePhoto(LeftPage& page, int characterId) {
    // With 1, 3 and 4 unlocked, 1 leads to 3 and 4 wraps round to 1. The list is read afresh at
    // each step, so a portrait recorded meanwhile joins the cycle.
    curPhotoIdx = NextPortrait(UnlockedNumbers(characterId), curPhotoIdx);
    ShowUnlockedPortrait(page, characterId, curPhotoIdx);
    SetTagState(characterId, curPhotoIdx);
}

void MemoryBookProfile::StopCarouselPhoto() {
    sequence.Kill();
    sequence = {};
    // A fade cut short must not leave the photo dim, on whichever page it ran.
    if (carouselPage_ >= 0 && carouselPage_ < std::ssize(pages_)) pages_[carouselPage_].photoGroup->SetAlpha(1);
    carouselPage_ = -1;
    // The selected page can differ from the one the loop ran on, so it is restored as well.
    SetPhotoAlpha(1);
}

void MemoryBookProfile::OnClickPreview(const DRCharacter& character) {
    StopCarouselPhoto();
    m_CurCharacter = &character;
    form_.PlayUISound(UISound::Click);
    const PlayerDataModel& model = PlayerDataModel::Instance();
    // Asks the model directly instead of the records of the last draw, as the photo may show a
    // portrait that is still locked.
    if (!model.IsPortraitUnlock(character.Id, curPhotoIdx)) {
        ToastManager::Instance().ShowToast(
            LocalizationExtension::FormatWord(ProfileWord::UnlocksAtLevel, UnlockLevel(character.Id, curPhotoIdx)));
        return;
    }
    UIExtension::OpenUIForm(UIFormId::PhotoPreviewForm, character.portrait[curPhotoIdx]);
    // The preview is already open by now; without a client only the report is dropped.
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReportPhoto({.character_id = character.Id,
                             .character = LocalizationExtension::LoadLanguage(character.name),
                             .album_id = curPhotoIdx});
}

}  // namespace reelpath
