/*
 * Loads the sprite whose path comes as the opening data and puts its texture on the "Bg" image
 * found at init. Escape, while this screen is on top, goes the same way as the close button, so
 * both end in OnClickClose, which closes the form and then fires the event.
 */
#include "collection/PhotoPreviewForm.h"

#include "core/GameEvents.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "engine/input/Input.h"
#include "engine/system/Resources.h"
#include "framework/event/EventComponent.h"
#include "framework/ui/UIComponent.h"

namespace reelpath {

void PhotoPreviewForm::Describe(LayoutTypeBuilder<PhotoPreviewForm>& type) {
    type.Handler("OnClickClose", &PhotoPreviewForm::OnClickClose)
        .Handler("PlayHoverSound", &PhotoPreviewForm::PlayHoverSound);
}

void PhotoPreviewForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    rawImage = Find<RawImage>("Bg");
}

void PhotoPreviewForm::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // A level-up pop-up that is still open is closed first, even when no path was given.
    if (UIExtension::HasUIForm(UIFormId::FavorLevelUpForm)) UIExtension::CloseUIForm(UIFormId::FavorLevelUpForm);
    const auto* path = As<std::string>(userData);
    if (!path || path->empty()) return;
    const SpritePtr portrait = Resources::Get().LoadSprite(*path);
    // A path that yields no sprite clears the texture instead of leaving an earlier portrait up.
    rawImage->SetTexture(portrait ? portrait->GetTexture() : nullptr);
}

void PhotoPreviewForm::OnUpdate(float, float) {
    if (UIExtension::IsTopOfUI(*this) && Input::Get().TakeKey(Key::Escape)) OnClickClose();
}

void PhotoPreviewForm::OnClickClose() {
    // Who watches every closing tells this one by its id.
    GameManager::UI().CloseUIForm(*this, static_cast<int>(UIFormId::PhotoPreviewForm));
    GameManager::Event().Fire<PhotoPreviewFormCloseArgs>(*this);
}

}  // namespace reelpath
