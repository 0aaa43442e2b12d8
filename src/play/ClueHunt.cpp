/*
 * Runs the clue screen as a cycle around OnSetCollect, which lays out the items and decides
 * whether the end button shows. A click passes through SetCollectOpt, with or without a loading
 * bar, to PlayCollect, which opens the panel or starts a clip. The way back is the closed panel,
 * the clip's end through SetCollectPlayNext, or ReturnCollectPlay. IsClickClueItem marks that a
 * clue is being explored and opt_clue_id says which one, so the end of a clip can be told apart
 * from the end of the drama's own. Reset must run between dramas.
 */
#include "play/ClueHunt.h"

#include "core/AtlasTools.h"
#include "core/Const.h"
#include "core/DataTableExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/ButtonHover.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/system/Resources.h"
#include "engine/ui/AutoLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/LocalizationComponent.h"
#include "framework/SettingComponent.h"
#include "play/PlayRules.h"
#include "play/TaskRules.h"

namespace reelpath {
namespace {

// Compared with DRClue::type; a row with another value ends in the fallback of PlayCollect.
enum ClueType { Information = 1, Video = 2 };

constexpr char kItemAtRest[] = "Play/btn_collect_normal";
constexpr char kItemHovered[] = "Play/btn_collect_select";
constexpr char kGuideFrames[] = "Clue/guide";
constexpr Color kNameAtRest{0.87f, 0.87f, 0.87f, 1};
constexpr Color kHovered{1, 0.941f, 0.737f, 1};
constexpr Color kEndAtRest{1, 1, 1, 0.8f};
// Seconds.
constexpr float kFade = 1;
constexpr float kEndFade = 0.5f;
constexpr float kDotsStep = 0.3f;
// Layout units around a label, and half an item, which keeps it inside the screen.
constexpr float kLabelPadding = 32;
constexpr float kItemRadius = 70;

// Updates the LocalizationId along with the text where the object has one, so the two never name
// different words.
void SetWord(SceneObject& object, int word) {
    object.Require<Label>().SetText(LocalizationExtension::LoadLanguage(word));
    if (auto* localization = object.Get<LocalizationId>()) localization->SetLocalizationId(word);
}

// The native size is taken again after each swap, because the size belongs to the sprite and not
// to the item.
void SetItemSprite(SceneObject& item, const char* sprite) {
    Image& image = item.Require<Image>();
    image.SetSprite(AtlasTools::Instance().GetSprite(sprite));
    image.SetNativeSize();
}

// A user without the setting counts as not having used the guide. OnClickEnd writes it.
bool GuideUsed() {
    const std::string key = Const::PerUser(Const::SettingKey::ClueGuide);
    return GameManager::Setting().HasSetting(key) && GameManager::Setting().GetBool(key);
}

// The item and its label each carry a ButtonHover, and both switch together so that neither reacts
// alone.
void SetHoversEnabled(SceneObject& item, bool enabled) {
    item.Require<ButtonHover>().SetEnabled(enabled);
    item.Find<ButtonHover>("Bg").SetEnabled(enabled);
}

}  // namespace

// Reset comes last because it dereferences the objects found above it. It also empties
// opt_clue_ids, which belongs to the caller and must outlive this object.
ClueHunt::ClueHunt(Component& form, std::vector<int>& opt_clue_ids, Calls calls)
    : form_(form), opt_clue_ids(opt_clue_ids), calls_(std::move(calls)) {
    SceneObject& root = form.Object();
    collectObj = root.Find("Clues");
    collectItemParent = root.Find("Clues/Items");
    collectItem = root.Find("Clues/Items/Item");
    btn_clue_end = root.Find("Clues/btn_clue_end");
    clueGuideAni = root.Find("Clues/btn_clue_end/Guide");
    collectUI = root.Find("CollectUI");
    collectUIRoot = root.Find("CollectUI/Root");
    collectSlider = root.Find("ClueLoading");
    btn_clue_end->Require<Button>().onClick.Set([this] { OnClickEnd(); });
    // The template is only copied, so it stays hidden; SetItem shows the copies.
    collectItem->Hide();
    Reset();
}

void ClueHunt::SetCollectPlayNext(const DRDrama& drama) {
    drama_ = &drama;
    bCollectVideoOver = true;
    // A set flag means that the clip that ended was a video clue's, which counts as done only now.
    // The drama must be stored first, since SetFinished files the clue under its id.
    if (std::exchange(IsClickClueItem, false)) SetFinished(opt_clue_id);
    PlayCollectTaskVideo();
    OnSetCollect();
}

void ClueHunt::PlayCollectTaskVideo() {
    if (drama_ && drama_->task == TaskEnum::CollectClues && !drama_->taskVideoId.empty()) {
        calls_.playVideo(drama_->taskVideoId, true);
    }
}

// Rebuilds the screen from the current progress. It runs after every explored clue, so each step
// must also undo what an earlier pass left behind.
void ClueHunt::OnSetCollect() {
    if (!drama_) return;
    calls_.hideControls();
    collectObj->Show();
    collectItem->Hide();
    collectSlider->Hide();

    std::vector<std::pair<int, const DRClue*>> clues;
    // Ids without a row are dropped here, before the target is worked out. With three ids of which
    // one has no row, ClueTarget gets 2, so a clue that cannot appear is not counted as available.
    for (const int id : drama_->SpecialId) {
        if (const DRClue* clue = FindRow<DRClue>(id)) clues.emplace_back(id, clue);
    }
    clueTarget = ClueTarget(*drama_, static_cast<int>(clues.size()));
    // Reaching the target brings up the end button, but the items are still laid out below, so the
    // remaining clues can be explored too.
    if (clueFinishedNum >= clueTarget) {
        PlayClueEndAni();
    } else {
        btn_clue_end->Hide();
        clueGuideAni->Hide();
        clueGuideAni->Require<UGUISpriteAnimation>().Stop();
    }
    // OnClickEnd switches the button off, so a return to the clues has to switch it on again.
    btn_clue_end->Require<Button>().SetInteractable(true);

    for (const auto& [id, clue] : clues) SetItem(id, *clue);
}

void ClueHunt::SetItem(int clueId, const DRClue& clue) {
    // The first call for an id makes an empty slot and fills it with a copy of the template; later
    // calls find that copy and set it up anew.
    Ref<SceneObject>& slot = clueTrans[clueId];
    if (!slot) slot = collectItem->CopyUnder(*collectItemParent);
    SceneObject& item = *slot;
    item.Show();
    // The name is more than a label: the hover handlers read the clue's id back from it.
    item.SetName(std::to_string(clueId));
    item.Rect().SetAnchoredPosition(
        ItemPosition({float(clue.x), float(clue.y)}, collectObj->Rect().Size(), kItemRadius));
    SetItemSprite(item, kItemAtRest);

    SceneObject& bg = item.Find("Bg");
    SceneObject& name = bg.Find("Name");
    SetWord(name, clue.name);
    name.Require<Label>().SetColor(kNameAtRest);
    AutoLayout::Rebuild(bg);
    // A name 100 units wide gets a background of 132.
    bg.Rect().SetWidth(name.Require<Label>().PreferredWidth() + kLabelPadding);
    // Some clues have their own label position in some languages; only x is replaced and y stays
    // as laid out.
    if (const auto x = ClueLabelX(clueId, GameManager::Localization().GetLanguage())) {
        bg.Rect().SetAnchoredPosition({*x, bg.Rect().AnchoredPosition().y});
    }

    for (SceneObject* hovered : {&item, &bg}) {
        auto& hover = hovered->Require<ButtonHover>();
        hover.OnPointEnterEvt.Set([this](SceneObject& obj) { OnCluePointEnter(obj); });
        hover.OnPointExitEvt.Set([this](SceneObject& obj) { OnCluePointExit(obj); });
    }
    const bool done = IsDone(clueId);
    SetHoversEnabled(item, done);
    item.Require<CanvasGroup>().SetAlpha(1);

    Image& image = item.Require<Image>();
    CanvasGroup& label = bg.Require<CanvasGroup>();
    // A reveal still running from an earlier pass would go on writing the alpha and the fill set
    // below.
    KillTweens(bg);
    // A done clue rests with its label hidden and shows it on hover. An open one reveals label and
    // picture together: at 0.5 the label is half opaque and the image half filled. Hover stays off
    // until that ends, so it cannot disturb the reveal.
    if (done) {
        label.SetAlpha(1);
        bg.Hide();
        image.SetFillAmount(1);
    } else {
        bg.Show();
        TweenValue(bg, 0, 1, kFade, [&label, &image](float alpha) {
            label.SetAlpha(alpha);
            image.SetFillAmount(alpha);
        }).OnComplete([&item] { SetHoversEnabled(item, true); });
    }
    item.Require<Button>().onClick.Set([this, clueId] { OnClickClue(clueId); });
}

// Bound by SetItem, after the slot exists, so the lookup with at finds it. The row is looked up by
// id at each click, and a click on an id without a row does nothing.
void ClueHunt::OnClickClue(int clueId) {
    const DRClue* clue = FindRow<DRClue>(clueId);
    if (!clue) return;
    SoundExtension::PlayUISound(UISound::Click);
    // Must be set before SetCollectOpt, which may reach PlayCollect at once and clear it again
    // there.
    IsClickClueItem = true;
    OnCluePointEnter(*clueTrans.at(clueId));
    // Only the panel needs the other items faded out; a video clue hides the whole layer instead.
    if (clue->type == Information) FadeOthers(clueId, 1, 0);
    SetCollectOpt(*clue);
}

void ClueHunt::SetCollectOpt(const DRClue& clue) {
    // Without a loading time the clue starts within the click itself, and no bar appears.
    if (clue.loadingTime <= 0) {
        collectSlider->Hide();
        return PlayCollect(clue);
    }
    collectSlider->Show();
    SetWord(collectSlider->Find("Desc"), clue.loadingtext);
    Slider& bar = collectSlider->Find<Slider>("Bar");
    Label& percent = collectSlider->Find<Label>("Percent");
    bar.SetValue(0);
    percent.SetText(LoadingPercent(0));
    // The old routine is stopped first, so that two never write the dots at once.
    collectLoadingRoutine.Stop();
    collectLoadingRoutine = form_.StartRoutine(LoadingDotsRoutine());
    // Only the items are hidden, not collectObj, so IsPlayingClue stays false while the bar fills.
    // SetItem shows them again.
    for (const auto& [id, item] : clueTrans) item->Hide();

    // The completion keeps the id rather than the reference to the row, and looks the row up again
    // when the bar is full.
    const int clueId = clue.Id;
    TweenValue(*collectSlider, 0, 1, float(clue.loadingTime), [&bar, &percent](float value) {
        bar.SetValue(value);
        percent.SetText(LoadingPercent(value));
    }).OnComplete([this, clueId] {
        collectSlider->Hide();
        StopCollectLoading();
        if (const DRClue* loaded = FindRow<DRClue>(clueId)) PlayCollect(*loaded);
    });
}

// Has no end of its own: it writes the dots every 0.3 seconds until StopCollectLoading stops it.
Routine ClueHunt::LoadingDotsRoutine() {
    Label& dots = collectSlider->Find<Label>("Desc/Dots");
    for (int steps = 0;; ++steps) {
        dots.SetText(LoadingDots(steps));
        co_await Seconds(kDotsStep);
    }
}

void ClueHunt::StopCollectLoading() {
    collectLoadingRoutine.Stop();
}

// An information clue is done as soon as its panel opens, a video clue only when its clip has
// ended. Either way the id is recorded at the start, which is why ReturnCollectPlay may have to
// take it out again.
void ClueHunt::PlayCollect(const DRClue& clue) {
    if (clue.type == Video && !clue.videoId.empty()) {
        collectObj->Hide();
        calls_.playVideo(clue.videoId, false);
    } else if (clue.type == Information) {
        OpenCollectUI(clue);
    } else {
        // Nothing to show: the clues come back rather than leave the player before an empty screen.
        Log::Warning("clue {} has nothing to show", clue.Id);
        // Left set, the flag would make the next clip that ends mark opt_clue_id as done, which
        // still names an earlier clue or is 0.
        IsClickClueItem = false;
        OnSetCollect();
        return;
    }
    // An id enters once, in the order of first exploring: 7, 9, 7 is recorded as 7, 9.
    if (std::ranges::find(opt_clue_ids, clue.Id) == opt_clue_ids.end()) opt_clue_ids.push_back(clue.Id);
    opt_clue_id = clue.Id;
}

void ClueHunt::OpenCollectUI(const DRClue& clue) {
    for (const auto& [path, word] : {std::pair("Name", clue.name), std::pair("Desc", clue.text)}) {
        SceneObject& text = collectUIRoot->Find(path);
        SetWord(text, word);
        // The screen's shadow is for words over the picture; on the panel's paper it would smudge the ink.
        text.Require<Label>().SetFontMaterial(nullptr);
    }
    SceneObject& icon = collectUIRoot->Find("Icon");
    // An empty icon name and a sprite that fails to load both give null, and then the icon and its
    // photo frame are hidden together.
    SpritePtr picture = clue.icon.empty() ? nullptr : Resources::Get().LoadSprite(fmt::format("Clue/{}", clue.icon));
    icon.SetActive(picture != nullptr);
    collectUIRoot->Find("Photo").SetActive(picture != nullptr);
    if (picture) icon.Require<Image>().SetSprite(std::move(picture));
    collectUI->Show();
    if (clueTrans.contains(clue.Id)) collectUIRoot->Rect().SetAnchoredPosition({0, 0});
    SetFinished(clue.Id);
}

void ClueHunt::OnClickCollectUIClose() {
    SoundExtension::PlayUISound(UISound::Click);
    collectUI->Hide();
    OnCloseCollectUI();
}

void ClueHunt::OnCloseCollectUI() {
    // The flag is cleared below, so closing again without a new click changes nothing.
    if (!drama_ || drama_->task != TaskEnum::CollectClues || !IsClickClueItem) return;
    FadeOthers(opt_clue_id, 0, 1);
    OnSetCollect();
    IsClickClueItem = false;
}

// Needs a current drama. The counter rises only when emplace inserts, so finishing 7, 9 and 7
// again gives 2, and replaying a clue cannot bring the target nearer.
void ClueHunt::SetFinished(int clueId) {
    if (clueFinished.emplace(clueId, true).second) ++clueFinishedNum;
    std::vector<int>& done = dicFinishedClueIds[drama_->Id];
    if (std::ranges::find(done, clueId) == done.end()) done.push_back(clueId);
}

// The clicked item is skipped and stays visible. The start alpha is set at once, so the fade does
// not depend on what was there before.
void ClueHunt::FadeOthers(int clueId, float from, float to) {
    for (const auto& [id, item] : clueTrans) {
        if (id == clueId) continue;
        CanvasGroup& group = item->Require<CanvasGroup>();
        group.SetAlpha(from);
        TweenAlpha(group, to, kFade);
    }
}

void ClueHunt::ReturnCollectPlay() {
    // A clue done earlier and merely replayed stays in the record. With 7 done and 9 broken off,
    // {7, 9} becomes {7}.
    if (!IsDone(opt_clue_id)) std::erase(opt_clue_ids, opt_clue_id);
    IsClickClueItem = false;
    OnSetCollect();
    PlayCollectTaskVideo();
}

// A hidden clue layer is the sign of a playing clip, since PlayCollect hides it and OnSetCollect
// shows it. The count is held against all placed items, not against clueTarget.
bool ClueHunt::IsPlayingClue() const {
    return bCollectVideoOver && clueFinishedNum < static_cast<int>(clueTrans.size()) && !collectObj->IsActive();
}

// The event may come from the item or from its label, whose parent is then the item. An item whose
// name yields no known id is ignored.
void ClueHunt::OnCluePointEnter(SceneObject& obj) {
    const bool onLabel = obj.Name() == "Bg";
    SceneObject& item = onLabel ? *obj.Parent() : obj;
    const auto id = clueTrans.find(std::atoi(item.Name().c_str()));
    if (id == clueTrans.end()) return;
    SceneObject& bg = item.Find("Bg");
    bg.Find<Label>("Name").SetColor(kHovered);
    SetItemSprite(item, kItemHovered);
    bg.Show();
}

void ClueHunt::OnCluePointExit(SceneObject& obj) {
    const bool onLabel = obj.Name() == "Bg";
    SceneObject& item = onLabel ? *obj.Parent() : obj;
    const auto id = clueTrans.find(std::atoi(item.Name().c_str()));
    if (id == clueTrans.end()) return;
    SceneObject& bg = item.Find("Bg");
    bg.Find<Label>("Name").SetColor(kNameAtRest);
    SetItemSprite(item, kItemAtRest);
    // The label of a done clue goes away with the pointer; that of an open one stays.
    bg.SetActive(!IsDone(id->first));
}

void ClueHunt::PlayClueEndAni() {
    btn_clue_end->Show();
    clueGuideAni->Hide();
    auto& guide = clueGuideAni->Require<UGUISpriteAnimation>();
    guide.Stop();
    AutoLayout::Rebuild(*btn_clue_end);
    CanvasGroup& group = btn_clue_end->Require<CanvasGroup>();
    group.SetAlpha(0);
    TweenAlpha(group, 1, kEndFade);
    // The button fades in each time, but the looping guide plays only until the user has clicked
    // the end button once.
    if (GuideUsed()) return;
    clueGuideAni->Show();
    guide.SetSpriteFrames(kGuideFrames);
    guide.FPS = 25;
    guide.Loop = true;
    guide.Play();
}

void ClueHunt::OnClickEnd() {
    // Switched off before onEnd, so a second click cannot hand the drama on twice; EnableEnd or
    // the next OnSetCollect allows it again.
    btn_clue_end->Require<Button>().SetInteractable(false);
    SoundExtension::PlayUISound(UISound::Click);
    calls_.onEnd();
    if (GuideUsed()) return;
    clueGuideAni->Require<UGUISpriteAnimation>().Stop();
    clueGuideAni->Hide();
    GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::ClueGuide), true);
    GameManager::Setting().Save();
}

void ClueHunt::EnableEnd() {
    btn_clue_end->Require<Button>().SetInteractable(true);
}

void ClueHunt::OnClueEndPointEnter(SceneObject& label) {
    SoundExtension::PlayUISound(UISound::Hover);
    label.Require<Label>().SetColor(kHovered);
}

void ClueHunt::OnClueEndPointExit(SceneObject& label) {
    label.Require<Label>().SetColor(kEndAtRest);
}

// Whatever still runs for the drama that was left stops here, so that it cannot reach the next one.
void ClueHunt::Reset() {
    StopCollectLoading();
    // The bar's tween must die here, or its completion would still start the old clue.
    for (SceneObject* root : {&*collectObj, &*collectUI, &*collectSlider}) KillTweens(*root);
    bCollectVideoOver = IsClickClueItem = false;
    clueFinishedNum = clueTarget = opt_clue_id = 0;
    opt_clue_ids.clear();
    for (const auto& [id, item] : clueTrans) {
        if (item) item->Destroy();
    }
    clueTrans.clear();
    clueFinished.clear();
    collectObj->Hide();
    collectUI->Hide();
    btn_clue_end->Hide();
    collectSlider->Hide();
    clueGuideAni->Require<UGUISpriteAnimation>().Stop();
    // With no drama, OnSetCollect, PlayCollectTaskVideo and OnCloseCollectUI return early until
    // SetCollectPlayNext sets one.
    drama_ = nullptr;
}

}  // namespace reelpath
