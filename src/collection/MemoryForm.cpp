#include "collection/MemoryForm.h"

#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "engine/input/Input.h"
#include "framework/event/EventComponent.h"
#include "net/Characters.h"

namespace reelpath {
namespace {

// Each page shows one bookmark or chip per character.
constexpr std::size_t kPageCharacters = 5;

}  // namespace

void MemoryForm::Describe(LayoutTypeBuilder<MemoryForm>& type) {
    type.Handler("OnClickAchievement", &MemoryForm::OnClickAchievement)
        .Handler("OnClickMemory", &MemoryForm::OnClickMemory)
        .Handler("OnClickTitbits", &MemoryForm::OnClickTitbits)
        .Handler("OnClickReturn", &MemoryForm::OnClickReturn)
        .Handler("OnAchievementPointEnter", &MemoryForm::OnAchievementPointEnter)
        .Handler("OnMemoryPointEnter", &MemoryForm::OnMemoryPointEnter)
        .Handler("OnTitbitsPointEnter", &MemoryForm::OnTitbitsPointEnter)
        .Handler("OnAchievementPointExit", &MemoryForm::OnAchievementPointExit)
        .Handler("OnMemoryPointExit", &MemoryForm::OnMemoryPointExit)
        .Handler("OnTitbitsPointExit", &MemoryForm::OnTitbitsPointExit)
        .Handler("OnReturnPointEnter", &MemoryForm::OnReturnPointEnter)
        .Handler("OnReturnPointExit", &MemoryForm::OnReturnPointExit)
        .Handler("PlayHoverSound", &MemoryForm::PlayHoverSound)
        .Handler("OnClickCloseTips", &MemoryForm::OnClickCloseTips)
        .Handler("OnClickPreview", &MemoryForm::OnClickPreview);
}

void MemoryForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    btn_Return = Find("btn_Return");
    btn_Achievement = Find("Tabs/btn_Achievement");
    btn_Memory = Find("Tabs/btn_Memory");
    btn_Titbits = Find("Tabs/btn_Titbits");
    AchievementUI = Find("AchievementUI");
    MemoryOfTVSeriesUI = Find("MemoryOfTVSeriesUI");
    HighlightsUI = Find("HighlightsUI");
    animator_ = Object().Get<Animator>();
    animationUtil_ = Object().Get<AnimationUtil>();
    dicBtn = {{1, btn_Achievement}, {2, btn_Memory}, {3, btn_Titbits}};
    achievements_.Bind();
    book_.Bind();
    titbits_.Bind();
}

void MemoryForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    events_.clear();
    events_.push_back(GameManager::Event().Subscribe<TitbitUnlockEventArgs>([this](const TitbitUnlockEventArgs& e) {
        if (e.TitbitId > 0) titbits_.OnTitbitUnlock(e);
    }));
    int page = 1;
    if (const auto* data = As<UserDataArray>(userData); data && data->size() >= 2) {
        const int* tag = As<int>((*data)[0]);
        const int* id = As<int>((*data)[1]);
        if (id) OpenCharacterId_ = *id;
        page = tag ? std::max(*tag, 1) : 1;
    }
    selectIdx = 0;
    switch (page) {
        case 1:
            selectIdx = 1;
            achievements_.OpenAchievement();
            break;
        case 2:
            selectIdx = 2;
            book_.OpenMemory();
            break;
        case 3:
            selectIdx = 3;
            titbits_.OpenTitbits();
            break;
        default: break;
    }
    if (UIExtension::HasUIForm(UIFormId::EndingForm)) UIExtension::CloseUIForm(UIFormId::EndingForm);
}

void MemoryForm::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    selectIdx = 0;
    events_.clear();
    achievements_.OnClose();
    book_.OnClose();
    titbits_.OnClose();
}

void MemoryForm::OnUpdate(float, float) {
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickReturn();
}

void MemoryForm::SetPageShow(PageTag tag) {
    if (tag == PageTag::None || static_cast<int>(tag) > 3) return;
    AchievementUI->SetActive(tag == PageTag::Achievement);
    MemoryOfTVSeriesUI->SetActive(tag == PageTag::Memory);
    HighlightsUI->SetActive(tag == PageTag::Titbits);
}

void MemoryForm::OpenLoading() {}

void MemoryForm::RequestLoadingClose() {}

void MemoryForm::StopTabSound() {
    SoundExtension::StopUISound(tabUISoundSerialId);
    tabUISoundSerialId.reset();
}

void MemoryForm::PlayTabSound(UISound sound) {
    StopTabSound();
    tabUISoundSerialId = SoundExtension::PlayUISound(sound);
}

const std::vector<const DRCharacter*>& MemoryForm::CharacterList() {
    if (!characterList) {
        characterList = CharactersInDisplayOrder();
        if (characterList->size() > kPageCharacters) characterList->resize(kPageCharacters);
    }
    return *characterList;
}

bool MemoryForm::IsTurningPage() const {
    return false;
}

void MemoryForm::ClickTab(int index) {
    if (selectIdx == index) return;
    PlayUISound(UISound::Click);
    selectIdx = index;
    switch (index) {
        case 1: achievements_.OpenAchievement(); break;
        case 2: book_.OpenMemory(); break;
        case 3: titbits_.OpenTitbits(); break;
        default: break;
    }
}

void MemoryForm::OnClickReturn() {
    Close();
    if (UIExtension::HasUIForm(UIFormId::EndingForm)) UIExtension::CloseUIForm(UIFormId::EndingForm);
}

void MemoryForm::OnReturnPointEnter() {
    PlayUISound(UISound::Hover);
    SetReturnAlpha(1);
}

void MemoryForm::SetReturnAlpha(float alpha) {
    if (auto* group = btn_Return->Get<CanvasGroup>()) group->SetAlpha(alpha);
}

void MemoryForm::AddEvent() {}
void MemoryForm::ChooseBtnState(int, bool) {}
void MemoryForm::SetBtnSelected(int) {}
void MemoryForm::SetBtnNormal(int) {}
void MemoryForm::SetBtnMat() {}
void MemoryForm::ResetComBtnState() {}
void MemoryForm::PlaySwitchTabAni(int, std::function<void()> cb) {
    if (cb) cb();
}
void MemoryForm::CleanUp() {}

}  // namespace reelpath
