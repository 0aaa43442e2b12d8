#include "play/TimedPrompts.h"

#include "core/DataTableExtension.h"
#include "core/content/RowRules.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/UGUISpriteAnimation.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "media/MediaPlayerComponent.h"
#include "media/VoiceTrack.h"
#include "play/TaskRules.h"

namespace reelpath {
namespace {

constexpr char kCountdown[] = "QTE/qte_cd";
constexpr char kDone[] = "QTE/qte_done";
constexpr char kFail[] = "QTE/qte_fail";
// Half the ring, in layout units: a prompt is kept this far inside the screen's edges.
constexpr float kRingRadius = 80;
// Seconds: the word goes with the ring's last frames.
constexpr float kEndFade = 0.3f;

UGUISpriteAnimation& RingOf(const SceneObject& item) {
    return item.Find<UGUISpriteAnimation>("CircleIn");
}

Button& ButtonOf(const SceneObject& item) {
    return item.Find<Button>("CircleIn");
}

// Lasts about `reaction` seconds, or runs at 25 frames a second without one. A run without frames ends at once, so
// that no prompt can stay for good.
void PlayRing(UGUISpriteAnimation& ring, std::string_view frames, double reaction, std::function<void()> onEnd) {
    ring.Stop();
    ring.SetSpriteFrames(frames);
    ring.FPS = CountdownFrameRate(ring.FrameCount(), reaction);
    ring.Loop = false;
    ring.OnPlayEnd.Set(std::move(onEnd));
    if (ring.FrameCount() == 0) return ring.OnPlayEnd.Emit();
    ring.Play();
}

}  // namespace

TimedPrompts::TimedPrompts(SceneObject& qteTrans, std::vector<int>& qteComIds, Calls calls)
    : qteTrans(qteTrans), qteRootTrans(qteTrans.Find("Prompt")), qteComIds(qteComIds), calls_(std::move(calls)) {
    qteRootTrans->Hide();
}

void TimedPrompts::GetQteData(const DRDrama& drama) {
    if (drama.task != TaskEnum::QTE) return;
    qteComIds.clear();
    qteIds = drama.SpecialId;
    if (qteIds.empty()) return;
    if (const int target = ReachTarget(drama); target > 0) qteTarget = target;
}

void TimedPrompts::ShowQte(double curTime) {
    const std::optional<int> t = PromptSecond(curTime);
    if (!t) return;
    const int before = qteDoneNum();
    for (const int id : qteIds) {
        const DRQte* qte = FindRow<DRQte>(id);
        const std::optional<int> s = qte ? PromptSecond(qte->time) : std::nullopt;
        if (!s) continue;
        if (*t < *s) {
            // A prompt that lies ahead again no longer counts.
            std::erase(qteComIds, id);
            std::erase(qteShowIds, id);
            continue;
        }
        if (*t > *s) continue;
        if (std::ranges::find(qteShowIds, id) != qteShowIds.end()) break;
        MediaPlayerComponent& player = GameManager::MediaPlayer();
        if (player.IsPaused()) player.Play();
        if (SoundExtension::IsManSoundOpen()) player.Voice().SetAudioClip();
        SetQteInfo(id, *qte);
        qteShowIds.push_back(id);
        break;
    }
    if (qteDoneNum() != before && calls_.onCountChanged) calls_.onCountChanged(qteDoneNum() - before);
}

bool TimedPrompts::IsQteShowing() const {
    return std::ranges::any_of(dicQteTrans, [](const auto& entry) { return entry.second.item->IsActive(); });
}

TimedPrompts::Prompt& TimedPrompts::PromptOf(int id) {
    auto found = dicQteTrans.find(id);
    if (found != dicQteTrans.end()) return found->second;
    SceneObject& item = qteRootTrans->CopyUnder(*qteTrans);
    item.SetName(std::to_string(id));
    return dicQteTrans[id] = Prompt{item};
}

void TimedPrompts::SetQteInfo(int id, const DRQte& qte) {
    qteTrans->Show();
    if (calls_.onShown) calls_.onShown();
    qteRootTrans->Hide();

    Prompt& prompt = PromptOf(id);
    prompt.result = Result::Waiting;
    SceneObject& item = *prompt.item;
    item.Show();
    KillTweens(item);
    item.Require<CanvasGroup>().SetAlpha(1);
    item.Rect().SetAnchoredPosition(ItemPosition(qte.position, qteTrans->Rect().Size(), kRingRadius));

    SceneObject& tips = item.Find("Tips");
    tips.Require<Label>().SetText(LocalizationExtension::LoadLanguage(qte.key));
    if (auto* localization = tips.Get<LocalizationId>()) localization->SetLocalizationId(qte.key);

    Button& button = ButtonOf(item);
    button.SetInteractable(true);
    button.onClick.Set([this, id] { OnHit(id); });

    PlayRing(RingOf(item), kCountdown, qte.reaction, [this, id] { OnMiss(id); });
}

void TimedPrompts::OnHit(int id) {
    const auto found = dicQteTrans.find(id);
    if (found == dicQteTrans.end() || found->second.result != Result::Waiting) return;
    found->second.result = Result::Hit;
    ButtonOf(*found->second.item).SetInteractable(false);
    if (std::ranges::find(qteComIds, id) == qteComIds.end()) {
        qteComIds.push_back(id);
        if (calls_.onCountChanged) calls_.onCountChanged(1);
    }
    PlayDoneAni(id);
}

void TimedPrompts::PlayDoneAni(int id) {
    SceneObject& item = *dicQteTrans.at(id).item;
    TweenAlpha(item.Require<CanvasGroup>(), 0, kEndFade).SetDelay(kEndFade);
    PlayRing(RingOf(item), kDone, 0, [this, id] { HideQTE(id); });
    SoundExtension::PlayUISound(UISound::PromptHit);
}

void TimedPrompts::OnMiss(int id) {
    const auto found = dicQteTrans.find(id);
    if (found == dicQteTrans.end() || found->second.result != Result::Waiting) return;
    found->second.result = Result::Missed;
    ButtonOf(*found->second.item).SetInteractable(false);
    SoundExtension::PlayUISound(UISound::PromptMiss);
    TweenAlpha(found->second.item->Require<CanvasGroup>(), 0, kEndFade).SetDelay(kEndFade);
    PlayRing(RingOf(*found->second.item), kFail, 0, [this, id] { HideQTE(id); });
}

void TimedPrompts::HideQTE(int id) {
    const auto found = dicQteTrans.find(id);
    if (found == dicQteTrans.end()) return;
    RingOf(*found->second.item).Stop();
    found->second.item->Hide();
    ButtonOf(*found->second.item).SetInteractable(true);
}

void TimedPrompts::Reset() {
    qteTarget = 0;
    qteComIds.clear();
    qteIds.clear();
    RemoveQteItems();
    qteTrans->Hide();
}

void TimedPrompts::ResetDisplayState() {
    qteShowIds.clear();
    RemoveQteItems();
}

void TimedPrompts::RemoveQteItems() {
    for (auto& [id, prompt] : dicQteTrans) prompt.item->Destroy();
    dicQteTrans.clear();
}

}  // namespace reelpath
