/*
 * Fills a fixed set of buttons from a drama's options, sizes them to share one row, and answers
 * pointer and number keys through the same OnClickOpt. OnSetOpt must come first, because it stores
 * the drama that the unlock checks read. The maps are keyed by option number, which can differ
 * from a button's place in the row.
 */
#include "play/OptionPanel.h"

#include "core/form/UIExtension.h"
#include "core/sound/SoundExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "core/toolkit/ButtonHover.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/SizeFitter.h"
#include "net/PlayerDataModel.h"
#include "play/PlayRules.h"

namespace reelpath {
namespace {

constexpr int kOptionCount = decltype(DRDrama::option)::kCount;
constexpr Key kKeys[kOptionCount] = {Key::Number1, Key::Number2, Key::Number3, Key::Number4, Key::Number5};
// The order matters: SetLook computes an index into it, open looks first, each followed by its
// hovered form.
constexpr const char* kLooks[] = {"Normal", "Select", "Lock", "LockSelect"};
constexpr float kButtonHeight = 58;

// How wide a label may grow before it wraps, and how much wider its button is.
struct Room {
    float text;
    float padding;
};

// The fuller the row, the narrower each label. With one or two options the limit is infinite, so
// those never wrap.
Room RoomOfEach(size_t count) {
    switch (count) {
        case 3: return {533, 64};
        case 4: return {384, 64};
        case 5: return {294, 64};
        default: return {std::numeric_limits<float>::infinity(), 80};
    }
}

// All four looks get the word, since hovering only switches which of them is active.
void SetWord(const SceneObject& button, int word) {
    for (const char* look : kLooks) {
        SceneObject& name = button.Find(look).Find("Name");
        if (auto* id = name.Get<LocalizationId>()) id->SetLocalizationId(word);
        name.Require<Label>().SetText(LocalizationExtension::LoadLanguage(word));
    }
}

// Sets every size anew, since the button may last have stood in a fuller row.
void Fit(SceneObject& button, Room room) {
    for (const char* lookName : kLooks) {
        SceneObject& look = button.Find(lookName);
        Label& label = look.Find<Label>("Name");
        // In a row of three, a label that prefers 600 wraps at 533 and its look becomes 597 wide;
        // one that prefers 200 stays on one line and gets 264.
        const bool wraps = label.PreferredWidth() >= room.text;
        const float width = wraps ? room.text : label.PreferredWidth();
        label.SetWrap(wraps);
        label.Object().Require<SizeFitter>().SetFitWidth(!wraps);
        label.Rect().SetWidth(width);
        look.Rect().SetWidth(width + room.padding);
    }
    // The underlines follow the name of the normal look, whose width also sets the whole button's.
    const float textWidth = button.Find("Normal/Name").Rect().Width();
    for (const char* underline : {"Select/Name/Underline", "LockSelect/Name/Underline"}) {
        button.Find(underline).Rect().SetWidth(textWidth);
    }
    button.Rect().SetSize({button.Find("Normal").Rect().Width(), kButtonHeight});
}

}  // namespace

OptionPanel::OptionPanel(SceneObject& panel, std::function<void(int)> onChosen)
    : optObj(panel), row_(panel.Find("HorizontalLayout")), onChosen_(std::move(onChosen)) {
    // The handlers are added once, for all buttons, and outlive each drama; they carry only the
    // option number, and what it means is read when they fire.
    for (int index = 1; index <= kOptionCount; ++index) {
        auto& hover = ButtonOf(index).Require<ButtonHover>();
        const auto lookOf = [&](bool hovered) { return [=, this](SceneObject&) { SetLook(index, hovered); }; };
        hover.OnPointEnterEvt.Add(lookOf(true));
        hover.OnPointerDownEvt.Add(lookOf(true));
        hover.OnPointExitEvt.Add(lookOf(false));
        hover.OnPointerUpEvt.Add(lookOf(false));
        ButtonOf(index).Require<Button>().onClick.Add([this, index] { OnClickOpt(index); });
    }
}

SceneObject& OptionPanel::ButtonOf(int index) const {
    return row_->Find(fmt::format("btn_opt{}", index));
}

void OptionPanel::OnSetOpt(const DRDrama& drama) {
    // Only the pointer is kept, so the row must outlive its use here.
    drama_ = &drama;
    OptUnlockState.clear();
    OptUnlockCondition.clear();
    OptUnlockButtons.clear();
    OptButtons.clear();
    for (SceneObject* child : row_->Children()) child->Hide();

    for (int index = 1; index <= kOptionCount; ++index) {
        // Unused options leave gaps in the numbers. With 1 and 3 in use, key 2 chooses option 3.
        if (drama.option[index] <= 0) continue;
        SceneObject& button = ButtonOf(index);
        button.Show();
        OptButtons[index] = button;
        // Must run before SetLook, which reads the state that this call stores.
        if (IsOptUnlock(index)) OptUnlockButtons[index] = button;
        SetLook(index, false);
        SetWord(button, drama.option[index]);
    }
    Arrange();
    optObj->Show();
}

void OptionPanel::Reset() {
    Hide();
    for (const auto& [index, button] : OptUnlockButtons) button->Hide();
}

void OptionPanel::Arrange() {
    if (OptButtons.empty()) return;
    // With a row of 1600 and three buttons of 264, 808 is left and the spacing is about 269. The
    // early return above keeps an empty row from dividing by zero.
    float spare = row_->Rect().Width();
    for (const auto& [index, button] : OptButtons) {
        Fit(*button, RoomOfEach(OptButtons.size()));
        spare -= button->Rect().Width();
    }
    row_->Require<HorizontalLayout>().SetSpacing(spare / OptButtons.size());
    // The widths are fixed, so on a narrow screen the whole row shrinks.
    row_->Rect().SetScale(Vec3(std::min(1.f, optObj->Rect().Width() / row_->Rect().Width())));
    AutoLayout::Rebuild(*row_);
}

bool OptionPanel::IsOptUnlock(int index) {
    if (std::vector<int> condition = UnlockCondition(*drama_, index); !condition.empty()) {
        OptUnlockCondition[index] = std::move(condition);
    }
    // An option without an unlock entry is open at once; for the others the player's data decides.
    // The answer is also stored for SetLook.
    return OptUnlockState[index] =
               drama_->unlock[index].empty() || PlayerDataModel::Instance().IsOptUnlock(drama_->Id, index);
}

void OptionPanel::SetLook(int index, bool hovered) {
    const bool open = OptUnlockState.contains(index) && OptUnlockState.at(index);
    // Open and hovered gives 0 + 1, Select; locked and hovered gives 2 + 1, LockSelect. An option
    // with no stored state counts as locked.
    const char* shown = kLooks[(open ? 0 : 2) + hovered];
    for (const char* look : kLooks) ButtonOf(index).Find(look).SetActive(look == shown);
}

void OptionPanel::ReadKeys() {
    if (!IsShown() || !drama_ || !HasOptions(*drama_)) return;
    for (int place = 0; const auto& [index, button] : OptButtons) {
        // The place advances with every shown button, so it never passes the last key. The first
        // match leaves the loop, so one frame makes at most one choice.
        if (Input::Get().KeyDown(kKeys[place++])) return OnClickOpt(index);
    }
}

void OptionPanel::OnClickOpt(int index) {
    SoundExtension::PlayUISound(UISound::Click);
    // Asked again at the click, so an option unlocked since the row was built is accepted. If it
    // is still locked, the tips form gets the condition, or empty data when there is none.
    if (IsOptUnlock(index)) return onChosen_(index);
    const auto condition = OptUnlockCondition.find(index);
    UIExtension::OpenUIForm(UIFormId::OptUnlockTipsForm,
                            condition == OptUnlockCondition.end() ? UserData() : UserData(condition->second));
}

}  // namespace reelpath
