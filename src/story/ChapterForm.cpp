/*
 * Runs the chapter list from its opening clip to the choice of a chapter. OnInit gathers cards,
 * texts, badge slots and chapter rows into lists; OnOpen draws them with the pointer switched off
 * and starts PlayOpening. When the clip ends, OnOpeningEnd turns the layouts back on, fits the
 * scrolling content and lets the cards answer. Card n, text n and the n-th normal chapter belong
 * together, and the pointer handlers find all three through the number in the card's name. Favor
 * is asked for separately and drawn whenever its reply arrives.
 */
#include "story/ChapterForm.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/AssetUtility.h"
#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toast/ToastManager.h"
#include "core/toolkit/AnimationUtil.h"
#include "core/toolkit/ButtonHover.h"
#include "core/toolkit/UIUtility.h"
#include "engine/input/Input.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"
#include "framework/ui/UIComponent.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"
#include "story/ChapterFormRules.h"
#include "story/FavorBadges.h"

namespace reelpath {
namespace {

namespace Words {
constexpr int ChapterNumber = 34;
constexpr int ChapterIndex = 41;
constexpr int ChapterLocked = 152;
constexpr int CharacterLocked = 153;
}  // namespace Words

constexpr float kReturnRestAlpha = 0.6f;
// The arrow's faded rest is what every screen's return shows; a word so faded would read as disabled.
constexpr float kReturnTextRestAlpha = 0.85f;

std::string CardName(size_t k) {
    return fmt::format("Chapter_{}", k + 1);
}

std::string CardTextName(size_t k) {
    return fmt::format("Chapter_{}_Text", k + 1);
}

// A card and a card text both hold "small" and "big", and take the width of the one that is shown, so that a grown
// card pushes its neighbours aside.
void SetBig(SceneObject& item, bool big) {
    SceneObject& small = item.Find("small");
    SceneObject& large = item.Find("big");
    small.SetActive(!big);
    large.SetActive(big);
    item.Rect().SetWidth((big ? large : small).Rect().Width());
}

// A null outline leaves the label with the material it already has, as two of the big card's
// labels want.
void SetWord(Label& label, int word, std::vector<WordArgument> arguments, const FontMaterial* outline) {
    SetWordLabel(label, word, std::move(arguments));
    if (outline) label.SetFontMaterial(outline);
}

// With an empty name or a missing sprite the picture stays as it was; only the missing sprite is
// logged.
void SetSpriteIfAny(SceneObject& object, const std::string& name) {
    if (name.empty()) return;
    if (SpritePtr sprite = AtlasTools::Instance().GetSprite(name)) {
        object.Require<Image>().SetSprite(std::move(sprite));
    } else {
        Log::Warning("ChapterForm: there is no sprite \"{}\".", name);
    }
}

}  // namespace

// The strings are the names that the layout uses, so renaming one here means renaming it there
// too. OnInit already dereferences several of these references, so the layout has to set them
// before it runs.
void ChapterForm::Describe(LayoutTypeBuilder<ChapterForm>& type) {
    type.Attribute("contentRect", &ChapterForm::contentRect)
        .Attribute("chapterHlg", &ChapterForm::chapterHlg)
        .Attribute("chapterTextHlg", &ChapterForm::chapterTextHlg)
        .Attribute("chapterCsf", &ChapterForm::chapterCsf)
        .Attribute("chapterTextCsf", &ChapterForm::chapterTextCsf)
        .Attribute("favorabilityParent", &ChapterForm::favorabilityParent)
        .Attribute("favorabilityTextParent", &ChapterForm::favorabilityTextParent)
        .Attribute("cg_btn_return", &ChapterForm::cg_btn_return)
        .Attribute("cg_btn_return_text", &ChapterForm::cg_btn_return_text)
        .Handler("OnClickReturn", &ChapterForm::OnClickReturn)
        .Handler("OnReturnPointEnter", &ChapterForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &ChapterForm::OnReturnPointExit);
}

void ChapterForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    const SceneObject& cards = chapterHlg->Object();
    const SceneObject& texts = chapterTextHlg->Object();
    for (size_t k = 0; k < cards.ChildCount(); ++k) {
        // A child is taken only when its name matches its place: child 0 must be "Chapter_1",
        // child 1 "Chapter_2". The texts below follow the same rule with their own suffix.
        if (cards.Child(k).Name() != CardName(k)) continue;
        // Cards start hidden, and SetChapterInfo shows those that have a chapter.
        cards.Child(k).Hide();
        chapterItems.emplace_back(&cards.Child(k));
    }
    for (size_t k = 0; k < texts.ChildCount(); ++k) {
        if (texts.Child(k).Name() != CardTextName(k)) continue;
        texts.Child(k).Hide();
        chapterItemTexts.emplace_back(&texts.Child(k));
    }
    for (SceneObject* slot : favorabilityParent->Children()) favorabilityItems.emplace_back(slot);
    for (SceneObject* slot : favorabilityTextParent->Children()) favorabilityItemTexts.emplace_back(slot);

    for (const DRChapter& chapter : Table<DRChapter>().GetAllDataRows()) {
        // Pointers into the table are kept, not copies, so its rows have to stay in place for as
        // long as the form uses them.
        if (chapter.type == ChapterType::Normal) dRNormalChapters.push_back(&chapter);
    }
    // The position after this sort is what ties a chapter to a card: the lowest Id gets
    // "Chapter_1", whatever that Id is.
    std::ranges::sort(dRNormalChapters, {}, &DRChapter::Id);
    waiting_.ShowMarkOn(Object());
}

void ChapterForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // A closing pauses the form too, and the resume that follows this opening must not draw and ask all over again.
    bPause = false;
    ReqFavor();
    SetReturnAlpha(kReturnRestAlpha);
    // The cards stay deaf to the pointer until OnOpeningEnd, so that a press cannot grow one while
    // the clip is moving it.
    SetButtonHoverEnable(false);
    SetChapterInfo();
    // Zero keeps OnUpdate from fitting the content while the clip runs; a reopened form would
    // otherwise still hold the width of its last showing.
    fittedViewWidth_ = 0;
    StartRoutine(PlayOpening());
}

void ChapterForm::OnResume() {
    UGuiForm::OnResume();
    // Only a resume that follows a real pause draws again. Unlocked chapters and favor may have
    // changed in the meantime, so both are refreshed.
    if (!bPause) return;
    ReqFavor();
    SetChapterInfo();
    bPause = false;
}

// The reply's callback carries no data: SetFavorabilityInfo reads the favor from PlayerDataModel.
// Without a WebReqMgr nothing is asked.
void ChapterForm::ReqFavor() {
    // The reply may come after a restart has destroyed the form.
    waiting_.Send([this] {
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->GetFavor([self = Ref<ChapterForm>(*this)] {
                if (self) self->SetFavorabilityInfo();
            });
    });
}

void ChapterForm::OnUpdate(float, float) {
    // The form's place is tested first, so that while another form lies on top this one does not
    // take the Escape key from it.
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
    // The content's offsets hold for one width of the view; a window can change it.
    if (fittedViewWidth_ > 0 && contentRect->Parent()->Rect().Width() != fittedViewWidth_) FitContent();
}

// The rows keep still while the clip moves the cards, and are laid out once first so that the clip starts from the
// cards' places. The clip's first pose is put on at once, so that the cards do not show before they come in.
Routine ChapterForm::PlayOpening() {
    AutoLayout::Rebuild(*contentRect);
    SetLayoutEnabled(false);
    auto* animation = Object().Get<Animator>();
    auto* util = Object().Get<AnimationUtil>();
    // Without an animator, or without this state in it, there is no first pose to put on and the
    // cards stay where the layout placed them.
    if (animation && animation->HasState(kClip)) {
        animation->Play(kClip);
        animation->Stop();
    }
    co_await Seconds(kClipDelay);
    if (!animation || !util) co_return;
    util->PlayAnimation(*animation, std::string(kClip), {}, [this] { OnOpeningEnd(); });
}

// The order matters. The layouts must be on for the rebuild to place anything, and FitContent
// reads the row's width, which is right only after that rebuild. The pointer comes last, when the
// cards have reached their final places.
void ChapterForm::OnOpeningEnd() {
    SetLayoutEnabled(true);
    AutoLayout::Rebuild(*contentRect);
    FitContent();
    SetButtonHoverEnable(true);
}

// The two rows and their two size fitters switch together; one left on during the clip could move
// or resize what the clip is animating.
void ChapterForm::SetLayoutEnabled(bool enabled) {
    chapterHlg->SetEnabled(enabled);
    chapterTextHlg->SetEnabled(enabled);
    chapterCsf->SetEnabled(enabled);
    chapterTextCsf->SetEnabled(enabled);
}

void ChapterForm::FitContent() {
    // The width is noted before it is used, so that OnUpdate's comparison finds them equal on the
    // next frame and does not fit again until the view changes.
    fittedViewWidth_ = contentRect->Parent()->Rect().Width();
    const auto offsets = ChapterContentOffsetsFor(chapterHlg->Rect().Width(), fittedViewWidth_);
    // When the row fits the view there are no offsets to apply, and the content gets exactly the
    // view's width. This also undoes the overhang left from a narrower window.
    contentRect->Rect().SetOffsets(offsets ? offsets->min : Vec2(0, -kChapterContentHeight),
                                   offsets ? offsets->max : Vec2(0));
}

// Runs on each opening and on each resume after a pause, so it has to set both the locked and the
// unlocked state of a card and cannot rely on how the card was left.
void ChapterForm::SetChapterInfo() {
    const size_t count = dRNormalChapters.size();
    // With 4 chapters and 6 cards, cards 5 and 6 and their texts are switched off here. With as
    // many chapters as cards, the loop below shows them all.
    if (count < chapterItems.size()) {
        for (size_t k = 0; k < chapterItems.size(); ++k) chapterItems[k]->SetActive(k < count);
        for (size_t k = 0; k < chapterItemTexts.size(); ++k) chapterItemTexts[k]->SetActive(k < count);
    }
    const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
    // The material's name is built from the font of the current language, so it is looked up again
    // on each drawing.
    const FontMaterial* outline = FontLibrary::Get().FindMaterial(fmt::format("{} BlackOutline", font));

    for (size_t i = 0; i < count; ++i) {
        SceneObject* card = chapterHlg->Object().TryFind(CardName(i));
        SceneObject* text = chapterTextHlg->Object().TryFind(CardTextName(i));
        // A chapter beyond the last card, or one without a text, is passed over.
        if (!card || !text) continue;
        const DRChapter& chapter = *dRNormalChapters[i];
        const bool unlocked = PlayerDataModel::Instance().IsChapterUnlock(chapter.Id);
        for (SceneObject* item : {card, text}) {
            item->Show();
            // Each redraw puts the card back to its small form, so one that was grown when the
            // story map opened is small again on return.
            SetBig(*item, false);
            item->Find("small/Unlock").SetActive(unlocked);
            item->Find("small/Lock").SetActive(!unlocked);
        }
        if (!unlocked) {
            SetWord(text->Find<Label>("small/Lock/ChapterName"), chapter.chaptername, {}, outline);
            // A locked card's big half is left unfilled, because OnLockPointEnter does not grow
            // the card.
            continue;
        }
        const int place = int(i) + 1;
        // The chapter's number is handed over as a function that yields it in the current
        // language's form. It captures the place by value, since the label's argument may outlive
        // this turn of the loop. ChapterIndex below takes the plain number instead.
        const WordArgument number = WordArgument::InLanguage([place] { return UIUtility::GetNumberLanguage(place); });
        SetSpriteIfAny(card->Find("small/Unlock/Pic"), chapter.normalIcon);
        SetWord(text->Find<Label>("small/Unlock/ChapterName"), chapter.chaptername, {}, outline);
        SetWord(text->Find<Label>("small/Unlock/ChapterIdx"), Words::ChapterNumber, {number}, outline);
        SetSpriteIfAny(card->Find("big/Pic"), chapter.selectIcon);
        SetWord(text->Find<Label>("big/ChapterName"), chapter.chaptername, {}, nullptr);
        SetWord(text->Find<Label>("big/ChapterBg/ChapterIdx"), Words::ChapterNumber, {number}, outline);
        SetWord(text->Find<Label>("big/ChapterIdx"), Words::ChapterIndex, {place}, nullptr);
    }
}

void ChapterForm::SetFavorabilityInfo() {
    std::vector<FavorBadges::Slot> slots;
    // A badge and its text are paired by position; a slot without a partner is left out.
    for (size_t k = 0; k < std::min(favorabilityItems.size(), favorabilityItemTexts.size()); ++k)
        slots.push_back({favorabilityItems[k], favorabilityItemTexts[k]});
    FavorBadges::Draw(*this, PlayerDataModel::Instance(), slots, Words::CharacterLocked);
}

// A grown card's "Bg" collapses it again when it is let go.
void ChapterForm::SetButtonHoverEnable(bool enable) {
    for (const Ref<SceneObject>& card : chapterItems) {
        auto& unlocked = card->Find<ButtonHover>("small/Unlock/Pic");
        unlocked.SetEnabled(enable);
        unlocked.OnPointerDownEvt.Set([this](SceneObject& obj) { OnChapterItemPointEnterEvt(obj); });
        unlocked.OnPointerUpEvt.Set([this](SceneObject& obj) { OnChapterItemPointExitEvt(obj); });
        auto& locked = card->Find<ButtonHover>("small/Lock/Pic");
        locked.SetEnabled(enable);
        locked.OnPointerDownEvt.Set([this](SceneObject& obj) { OnLockPointEnter(obj); });
        locked.OnPointerUpEvt.Set([this](SceneObject& obj) { OnLockPointExit(obj); });
        auto& grown = card->Find<ButtonHover>("big/Bg");
        grown.SetEnabled(enable);
        grown.OnPointerUpEvt.Set([this](SceneObject& obj) { OnChapterItemPointExitEvt(obj); });
    }
}

void ChapterForm::OnChapterItemPointEnterEvt(SceneObject& obj) {
    if (obj.Name() != "Pic" || !obj.Parent() || !obj.Parent()->Parent()) return;
    // The pressed widget is "small/Unlock/Pic", so the card is three steps up: Unlock, small,
    // card.
    SceneObject* card = obj.Parent()->Parent()->Parent();
    if (!card) return;
    PlayUISound(UISound::ChapterPress);
    if (card->Name().find("Chapter_") == std::string::npos) return;
    // "Chapter_3" gives 3, which is index 2 in the lists of chapters and texts.
    const int n = ChapterCardNumber(card->Name());
    // A card beyond the chapters or their texts stands for nothing.
    if (n <= 0 || size_t(n) > dRNormalChapters.size() || size_t(n) > chapterItemTexts.size()) return;
    SetBig(*card, true);
    SetBig(*chapterItemTexts[n - 1], true);
    HideOtherItemBig(n);
    // A second press within the delay replaces the first. Pressing card 2 and at once card 3 opens
    // only the map of chapter 3.
    opener_.Stop();
    opener_ = StartRoutine(OpenStoryline(dRNormalChapters[n - 1]->Id));
}

// Both "small/Unlock/Pic" and "big/Bg" report their release here, but the name test lets only "Bg"
// through. Two steps up from "Bg" is the card, while two steps up from "Pic" is only "small". The
// release does not stop the wait in opener_, so a short tap still opens the story map.
void ChapterForm::OnChapterItemPointExitEvt(SceneObject& obj) {
    if (obj.Name() != "Bg" || !obj.Parent() || !obj.Parent()->Parent()) return;
    SceneObject& card = *obj.Parent()->Parent();
    SetBig(card, false);
    const int n = ChapterCardNumber(card.Name());
    if (n <= 0 || size_t(n) > chapterItemTexts.size()) return;
    SetBig(*chapterItemTexts[n - 1], false);
}

void ChapterForm::OnLockPointEnter(SceneObject& obj) {
    if (obj.Name() != "Pic") return;
    PlayUISound(UISound::ChapterPress);
    // "LockBg" lies beside the picture under "Lock". It shows while the press lasts, and
    // OnLockPointExit hides it.
    if (SceneObject* lockBg = obj.Parent()->TryFind("LockBg")) lockBg->Show();
    PlayUISound(UISound::Click);
    ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(Words::ChapterLocked));
}

void ChapterForm::OnLockPointExit(SceneObject& obj) {
    if (obj.Name() != "Pic") return;
    if (SceneObject* lockBg = obj.Parent()->TryFind("LockBg")) lockBg->Hide();
}

// n counts from 1, so the card that is spared has index n - 1. The shortest of the three lists
// sets the bound, because they are filled separately and may differ in length.
void ChapterForm::HideOtherItemBig(int n) {
    const size_t count = std::min({dRNormalChapters.size(), chapterItems.size(), chapterItemTexts.size()});
    for (size_t k = 0; k < count; ++k) {
        if (int(k) == n - 1) continue;
        SetBig(*chapterItems[k], false);
        SetBig(*chapterItemTexts[k], false);
    }
}

// Takes the chapter row's Id, not the card's number, since the two need not be equal.
Routine ChapterForm::OpenStoryline(int chapterId) {
    co_await Seconds(kOpenDelay);
    PlayUISound(UISound::Click);
    UIExtension::OpenUIForm(UIFormId::StorylineForm, chapterId);
}

void ChapterForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    Close();
}

void ChapterForm::OnReturnPointEnter() {
    PlayUISound(UISound::Hover);
    SetReturnAlpha(1);
}

void ChapterForm::OnReturnPointExit() {
    SetReturnAlpha(kReturnRestAlpha);
}

// The arrow takes the alpha as given, while the word has just two states: at 0.6 the arrow shows
// 0.6 and the word 0.85, and at 1 both are full.
void ChapterForm::SetReturnAlpha(float alpha) {
    cg_btn_return->SetAlpha(alpha);
    cg_btn_return_text->SetAlpha(alpha < 1 ? kReturnTextRestAlpha : 1);
}

}  // namespace reelpath
