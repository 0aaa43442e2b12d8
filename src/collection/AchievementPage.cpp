/*
 * Draws the achievement grid from the table's rows and the player's state, and runs the detail
 * panel that claims a reward. Opening the page asks the server for the list and redraws when it
 * arrives. A click on a cell stores its id in IdAchievement_, from which the panel and the claim
 * look up their row. An answered claim closes the panel, fetches the list again and opens the
 * reward form. Server callbacks hold a Ref to the form and reach the page through it, so an answer
 * that comes after the form is gone does nothing.
 */
#include "collection/AchievementPage.h"

#include <fmt/format.h>

#include "collection/MemoryForm.h"
#include "core/AssetUtility.h"
#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameManager.h"
#include "core/GameUtility.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/system/Log.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizationComponent.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// "Reached on {0}" over "{1}% of players have it".
constexpr int kRateWord = 57;

// Room around the panel's texts, as the panel is drawn.
constexpr float kTopPadding = 30 + 30 + 33 + 9;
constexpr float kMiddlePadding = 27 + 24;
constexpr float kBottomHeight = 305;

// The claim prompt breathes between these alphas of brown while roses wait.
constexpr Color kRewardTipsColor = Color::FromBytes(108, 50, 47);
constexpr float kPulseFrom = 0.5f;
// The time for one way. The tween plays back and forth, so a full breath takes twice this.
constexpr float kPulseTime = 1;
constexpr float kArrowFPS = 30;

PlayerDataModel& Model() {
    return PlayerDataModel::Instance();
}

// Empty when the player's state has no entry for the id, which the look and button rules receive
// as a case of its own.
std::optional<AchievementStatus> StatusOf(int id) {
    const v1::Achievement* state = Model().GetAchievement(id);
    return state ? std::optional(state->status()) : std::nullopt;
}

void SetWord(Label& label, int word) {
    label.Object().GetOrAdd<LocalizationId>().SetLocalizationId(word);
    label.SetText(LocalizationExtension::LoadLanguage(word));
}

void SetIcon(Image& image, const std::string& icon) {
    // A missing sprite is logged but still set. The native size is taken from the sprite, so it
    // has to follow SetSprite.
    SpritePtr sprite = AtlasTools::Instance().GetSprite(icon);
    if (!sprite) Log::Warning("AchievementPage: there is no sprite \"{}\".", icon);
    image.SetSprite(std::move(sprite));
    image.SetNativeSize();
}

}  // namespace

// Has to run before the page's other methods, which use these widgets without checking them.
void AchievementPage::Bind() {
    AchievementUI = form_.Object().Find("AchievementUI");
    SceneObject& page = *AchievementUI;
    TitleAchieve = page.Find<Label>("Body/Header/TitleAchieve");
    grid = page.Find("Body/Grid");
    gridText = page.Find("Body/GridText");
    ItemAchievement = page.Find("ItemAchievement");
    ItemAchievementText = page.Find("ItemAchievementText");
    progressCanvas = page.Find<CanvasGroup>("Body/Progress");
    slider = page.Find<Slider>("Body/Progress/Slider");
    progressText = page.Find<Label>("Body/Progress/Count/Reached");
    totalText = page.Find<Label>("Body/Progress/Count/Total");
    reach = page.Find("Body/Reach");

    Tips = page.Find("Tips");
    SceneObject& root = Tips->Find("Root");
    TopRect = root.Find("Top");
    MiddleRect = root.Find("Middle");
    BottomRect = root.Find("Bottom");
    TitleText = TopRect->Find<Label>("TitleText");
    TitleDesc = TopRect->Find<Label>("TitleDesc");
    TitleImg = TopRect->Find<Image>("TitleImg");
    RateText = MiddleRect->Find<Label>("RateText");
    RoseText = BottomRect->Find<Label>("Rose/RoseText");
    RewardTips = BottomRect->Find<Label>("RewardTips");
    btn_get = BottomRect->Find<Button>("btn_get");
    btn_not_achieved = BottomRect->Find("btn_not_achieved");
    btn_received = BottomRect->Find("btn_received");
    leftArrowSpriteAni = BottomRect->Find<UGUISpriteAnimation>("LeftArrow");
    rightArrowSpriteAni = BottomRect->Find<UGUISpriteAnimation>("RightArrow");

    ItemAchievement->Hide();
    ItemAchievementText->Hide();
    Tips->Hide();
}

void AchievementPage::OpenAchievement() {
    Tips->Hide();
    form_.SetPageShow(MemoryForm::PageTag::Achievement);
    // The first showing draws at once from what the menu fetched; the list is asked for all the same, since play may
    // have reached an achievement since then, and a reached one must not wait for a second showing to be claimed.
    if (bAchInited) {
        Redraw();
        bAchInited = false;
    }
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetAchievementList([form = Ref<MemoryForm>(form_)] {
            if (form) form->Achievements().Redraw();
        });
    if (!fontMat) {
        const std::string_view font = AssetUtility::GetTMPFontAssetName(GameManager::Localization().GetLanguage());
        fontMat = FontLibrary::Get().FindMaterial(fmt::format("{} Outline", font));
    }
    // Without a matching material the title keeps the one it has, and the next opening looks
    // again.
    if (fontMat) TitleAchieve->SetFontMaterial(fontMat);
}

void AchievementPage::OnClickCloseTips() {
    form_.PlayUISound(UISound::Click);
    Tips->Hide();
    IdAchievement_ = 0;
}

void AchievementPage::OnClose() {
    fontMat = nullptr;
    // Nothing of the panel runs on behind a closed screen.
    StopAchievementRewardAni();
}

void AchievementPage::Redraw() {
    SetAchievementInfo();
    SetAchievementProgress();
}

// Ids are expected to run from 1 without gaps: the cell for id 1 is child 0, and the hiding goes
// by the number of rows. With 24 rows and 30 cells, children 24 to 29 are hidden.
void AchievementPage::SetAchievementInfo() {
    const auto rows = Table<DRAchievement>().GetAllDataRows();
    // A layout with more cells than the table has rows shows only the rows.
    for (size_t k = rows.size(); k < grid->ChildCount(); ++k) grid->Child(k).Hide();
    for (size_t k = rows.size(); k < gridText->ChildCount(); ++k) gridText->Child(k).Hide();
    for (const DRAchievement& row : rows) {
        // An id of 0 wraps round to a huge index here, which the checks below turn away.
        const auto index = static_cast<size_t>(row.Id - 1);
        // Makes an empty entry for an id seen for the first time. It is filled below, or erased
        // again if there is no cell; later redraws reuse the cell found.
        Ref<SceneObject>& cell = dicAchievement[row.Id];
        if (!cell && row.Id >= 1 && index < grid->ChildCount()) {
            cell = grid->Child(index);
            cell->SetName(fmt::format("{}", row.Id));
        }
        Ref<SceneObject>& textCell = dicAchievementText[row.Id];
        if (!textCell && row.Id >= 1 && index < gridText->ChildCount()) {
            textCell = gridText->Child(index);
            textCell->SetName(fmt::format("{}", row.Id));
        }
        if (!cell || !textCell) {
            // More achievements than the layout has cells: the rest cannot be shown.
            dicAchievement.erase(row.Id);
            dicAchievementText.erase(row.Id);
            Log::Warning("AchievementPage: the layout has no cell for the achievement {}.", row.Id);
            // Ends the whole pass. With the rows in order of id, those that follow would have no
            // cell either.
            break;
        }
        SetAchievementInfo(row, *cell, *textCell);
    }
}

void AchievementPage::SetAchievementInfo(const DRAchievement& row, SceneObject& cell, SceneObject& textCell) {
    cell.Show();
    textCell.Show();
    const std::optional<AchievementStatus> status = StatusOf(row.Id);

    Label& finishedName = textCell.Find<Label>("Finished/Name");
    for (Label* name : {&textCell.Find<Label>("Normal/Name"), &finishedName}) SetWord(*name, row.name);

    // The name's width depends on the word in the current language, so it is measured only after
    // SetWord. It decides both how wide the finished plate is and how far the clickable area
    // reaches.
    const FinishedRect rect = FinishedRectFor(finishedName.PreferredWidth());
    cell.Find("Finished/Finished").Rect().SetWidth(rect.width);
    cell.Require<Image>().SetHitInsets(rect.clickInsets);

    // A row without an icon leaves the cell's images as they are.
    if (!row.icon.empty()) {
        for (const char* path : {"Normal/Icon", "Finished/Icon"}) {
            SceneObject& icon = cell.Find(path);
            icon.Show();
            SetIcon(icon.Require<Image>(), row.icon);
        }
    }

    const AchievementCellLook look = CellLookOf(status);
    // The picture and the text of one achievement sit in two parallel grids, so both have to
    // switch state together.
    for (SceneObject* item : {&cell, &textCell}) {
        item->Find("Normal").SetActive(look.normal);
        item->Find("Finished").SetActive(look.finished);
    }
    cell.Find("Finished/Finished/RedDot").SetActive(look.redDot);

    // Keeps only the id, and the panel looks the row up again from IdAchievement_ when it opens.
    cell.Require<Button>().onClick.Set([this, id = row.Id] {
        form_.PlayUISound(UISound::Click);
        IdAchievement_ = id;
        OpenAchievementTips();
    });
}

void AchievementPage::SetAchievementProgress() {
    const int reached = Model().GetReachAchievementNum();
    const auto total = static_cast<int>(Table<DRAchievement>().GetAllDataRows().size());
    // 12 of 48 gives 0.25. An empty table gives 0 instead of a division by zero.
    slider->SetValue(total > 0 ? static_cast<float>(reached) / static_cast<float>(total) : 0);
    progressText->SetText(fmt::format("{}", reached));
    totalText->SetText(fmt::format("{}", total));
    const bool all = reached == total;
    progressCanvas->SetAlpha(all ? 0.4f : 1);
    reach->SetActive(all);
}

void AchievementPage::OpenAchievementTips() {
    Tips->Show();
    // Clears the arrows and the pulse left by the achievement shown before. SetButtons starts them
    // again only if this one can be claimed.
    StopAchievementRewardAni();
    const DRAchievement* row = FindRow<DRAchievement>(IdAchievement_);
    if (!row) {
        Log::Warning("AchievementPage: there is no achievement {}.", IdAchievement_);
        Tips->Hide();
        return;
    }
    SetWord(*TitleText, row->name);
    SetWord(*TitleDesc, row->text);
    TitleImg->Object().SetActive(!row->icon.empty());
    if (!row->icon.empty()) SetIcon(*TitleImg, row->icon);

    SetRateText(*row);
    RoseText->SetText(fmt::format("x{}", row->reward));
    SetButtons(StatusOf(row->Id));
    // Comes after all the texts are set, because the heights are measured from them.
    SetTipsHight();
}

// An empty text hides the whole middle section. The free function needs its namespace here, since
// the member RateText hides it.
void AchievementPage::SetRateText(const DRAchievement& row) {
    const v1::Achievement* state = Model().GetAchievement(row.Id);
    // Written for this achievement every time, so that no other's date stays behind.
    const std::string text = state ? reelpath::RateText(LocalizationExtension::LoadLanguage(kRateWord),
                                                        state->reach_date(), state->complete_rate())
                                   : std::string();
    RateText->SetText(text);
    MiddleRect->SetActive(!text.empty());
}

void AchievementPage::SetButtons(std::optional<AchievementStatus> status) {
    const AchievementButton button = ButtonFor(status);
    btn_not_achieved->SetActive(button == AchievementButton::NotAchieved);
    btn_received->SetActive(button == AchievementButton::Received);
    btn_get->Object().SetActive(button == AchievementButton::Get);
    if (button != AchievementButton::Get) return;
    leftArrowSpriteAni->Object().Show();
    rightArrowSpriteAni->Object().Show();
    // OnClickGet disables the button, and it may still be disabled from an earlier claim.
    btn_get->SetInteractable(true);
    PlayAchievementRewardAni();
    btn_get->onClick.Set([this] { OnClickGet(); });
}

void AchievementPage::SetTipsHight() {
    // The paddings add up to 102 here and 51 for the middle, so a title 40 high over a description
    // of 60 makes the top section 202 high. The rebuild then places the sections by their new
    // heights.
    TopRect->Rect().SetHeight(TitleText->PreferredHeight() + TitleDesc->PreferredHeight() + kTopPadding);
    MiddleRect->Rect().SetHeight(RateText->PreferredHeight() + kMiddlePadding);
    BottomRect->Rect().SetHeight(kBottomHeight);
    AutoLayout::Rebuild(Tips->Find("Root"));
}

void AchievementPage::PlayAchievementRewardAni() {
    for (UGUISpriteAnimation* arrow : {leftArrowSpriteAni.Get(), rightArrowSpriteAni.Get()}) {
        arrow->SetSpriteFrames("AchievementReward");
        arrow->FPS = kArrowFPS;
        arrow->Loop = true;
        arrow->Play();
    }
    // Sets the low end of the pulse, from which the tween rises to the full colour and returns.
    RewardTips->SetColor(kRewardTipsColor.WithAlpha(kPulseFrom));
    getTweener = TweenColor(*RewardTips, kRewardTipsColor, kPulseTime).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void AchievementPage::StopAchievementRewardAni() {
    // The pulse loops forever and does not end by itself. It is killed before the colour is
    // restored below, or it would go on changing it.
    getTweener.Kill();
    getTweener = {};
    leftArrowSpriteAni->Object().Hide();
    rightArrowSpriteAni->Object().Hide();
    leftArrowSpriteAni->Stop();
    rightArrowSpriteAni->Stop();
    RewardTips->SetColor(kRewardTipsColor);
}

void AchievementPage::OnClickGet() {
    const std::int64_t now = GameUtility::GetTimeStampToMilliseconds();
    // After a click taken at 5000 ms, one at 5600 is dropped and one at 6000 is taken. Disabling
    // the button is not enough, since opening the panel again enables it.
    if (now - lastTime < kClaimGuard) return;
    btn_get->SetInteractable(false);
    lastTime = now;
    form_.PlayUISound(UISound::Click);
    const DRAchievement* row = FindRow<DRAchievement>(IdAchievement_);
    if (!row) return;
    v1::GetAchievementRewardReq request;
    request.set_id(row->Id);
    // The roses are the player's once the server answers. The screen shows it while it is open, even if it was left
    // and opened again meanwhile, so that the panel does not go on offering a claim that has been made.
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->ReqAchievementReward(request, [form = Ref<MemoryForm>(form_), reward = row->reward] {
            if (form && UIExtension::HasUIForm(UIFormId::MemoryForm)) form->Achievements().OnClaimed(reward);
        });
}

// Asks for the list again so that the cell is redrawn from the status the server now reports. The
// reward form opens without waiting for that answer.
void AchievementPage::OnClaimed(int reward) {
    btn_get->SetInteractable(true);
    Tips->Hide();
    if (WebReqMgr* client = WebReqMgr::Instance())
        client->GetAchievementList([form = Ref<MemoryForm>(form_)] {
            if (form) form->Achievements().Redraw();
        });
    UIExtension::OpenUIForm(UIFormId::RewardGetForm, reward);
}

}  // namespace reelpath
