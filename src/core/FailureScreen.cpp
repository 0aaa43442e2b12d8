#include "core/FailureScreen.h"

#include "core/GameManager.h"
#include "core/text/LocalizationExtension.h"
#include "core/text/LocalizationId.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Label.h"
#include "framework/FindService.h"

namespace reelpath {
namespace {

// A cause may quote a whole row; its start names the file and its end the fault.
std::string Shortened(const std::string& cause) {
    constexpr size_t kKeptAtEachEnd = 260;
    std::u32string text = ToUtf32(cause);
    if (text.size() > 2 * kKeptAtEachEnd) text.replace(kKeptAtEachEnd, text.size() - 2 * kKeptAtEachEnd, U" … ");
    return ToUtf8(text);
}

}  // namespace

void FailureScreen::Describe(LayoutTypeBuilder<FailureScreen>& type) {
    type.Handler("OnClickQuit", &FailureScreen::OnClickQuit);
}

void FailureScreen::Show(const std::string& cause) {
    SceneObject& screen = Ref(TryFindService<FailureScreen>(GameManager::Base()))->Object();
    if (screen.IsActive()) return;
    screen.Find<Label>("Panel/Cause").SetText(Shortened(cause));
    screen.Show();
}

void FailureScreen::Update() {
    // The words may still arrive after the failure.
    for (const LocalizationId* id : Object().GetAllInTree<LocalizationId>()) {
        std::string text = LocalizationExtension::LoadLanguage(id->id);
        if (!text.empty()) id->Object().Require<Label>().SetText(std::move(text));
    }
    if (Input::Get().TakeKey(Key::Escape)) OnClickQuit();
}

void FailureScreen::OnClickQuit() {
    GameManager::ShutDown(ShutdownType::Quit);
}

}  // namespace reelpath
