/*
 * Runs the story map screen by joining its helpers: nodes_ holds the chapter and its nodes, which
 * scroll_, progress_ and favor_ are given to work from. OnInit creates the helpers; OnOpen then
 * draws what is already known and requests fresh data, and the replies redraw the parts they
 * concern. InitUI followed by UpdateInfo is a second way in, used for the backdrop copy, which
 * fires events about its progress and leaves other forms alone.
 */
#include "story/StorylineForm.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/DataTableExtension.h"
#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/adapters/BgAdaptator.h"
#include "core/form/UIExtension.h"
#include "engine/input/Input.h"
#include "engine/system/Log.h"
#include "engine/system/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "framework/ui/UIComponent.h"
#include "net/PlayerDataModel.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

// Alpha of the return button while the pointer is not on it.
constexpr float kReturnRest = 0.6f;
// The background of a chapter that is not a normal one.
constexpr int kEndingBackground = 7;

// Does nothing if the button is null or has no CanvasGroup.
void SetReturnAlpha(const Ref<SceneObject>& button, float alpha) {
    if (auto* group = button ? button->Get<CanvasGroup>() : nullptr) group->SetAlpha(alpha);
}

}  // namespace

void StorylineForm::Describe(LayoutTypeBuilder<StorylineForm>& type) {
    // Layouts refer to the handlers by these strings, so a renamed method must keep its string.
    type.Handler("OnReturnPointEnter", &StorylineForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &StorylineForm::OnReturnPointExit)
        .Handler("PlayHoverSound", &StorylineForm::PlayHoverSound);
}

void StorylineForm::InitUI(int chapterId) {
    OnInit(UserData(chapterId));
}

void StorylineForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Bg = Find<RawImage>("Bg");
    IndexImg = Find("Chapter/Index");
    btnReturn = Find("btn_return");
    storylineParent = Find("Scroll View/Viewport/Content");
    scroll_.emplace(Find("Scroll View"));
    // The progress part puts a claim together, but the form sends it, because the waiting mark and
    // the check that the form still exists are here.
    progress_.emplace(*this, [this](v1::GetChapterRewardReq request, std::function<void(int)> callback) {
        ReqChapterReward(std::move(request), std::move(callback));
    });
    // The helpers are looked up when the callback runs, so it works on the nodes of the chapter
    // shown at that moment.
    favor_.emplace(*this, [this](int storyId) { scroll_->LocateFirstFavorItem(storyId, nodes_.Nodes()); });
    btnReturn->Require<Button>().onClick.Set([this] { OnClickReturn(); });
    Find<Button>("Progress/btn_locate").onClick.Set([this] { OnClickLocate(); });
    Find<Button>("Progress/btn_favor").onClick.Set([this] { favor_->OnClickFavorEvent(); });
    waiting_.ShowMarkOn(Object());
}

void StorylineForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // Dropping old subscriptions first keeps a second opening from handling every event twice.
    events_.clear();
    // This is the second half of OnClickReturn for normal chapters: the click only opens the
    // chapter list, and the map closes once the list has reported that it is open.
    events_.push_back(GameManager::Event().Subscribe<OpenUIFormSuccessEventArgs>([this](const auto& e) {
        const UGuiForm* list = UIExtension::GetUIForm(UIFormId::ChapterForm);
        if (list && e.name == list->AssetName()) Close();
    }));
    events_.push_back(GameManager::Event().Subscribe<RewardGetEventArgs>(
        [this](const auto&) { progress_->EnableRewardButtons(true); }));

    const int* chapter = As<int>(userData);
    nodes_.SetChapter(chapter ? *chapter : 0);
    // Chapter 0 means that none was given. Only the two subscriptions above are in place then;
    // nothing is loaded or requested.
    if (ChapterId() == 0) return;
    SetReturnAlpha(btnReturn, kReturnRest);

    // Needs the nodes of a loaded map, so it is skipped when the chapter has no layout.
    if (LoadCurStoryline()) scroll_->GetOutScreenTopAndBottomItems(nodes_.Nodes());
    // Progress and badges are drawn at once from the data at hand, and again when the replies
    // arrive, so the screen does not stand empty in between.
    progress_->SetProgress(ChapterId());
    favor_->SetFavorabilityInfo();
    waiting_.Send([this] {
        RequestRefresh(
            [this] {
                progress_->SetProgress(ChapterId());
                UpdateNodeInfo();
            },
            [this] { favor_->SetFavorabilityInfo(); });
    });

    events_.push_back(GameManager::Event().Subscribe<FavorEventFormCloseArgs>([this](const auto& e) {
        favor_->OnFavorEventClose(e.CharacterId, e.IsShow, ChapterId(), nodes_.ShownNodes());
    }));
    // These forms go only after the map has been filled. For the chapter list this is the reverse
    // of the handler above, which closes the map when the list opens.
    for (UIFormId other : {UIFormId::ChapterEndForm, UIFormId::EndingForm, UIFormId::PlayForm, UIFormId::ChapterForm}) {
        if (UIExtension::HasUIForm(other)) UIExtension::CloseUIForm(other);
    }
    scroll_->Listen();
}

void StorylineForm::UpdateInfo(int chapterId) {
    nodes_.SetChapter(chapterId);
    SetReturnAlpha(btnReturn, kReturnRest);
    LoadCurStoryline();
    reqFinishNum_ = 0;
    // Fires with 1 for the first reply and 2 for the second, whichever of the two requests is
    // answered first, so a listener that waits for 2 knows that both are in.
    const auto answered = [this] {
        ++reqFinishNum_;
        GameManager::Event().Fire<EndingEventArgs>(*this, reqFinishNum_);
    };
    RequestRefresh(
        [this, answered] {
            progress_->SetProgress(ChapterId());
            UpdateNodeInfo();
            answered();
        },
        [this, answered] {
            favor_->SetFavorabilityInfo();
            answered();
        });
}

void StorylineForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // Ends the subscriptions, but not requests already sent; their replies are stopped only by the
    // Ref checks once the form is gone.
    events_.clear();
    scroll_->Clear();
    favor_->Forget();
}

bool StorylineForm::LoadCurStoryline() {
    const std::string name = fmt::format("Storyline_{}", ChapterId());
    // The first child with the right name is reused and the rest are destroyed: opening chapter 3
    // again keeps "Storyline_3", while moving on to chapter 4 removes it.
    SceneObject* kept = nullptr;
    for (SceneObject* child : storylineParent->Children()) {
        if (child->Name() == name && !kept) {
            kept = child;
        } else {
            child->Destroy();
        }
    }
    if (!kept) {
        std::unique_ptr<SceneObject> loaded;
        // A missing layout and one that fails to load both end as a warning with `kept` still
        // null, so the screen opens with its background and without a map.
        try {
            loaded = Layout::LoadResource(name);
            if (!loaded) Log::Warning("Chapter {} has no map layout \"{}\"", ChapterId(), name);
        } catch (const Error& error) {
            Log::Warning("The map of chapter {} cannot be shown: {}", ChapterId(), error.what());
        }
        if (loaded) {
            // The search above goes by this name; without it the map would be destroyed and loaded
            // afresh each time.
            loaded->SetName(name);
            kept = &storylineParent->Adopt(std::move(loaded));
            LoadLocalizationLanguage(kept);
        }
    }
    // Done before the check for a map, so that the background is right even without one.
    SetStorylineImage();
    if (!kept) {
        // Without nodes to show, the chapter's graph still serves the player's queries.
        nodes_.SetAllNodesInfo();
        scroll_->SetChapter(ChapterId(), nullptr, nullptr);
        return false;
    }
    nodes_.SetNodeAndLineParent(*kept);
    nodes_.SetAllNodesInfo();
    // The area is optional: a layout without a StorylineArea passes null.
    scroll_->SetChapter(ChapterId(), nodes_.NodeLayer(), kept->Get<StorylineArea>());
    return true;
}

void StorylineForm::SetStorylineImage() {
    const DRChapter* chapter = FindRow<DRChapter>(ChapterId());
    if (!chapter) return;
    const bool normal = chapter->type == ChapterType::Normal;
    // The index picture sits in a frame of its own, so the parent is hidden along with it.
    IndexImg->Parent()->SetActive(normal);
    // Normal chapter 3 takes "storyline_bg_3"; a chapter of any other type takes "storyline_bg_7".
    const SpritePtr background =
        Resources::Get().LoadSprite(fmt::format("storyline_bg_{}", normal ? ChapterId() : kEndingBackground));
    Bg->SetTexture(background ? background->GetTexture() : nullptr);
    if (background) {
        if (auto* fit = Bg->Object().Get<BgAdaptator>()) {
            // The scaler works from this size, so it must be set before Scaler() runs, or the new
            // picture would be fitted by the old one's measure.
            fit->textureOriginSize = background->Size();
            fit->Scaler();
        }
    }
    if (!normal) return;
    SpritePtr index = AtlasTools::Instance().GetSprite(fmt::format("Storyline/chapter_index_{}", ChapterId()));
    // Without its picture the index would be a blank box.
    IndexImg->SetActive(index != nullptr);
    if (!index) return;
    Image& image = IndexImg->Require<Image>();
    image.SetSprite(std::move(index));
    // Has to follow SetSprite, since the size is taken from the sprite now in place.
    image.SetNativeSize();
}

void StorylineForm::UpdateNodeInfo() {
    // The order matters: the refresh settles which nodes are shown, the content is sized to those,
    // and only then can the view be placed within it.
    nodes_.RefreshNodes();
    scroll_->SetContentSize(nodes_.ShownNodes());
    scroll_->LocateScrollRect(nodes_.Nodes());
}

void StorylineForm::RequestRefresh(std::function<void()> afterChapter, std::function<void()> afterFavor) {
    // The steps passed in capture a bare `this`, and a reply may arrive after the form has been
    // destroyed. This wrapper runs a step only while the Ref still points to the form, so every
    // step must go through it.
    const auto whileAlive = [self = Ref<StorylineForm>(*this)](std::function<void()> step) {
        return [self, step = std::move(step)] {
            if (self) step();
        };
    };
    // The call sends no chapter id, whatever it is given, and writes a request it is given into the log as an error:
    // so it gets none.
    if (WebReqMgr* client = WebReqMgr::Instance()) {
        // The two requests are independent, and neither step may count on the other having run.
        // Without a client neither step runs at all.
        client->GetUnlockChapter(std::nullopt, whileAlive(std::move(afterChapter)));
        client->GetFavor(whileAlive(std::move(afterFavor)));
    }
}

// The claim's own guard is that the reward buttons stay disabled until its reply.
void StorylineForm::ReqChapterReward(v1::GetChapterRewardReq request, std::function<void(int)> callback) {
    // The step refers to this method's own parameters, so Send has to run it before returning. The
    // reply comes later and therefore gets its own copy of the callback.
    waiting_.Send([&] {
        if (WebReqMgr* client = WebReqMgr::Instance())
            client->ReqGetChapterReward(std::move(request), [self = Ref<StorylineForm>(*this), callback](int roses) {
                if (self) callback(roses);
            });
    });
}

// ---- Return ----

void StorylineForm::OnUpdate(float, float) {
    // The test for the top form comes first, so that an Escape meant for a form above the map is
    // not taken here.
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
}

void StorylineForm::OnClickReturn() {
    PlayUISound(UISound::Click);
    // An ending chapter's map closes itself and opens the chapter list only if no other story map
    // remains. Any other map just opens the list and is closed by the subscription made in OnOpen.
    if (PlayerDataModel::IsEndingChapter(ChapterId())) {
        Close();
        if (!UIExtension::HasUIForm(UIFormId::StorylineForm)) UIExtension::OpenUIForm(UIFormId::ChapterForm);
        return;
    }
    UIExtension::OpenUIForm(UIFormId::ChapterForm);
}

void StorylineForm::OnClickLocate() {
    PlayUISound(UISound::Click);
    scroll_->LocateScrollRect(nodes_.Nodes());
}

void StorylineForm::OnReturnPointEnter() {
    PlayUISound(UISound::Hover);
    SetReturnAlpha(btnReturn, 1);
}

// Restores the alpha that OnOpen and UpdateInfo start with.
void StorylineForm::OnReturnPointExit() {
    SetReturnAlpha(btnReturn, kReturnRest);
}

}  // namespace reelpath
