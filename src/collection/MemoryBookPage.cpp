#include "collection/MemoryBookPage.h"

#include <fmt/format.h>

#include "collection/MemoryBookRules.h"
#include "collection/MemoryForm.h"
#include "core/AtlasTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// Keeps the layout's own bookmark when the row names a sprite that is not there.
void SetBookmarkSprite(SceneObject& bookmark, const char* part, const std::string& sprite) {
    auto* image = bookmark.Find(part).Get<Image>();
    if (!image) return;
    if (SpritePtr found = AtlasTools::Instance().GetSprite(sprite)) {
        image->SetSprite(std::move(found));
        image->SetNativeSize();
    }
}

}  // namespace

MemoryBookPage::MemoryBookPage(MemoryForm& form) : form_(form), profile_(form), moments_(form) {}

void MemoryBookPage::Bind() {
    root_ = form_.Object().Find("MemoryOfTVSeriesUI");
    book_ = root_->Find<BookView>("Book");
    flipper_ = book_->Object().Require<PageFlipper>();
    btns_ = root_->Find("Btns");
    // A spread for each character that there is, and no more: the book cannot be turned to an empty one.
    const int characters = std::min(static_cast<int>(form_.CharacterList().size()), kBookCharacters);
    for (int n = 1; n <= kBookCharacters; ++n) {
        SceneObject& left = book_->Object().Find(fmt::format("Page{}", 2 * n - 1));
        SceneObject& right = book_->Object().Find(fmt::format("Page{}", 2 * n));
        if (n <= characters) {
            profile_.AddPage(left.Find("Left"));
            moments_.AddPage(right.Find("Right"));
        } else {
            left.Destroy();
            right.Destroy();
        }
    }
    for (int k = 0; k < static_cast<int>(btns_->ChildCount()); ++k) btns_->Child(k).SetActive(k < characters);
    flip_ = book_->onFlip.Subscribe([this](int spread) { OnFlip(spread); });
}

void MemoryBookPage::OpenMemory() {
    form_.OpenLoading();
    form_.Achievements().SetIdAchievement(0);
    form_.SetPageShow(MemoryForm::PageTag::Memory);
    if (form_.OpenCharacterId() > 0) curCharacterIdx = CharacterIndex(form_.CharacterList(), form_.OpenCharacterId());

    book_->SetInteractable(true);
    book_->SetShadow(true);
    // Setting the spread ends a turn that a close cut short, and with it the spread that stood in for another.
    standIn_.reset();
    turnSeen_ = false;
    book_->SetCurrentSpread(curCharacterIdx + 1);
    // The spread in view is the one that the tags draw on, also when the list below never comes.
    SetMemoryLeftRight(curCharacterIdx + 1);
    book_->SetTransparentPages(false);
    flipper_->SetAutoStart(false);

    // The first showing draws every spread at once from what the menu fetched; the list is asked for all the same,
    // since play may have opened a moment since then.
    if (bMemInited) {
        SetMemoryInfo();
        CarouselPhoto();
        bMemInited = false;
    } else {
        SetCharacterBtnState(curCharacterIdx);
        // From what is held until the list comes: the favor may have changed in play, and a tab's page turn shows
        // this spread from its first frame.
        if (const DRCharacter* character = CurrentCharacter()) DrawCharacter(*character);
    }
    // The reply draws only for the showing that asked for it: a carousel started behind another page, or after the
    // close, would run on unseen.
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetMomentListData([this, form = Ref(form_), opening = form_.SerialId()] {
            constexpr int kThisPage = static_cast<int>(MemoryForm::PageTag::Memory);
            if (!form || form->SerialId() != opening || !form->Object().IsShown() || form->SelectIdx() != kThisPage)
                return;
            SetMemoryLeftRight(curCharacterIdx + 1);
            if (const DRCharacter* character = CurrentCharacter()) DrawCharacter(*character);
            // A page that is turning already shows the others as the list had them.
            if (book_->IsTurning()) DrawUncovered();
            CarouselPhoto();
            form->RefreshTurningPage(MemoryForm::PageTag::Memory);
        });
    form_.RequestLoadingClose();
}

void MemoryBookPage::SetMemoryInfo() {
    profile_.SetCurPhotoIdx(1);
    const auto& characters = form_.CharacterList();
    const int count = std::min(static_cast<int>(characters.size()), kBookCharacters);
    for (int k = 0; k < count; ++k) {
        const DRCharacter& character = *characters[k];
        SceneObject* bookmark = k < static_cast<int>(btns_->ChildCount()) ? &btns_->Child(k) : nullptr;
        if (bookmark &&
            std::ranges::none_of(dicCharacterBtn, [&](const auto& entry) { return entry.first == character.Id; }))
            dicCharacterBtn.emplace_back(character.Id, *bookmark);
        SetMemoryLeftRight(k + 1);
        DrawCharacter(character);
        if (auto* button = bookmark ? bookmark->Get<Button>() : nullptr)
            button->onClick.Set([this, k] { OnClickCharacterBtn(k); });
    }
    SetCharacterBtnState(curCharacterIdx);
}

void MemoryBookPage::SetMemoryLeftRight(int n) {
    if (n < 1 || n > kBookCharacters) return;
    profile_.SelectPage(n - 1);
    moments_.SelectPage(n - 1);
}

void MemoryBookPage::DrawCharacter(const DRCharacter& character) {
    profile_.SetCharacterInfo(character);
    moments_.SetMomentInfo(character);
}

void MemoryBookPage::DrawUncovered() {
    const auto& characters = form_.CharacterList();
    const int count = std::min(static_cast<int>(characters.size()), kBookCharacters);
    for (const int spread : {curCharacterIdx, curCharacterIdx + 2}) {
        if (spread < 1 || spread > count) continue;
        const int shown = standIn_ && standIn_->first == spread ? standIn_->second : spread - 1;
        SetMemoryLeftRight(spread);
        DrawCharacter(*characters[shown]);
    }
    SetMemoryLeftRight(curCharacterIdx + 1);
}

void MemoryBookPage::Update() {
    const bool turning = book_ && book_->IsTurning();
    if (turning && !turnSeen_) DrawUncovered();
    turnSeen_ = turning;
}

void MemoryBookPage::SetCharacterBtnState(int idx) {
    const auto& characters = form_.CharacterList();
    for (int k = 0; k < std::ssize(dicCharacterBtn); ++k) {
        const Ref<SceneObject>& bookmark = dicCharacterBtn[k].second;
        if (!bookmark) continue;
        bookmark->Find("Normal").SetActive(k != idx);
        bookmark->Find("Select").SetActive(k == idx);
        if (k < std::ssize(characters)) {
            SetBookmarkSprite(*bookmark, "Normal", characters[k]->normalIcon);
            SetBookmarkSprite(*bookmark, "Select", characters[k]->selectIcon);
        }
        if (const auto position = BookmarkPosition(k + 1, idx + 1)) bookmark->Rect().SetAnchoredPosition(*position);
    }
}

void MemoryBookPage::OnClickCharacterBtn(int k) {
    if (k == curCharacterIdx) return;
    form_.PlayUISound(UISound::Click);
    form_.PlayTabSound(UISound::BookFlip);
    profile_.SetCurPhotoIdx(1);
    SetCharacterBtnState(k);
    const int from = curCharacterIdx;
    const auto onEnd = [this, k, from] {
        if (std::abs(k - from) > 1) book_->SetCurrentSpread(k + 1);
        curCharacterIdx = book_->CurrentSpread() - 1;
        SetCharacterBtnState(curCharacterIdx);
        CarouselPhoto();
        if (k < std::ssize(form_.CharacterList())) DrawCharacter(*form_.CharacterList()[k]);
    };
    const bool forward = k > curCharacterIdx;
    const bool turning = forward ? flipper_->FlipForward(onEnd) : flipper_->FlipBack(onEnd);
    // A refused turn (one is running, or the book is at its end) leaves the bookmarks on the spread in view.
    if (!turning) return SetCharacterBtnState(curCharacterIdx);
    // One page turns however far the bookmark is: the spread that it uncovers shows the character turned to, as his
    // own spread will once the book lands there.
    const int uncovered = forward ? curCharacterIdx + 2 : curCharacterIdx;
    if (uncovered != k + 1) standIn_.emplace(uncovered, k);
    DrawUncovered();
    turnSeen_ = true;
}

void MemoryBookPage::OnFlip(int spread) {
    // The spread that stood in for another is drawn for its own character below, before the book goes on to his.
    standIn_.reset();
    curCharacterIdx = spread - 1;
    StopCarouselPhoto();
    SetMemoryLeftRight(spread);
    if (const DRCharacter* character = CurrentCharacter()) DrawCharacter(*character);
    SetCharacterBtnState(curCharacterIdx);
}

const DRCharacter* MemoryBookPage::CurrentCharacter() {
    const auto& characters = form_.CharacterList();
    return curCharacterIdx >= 0 && curCharacterIdx < std::ssize(characters) ? characters[curCharacterIdx] : nullptr;
}

void MemoryBookPage::OnClickPreview() {
    StopCarouselPhoto();
    if (const DRCharacter* character = CurrentCharacter()) profile_.OnClickPreview(*character);
}

void MemoryBookPage::CarouselPhoto() {
    const DRCharacter* character = CurrentCharacter();
    if (!character) return;
    // Also for a character with no portrait to cycle: what is drawn next belongs on the spread in view.
    SetMemoryLeftRight(curCharacterIdx + 1);
    profile_.CarouselPhoto(*character);
}

void MemoryBookPage::StopCarouselPhoto() {
    profile_.StopCarouselPhoto();
}

void MemoryBookPage::OnClose() {
    curCharacterIdx = 0;
    standIn_.reset();
    StopCarouselPhoto();
}

}  // namespace reelpath
