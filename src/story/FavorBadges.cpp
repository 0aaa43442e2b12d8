/*
 * Fills the badge slots in display order and gives each badge its click handler. Whether a
 * character is met is worked out while drawing and stored in the handler, so a character met later
 * keeps the grey badge and the toast until Draw runs again.
 */
#include "story/FavorBadges.h"

#include <fmt/format.h>

#include "core/AtlasTools.h"
#include "core/form/UGuiForm.h"
#include "core/form/UIExtension.h"
#include "core/text/LocalizationExtension.h"
#include "core/toast/ToastManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "net/Characters.h"
#include "net/PlayerDataModel.h"

namespace reelpath {
namespace {

constexpr int kMemoryBookPage = 2;

// An unlock of 0 or less sets no condition; any other value is the id of the story that must have
// been passed.
bool IsMet(const PlayerDataModel& model, const DRCharacter& character) {
    return character.unlock <= 0 || model.IsStoryPassed(character.unlock);
}

}  // namespace

void FavorBadges::Draw(UGuiForm& form, const PlayerDataModel& model, std::span<const Slot> slots, int lockedWord) {
    const std::vector<const DRCharacter*> characters = CharactersInDisplayOrder();
    // Seven characters and four slots give four badges; seven characters and six slots give five.
    const size_t count = std::min({characters.size(), slots.size(), size_t{kShown}});
    for (size_t k = 0; k < count; ++k) {
        const DRCharacter& character = *characters[k];
        SceneObject& picture = *slots[k].picture;
        SceneObject& text = *slots[k].text;
        picture.Show();
        text.Show();
        text.Find<Label>("Progress").SetText(FavorProgressText(model, character.Id));
        text.Find<Label>("ProgressBg/Level").SetText(fmt::to_string(model.GetCharacterFavorLv(character.Id)));

        const bool met = IsMet(model, character);
        SceneObject& image = picture.Find("Image");
        const std::string sprite =
            met ? fmt::format("Chapter/{}", character.icon) : fmt::format("Chapter/{}_gray", character.icon);
        // When the sprite is not found, the image keeps the picture it had.
        if (SpritePtr found = AtlasTools::Instance().GetSprite(sprite)) image.Require<Image>().SetSprite(found);
        // The id and the met flag are copied into the handler, but the form is held by reference
        // and so must outlive the button's use of it.
        image.Require<Button>().onClick.Set([&form, id = character.Id, met, lockedWord] {
            form.PlayUISound(UISound::Click);
            if (met) {
                UIExtension::OpenUIForm(UIFormId::MemoryForm, UserDataArray{kMemoryBookPage, id});
            } else {
                ToastManager::Instance().ShowToast(LocalizationExtension::LoadLanguage(lockedWord));
            }
        });
    }
}

}  // namespace reelpath
