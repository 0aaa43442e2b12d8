/*
 * Draws the titbits page from the player model and the config rows, and turns clicks on its chips
 * and cards into toasts, dialogs, videos and server requests. OpenTitbits runs the showing: it
 * draws the chips, puts the widgets in their starting look, asks for the list, and on the answer
 * draws progress and cards, scrolls and plays the intro. SelectCharacterId_ steers what is drawn,
 * and showing_ tells a current answer from a stale one. Bind has to run before the rest, which
 * uses the widgets it finds.
 */
#include "collection/TitbitsPage.h"

#include <fmt/format.h>

#include "collection/MemoryForm.h"
#include "collection/TitbitsRules.h"
#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toast/ToastManager.h"
#include "engine/anim/Tweens.h"
#include "engine/system/Log.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "media/PlayVideoClass.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

namespace Words {
constexpr int UnlocksAtLevel = 67;
constexpr int CostBefore = 69;
constexpr int CostAfter = 70;
constexpr int TooFewRoses = 72;
}  // namespace Words

// The look that the clip "titbits" starts from.
constexpr Vec2 kIntroBgLeftPosition{0, 31};
constexpr Vec2 kIntroScrollPosition{855, 17};
constexpr Vec2 kIntroContentMin{-2471, -488};
constexpr Vec2 kIntroContentMax{1044, 0};

// The icon of an affordable card breathes between these, in seconds each way.
constexpr float kPulseLow = 0.2f;
constexpr float kPulseHigh = 0.5f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kDimmedIcon = 0.5f;

constexpr const char* kFaces[] = {"Lock", "Normal", "UnLock"};

PlayerDataModel& Model() {
    return PlayerDataModel::Instance();
}

// An empty name leaves the image as it is without a word, while a name the atlas does not know
// leaves it too but logs a warning. With nativeSize the object takes the sprite's own size, which
// the chips use and the cards do not.
void SetSprite(SceneObject& object, const std::string& name, bool nativeSize) {
    if (name.empty()) return;
    SpritePtr sprite = AtlasTools::Instance().GetSprite(name);
    if (!sprite) {
        Log::Warning("TitbitsPage: there is no sprite \"{}\".", name);
        return;
    }
    auto& image = object.Require<Image>();
    image.SetSprite(std::move(sprite));
    if (nativeSize) image.SetNativeSize();
}

// Keeps the word's id on the label next to its text, so the label can be tied to its word later.
// The LocalizationId is added on first use and reused by later drawings.
void SetWord(SceneObject& object, int word, std::string text) {
    object.GetOrAdd<LocalizationId>().SetLocalizationId(word);
    object.Require<Label>().SetText(std::move(text));
}

// Each drawing binds a card's buttons anew.
Button& FreshButton(SceneObject& face) {
    auto& button = face.Require<Button>();
    // Without the clear, a click would also run the handlers of earlier drawings, with the titbits
    // and states they captured.
    button.onClick.Clear();
    return button;
}

}  // namespace

void TitbitsPage::Bind() {
    HighlightsUI = form_.Object().Find("HighlightsUI");
    SceneObject& page = *HighlightsUI;
    bgLeft_ = page.Find<CanvasGroup>("Bg_Left");
    progressGroup_ = page.Find<CanvasGroup>("Progress");
    tokenGroup_ = page.Find<CanvasGroup>("Token");
    characterHLG = page.Find<HorizontalLayout>("Chips");
    characterGroup_ = page.Find<CanvasGroup>("Chips");
    scrollRect = page.Find<ScrollView>("Scroll View");
    contentGroup_ = page.Find<CanvasGroup>("Scroll View/Viewport/Content");
    horizontalLayoutGroup = page.Find<HorizontalLayout>("Scroll View/Viewport/Content");
    progressSlider = page.Find<Slider>("Progress/Slider");
    progressCurText = page.Find<Label>("Progress/Count/Cur");
    progressTotalText = page.Find<Label>("Progress/Count/Total");
    roseNumText = page.Find<Label>("Token/Num");
}

void TitbitsPage::OpenTitbits() {
    form_.Achievements().SetIdAchievement(0);
    form_.SetPageShow(MemoryForm::PageTag::Titbits);
    // The chips come first because drawing them settles SelectCharacterId_, which the answer below
    // reads. The reset follows at once, so the page waits for the list in its hidden starting
    // look.
    SetTitbitsCharacterInfo();
    ResetTitbitsUI();
    // The answer keeps the number of its own showing. If this is 5 and the page is closed,
    // showing_ becomes 6 and the late answer for 5 is dropped.
    const int showing = ++showing_;
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetTitbitListData([this, form = Ref<MemoryForm>(form_), showing] {
            // The screen may have been closed, or left for another page, while the list was on its way.
            if (!form || !form->IsRunning() || showing != showing_ || form->SelectIdx() != 3) return;
            SetTitbitsProgress();
            // The cards are drawn before the row is scrolled, since LocateTitbitsPos looks the
            // card up in the map that DrawCard fills.
            SetTitbitsInfo();
            LocateTitbitsPos(SelectCharacterId_);
            PlayTitbitsAni();
        });
}

void TitbitsPage::OnTitbitUnlock(const TitbitUnlockEventArgs& e) {
    // An event without a positive titbit id redraws nothing.
    if (e.TitbitId <= 0) return;
    SetTitbitsProgress();
    SetTitbitsInfo();
}

void TitbitsPage::OnClose() {
    // Raising the count makes an answer that is still on its way fail its comparison with
    // showing_.
    ++showing_;
    StopPulses();
}

void TitbitsPage::SetTitbitsCharacterInfo() {
    const std::vector<const DRCharacter*>& characters = form_.CharacterList();
    // A character chosen earlier is kept. With no characters the id stays 0, and the next showing
    // tries again.
    if (SelectCharacterId_ == 0) SelectCharacterId_ = characters.empty() ? 0 : characters.front()->Id;
    SceneObject& row = characterHLG->Object();
    // Fewer characters than chips leave the rest hidden; more are not shown.
    for (size_t k = 0; k < row.ChildCount(); ++k) {
        SceneObject& chip = row.Child(k);
        chip.SetActive(k < characters.size());
        if (k >= characters.size()) continue;
        const DRCharacter& character = *characters[k];
        SetSprite(chip.Find("Normal"), character.normalIconTitbits, true);
        SetSprite(chip.Find("Select"), character.selectIconTitbits, true);
        SetChipSelected(chip, character.Id == SelectCharacterId_);
        // The id is captured by value, as the loop's reference is gone by the time of the click.
        // The button sits on the "Normal" face, which is hidden while the chip is selected.
        FreshButton(chip.Find("Normal")).onClick.Add([this, id = character.Id] { OnClickCharacter(id); });
        dicCharacterTrans.try_emplace(character.Id, &chip);
    }
    RebuildChips();
}

void TitbitsPage::SetChipSelected(SceneObject& chip, bool selected) {
    SceneObject& normal = chip.Find("Normal");
    SceneObject& select = chip.Find("Select");
    normal.SetActive(!selected);
    select.SetActive(selected);
    if (selected) select.Find("Image").Show();
    // The two faces may differ in size, so the chip takes that of the face it shows. The row's
    // layout does not follow by itself here; callers run RebuildChips after the last chip is set.
    chip.Rect().SetSize((selected ? select : normal).Rect().Size());
}

void TitbitsPage::RebuildChips() {
    AutoLayout::Rebuild(characterHLG->Object());
}

void TitbitsPage::OnClickCharacter(int characterId) {
    // A click on the character already shown would only repeat the drawing and the sound, so it
    // ends here.
    if (characterId == SelectCharacterId_) return;
    const auto chip = dicCharacterTrans.find(characterId);
    if (chip != dicCharacterTrans.end() && chip->second) chip->second->Find("Select/Image").Show();
    form_.PlayUISound(UISound::Click);
    SelectCharacterId_ = characterId;
    // The walk covers the whole map, so the chip selected before is switched back in the same pass
    // that selects the new one.
    for (const auto& [id, other] : dicCharacterTrans) {
        if (other) SetChipSelected(*other, id == SelectCharacterId_);
    }
    RebuildChips();
    // The list is not fetched again: cards and progress come from what the model already holds.
    SetTitbitsInfo();
    SetTitbitsProgress();
}

void TitbitsPage::ResetTitbitsUI() {
    bgLeft_->SetAlpha(0);
    bgLeft_->Object().Rect().SetAnchoredPosition(kIntroBgLeftPosition);
    progressGroup_->SetAlpha(0);
    tokenGroup_->SetAlpha(0);
    characterGroup_->SetAlpha(0);
    scrollRect->Object().Rect().SetAnchoredPosition(kIntroScrollPosition);
    contentGroup_->SetAlpha(0);
    contentGroup_->Object().Rect().SetOffsets(kIntroContentMin, kIntroContentMax);
    SceneObject& cards = horizontalLayoutGroup->Object();
    for (size_t i = 0; i < cards.ChildCount(); ++i) {
        // The roots of the three faces are hidden together, because which face a card will show is
        // not known until the list has arrived.
        for (const char* face : kFaces) cards.Child(i).Find<CanvasGroup>(fmt::format("{}/Root", face)).SetAlpha(0);
    }
}

// The total comes from the config and the unlocked count from the player's data, both for the
// selected character. The roses belong to the player as a whole and are refreshed here too, since
// a purchase changes them along with the count.
void TitbitsPage::SetTitbitsProgress() {
    const int total = static_cast<int>(PlayerDataModel::GetCharacterTitbitsCfg(SelectCharacterId_).size());
    const int unlocked = static_cast<int>(Model().GetCharacterUnlockTitbits(SelectCharacterId_).size());
    progressSlider->SetValue(TitbitsProgressValue(unlocked, total));
    progressCurText->SetText(fmt::format("{}", unlocked));
    progressTotalText->SetText(fmt::format("{}", total));
    roseNumText->SetText(fmt::format("x{}", Model().roseNum));
}

void TitbitsPage::SetTitbitsInfo() {
    const std::vector<const DRTitbits*> rows = PlayerDataModel::GetCharacterTitbitsCfg(SelectCharacterId_);
    SceneObject& cards = horizontalLayoutGroup->Object();
    // More rows than cards show the first ones that fit.
    for (size_t i = 0; i < cards.ChildCount(); ++i) {
        SceneObject& card = cards.Child(i);
        card.SetActive(i < rows.size());
        if (i < rows.size()) {
            DrawCard(card, *rows[i]);
        } else {
            // A hidden card is not passed to DrawCard, so a pulse left from the previous character
            // has to be ended here.
            StopPulse(card);
        }
    }
    if (rows.size() > cards.ChildCount())
        Log::Warning("TitbitsPage: {} titbits of character {}, and {} cards.", rows.size(), SelectCharacterId_,
                     cards.ChildCount());
}

// Draws one card for a row of the selected character: the state picks the face, the other faces
// are switched off, and the face shown gets its picture, texts and a fresh click handler. It can
// be called again on the same card at any time, since pulse and handlers of the last drawing are
// removed first.
void TitbitsPage::DrawCard(SceneObject& card, const DRTitbits& row) {
    const int state = Model().GetCharacterTitbitsState(SelectCharacterId_, row.Id);
    const TitbitFace face = TitbitFaceFor(state);
    SceneObject& lock = card.Find("Lock");
    SceneObject& normal = card.Find("Normal");
    SceneObject& unlock = card.Find("UnLock");
    lock.SetActive(face == TitbitFace::Lock);
    normal.SetActive(face == TitbitFace::Normal);
    unlock.SetActive(face == TitbitFace::UnLock);
    // A card drawn again starts from no pulse, whatever it shows now.
    StopPulse(card);
    const std::string name = LocalizationExtension::LoadLanguage(row.name);

    switch (face) {
        case TitbitFace::Lock: {
            SetSprite(lock, row.picture, false);
            // The same text serves the label and the toast, so the handler captures a copy of it.
            std::string lockText = LocalizationExtension::FormatWord(Words::UnlocksAtLevel, row.unlock);
            // The level is part of the text, so the label keeps no word of its own to be relabelled with.
            SceneObject& lockLabel = lock.Find("Root/LockText");
            lockLabel.Require<Label>().SetText(lockText);
            lockLabel.Show();
            SetWord(lock.Find("Root/Name"), row.name, name);
            FreshButton(lock).onClick.Add([this, lockText] {
                form_.PlayUISound(UISound::Click);
                ToastManager::Instance().ShowToast(lockText);
            });
            break;
        }
        case TitbitFace::UnLock: {
            SetSprite(unlock, row.picture, false);
            const int price = row.unlockPay;
            const int roses = Model().roseNum;
            // One answer decides the icon's look and what the click does, so a pulsing card is one
            // that opens the dialog. With a price of 30, 30 roses are enough and 29 are not.
            const bool affordable = CanAffordTitbit(price, roses);
            auto& icon = unlock.Find<CanvasGroup>("Root/Icon");
            if (affordable) {
                icon.SetAlpha(kPulseLow);
                // The icon goes from 0.2 up to 0.5 in 1.5 seconds and back in another 1.5, without
                // end. The tween is kept by card, so that StopPulse can find it.
                pulses_[&card] = TweenAlpha(icon, kPulseHigh, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
            } else {
                icon.SetAlpha(kDimmedIcon);
            }
            SetWord(unlock.Find("Root/Name"), row.name, name);
            SetWord(unlock.Find("Root/Cost/CostDesc1"), Words::CostBefore,
                    LocalizationExtension::LoadLanguage(Words::CostBefore));
            SetWord(unlock.Find("Root/Cost/CostDesc2"), Words::CostAfter,
                    LocalizationExtension::LoadLanguage(Words::CostAfter));
            unlock.Find<Label>("Root/Cost").SetText(TitbitCostText(price, roses));
            FreshButton(unlock).onClick.Add([this, affordable, id = row.Id] {
                form_.PlayUISound(UISound::Click);
                if (!affordable) {
                    ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(Words::TooFewRoses));
                    return;
                }
                UIExtension::OpenUIForm(UIFormId::TitbitsTipsForm, id);
            });
            break;
        }
        case TitbitFace::Normal: {
            SetSprite(normal, row.picture, false);
            // New and played titbits share this face; the mark sets the new ones, state 2, apart.
            normal.Find("Root/New").SetActive(state == 2);
            SetWord(normal.Find("Root/Name"), row.name, name);
            // The handler holds a copy of the row, and the state as it was at this drawing.
            FreshButton(normal).onClick.Add([this, &card, row, state] { OnClickTitbit(card, row, state); });
            break;
        }
        // A state outside 0 to 3 leaves the three faces switched off and binds no click.
        case TitbitFace::None: break;
    }
    // Cards are shared between characters, so the map goes by character first: the first card can
    // stand for one titbit under one character and for another under the next.
    dicTitbitsTrans[SelectCharacterId_][row.Id] = &card;
}

void TitbitsPage::OnClickTitbit(SceneObject& card, const DRTitbits& row, int state) {
    // While an earlier opening waits for its answer, a further click is dropped, so it neither
    // sends a second request nor reports a second click.
    if (form_.Waiting().IsWaiting(Const::ServerAPI::OpenTitbit.path)) return;
    SceneObject& normal = card.Find("Normal");
    if (!normal.IsActive()) normal.Show();
    form_.PlayUISound(UISound::Click);
    CurTitbitsId = row.Id;
    const PlayVideoClass video(v1::RESOURCE_TYPE_TITBIT, row.video);
    // A played titbit, state 3, opens its video at once. A new one, state 2, is first reported to
    // the server as opened, and the video follows in the answer.
    if (state == 3) {
        UIExtension::OpenUIForm(UIFormId::PlayVideoForm, video);
    } else if (state == 2) {
        v1::OpenTitbitReq request;
        request.set_titbit_id(row.Id);
        // A screen left while the server answers plays nothing over what came after it; and a card redrawn for
        // another character meanwhile shows another titbit, whose mark is not this one's to take.
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqOpenTitbit(request, [form = Ref<MemoryForm>(form_), card = Ref<SceneObject>(card),
                                            character = row.character, video] {
                if (card && form && form->Titbits().SelectCharacterId() == character)
                    card->Find("Normal/Root/New").Hide();
                if (form && form->IsRunning()) UIExtension::OpenUIForm(UIFormId::PlayVideoForm, video);
            });
    }
    // The click is reported right away, without waiting for the answer above. The character's name
    // is left out when the tables have no row for it.
    ReportTitbitData report{.character_id = row.character, .character = std::nullopt, .clip_id = row.Id};
    if (const DRCharacter* character = FindRow<DRCharacter>(row.character))
        report.character = LocalizationExtension::LoadLanguage(character->name);
    if (WebReqMgr* client = WebReqMgr::Instance()) client->ReportClickTitbit(report);
}

void TitbitsPage::LocateTitbitsPos(int characterId) {
    const int titbitId = Model().GetLocateTitbitsId(characterId);
    const auto cards = dicTitbitsTrans.find(characterId);
    // No entry for the character or the titbit means there is no card to go to, and the row keeps
    // its position.
    if (cards == dicTitbitsTrans.end()) return;
    const auto card = cards->second.find(titbitId);
    if (card == cards->second.end() || !card->second) return;
    // The third card has index 2 and scrolls the row to 0.43; an index past 4 has no position and
    // changes nothing.
    if (const std::optional<float> position = TitbitsLocatePosition(static_cast<int>(card->second->SiblingIndex())))
        scrollRect->SetHorizontalPosition(*position);
}

void TitbitsPage::PlayTitbitsAni() {
    Animator* animator = form_.FormAnimator();
    AnimationUtil* util = form_.Util();
    if (!animator || !util) return;
    util->PlayAnimation(*animator, std::string(kClip), [this] { form_.PlayTabSound(UISound::TitbitsIntro); }, {});
}

void TitbitsPage::StopPulse(const SceneObject& card) {
    const auto pulse = pulses_.find(&card);
    if (pulse == pulses_.end()) return;
    // The tween loops forever, so dropping the map entry alone would not be a way to end it. It is
    // killed first, before a new drawing sets the icon's alpha.
    pulse->second.Kill();
    pulses_.erase(pulse);
}

void TitbitsPage::StopPulses() {
    for (const auto& [card, pulse] : pulses_) pulse.Kill();
    pulses_.clear();
}

}  // namespace reelpath
