/*
 * Holds the language and one dictionary of texts. The language is set from the device's locale in
 * Awake, and each change is passed on to the font library and marks the layout. Changing the
 * language doesn't touch the dictionary, so texts in another language have to be loaded
 * separately.
 */
#include "framework/LocalizationComponent.h"

#include "engine/system/DeviceInfo.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/LayoutTemplates.h"
#include "framework/FindService.h"
#include "framework/ResourceComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"

namespace reelpath {

void LocalizationComponent::Awake() {
    SetLanguage(LanguageOfLocale(DeviceInfo::Read().locale));
}

void LocalizationComponent::SetLanguage(Language language) {
    language_ = language;
    FontLibrary::Get().SetLanguage(LanguageTag(language));
    Changes::MarkLayout();
}

void LocalizationComponent::LoadDictionary(const std::string& name, const std::string& asset) {
    const auto parse = [=, this](const std::string& xml) {
        const pugi::xml_document document = ParseXml(xml);
        for (const pugi::xpath_node& entry : document.select_nodes("//String")) {
            // A key that is already there takes the new value, so a dictionary loaded later
            // overrides an earlier one. A missing attribute reads as an empty text.
            dictionary_[entry.node().attribute("Key").value()] = entry.node().attribute("Value").value();
        }
        Ref(TryFindService<EventComponent>(*this))->Fire<LoadDictionarySuccessEventArgs>(*this, name);
    };
    Ref(TryFindService<ResourceComponent>(*this))->LoadText(asset, parse, [=](const std::string& cause) {
        Log::Error("Cannot load the dictionary {}: {}", asset, cause);
    });
}

std::string LocalizationComponent::GetString(const std::string& key) const {
    const auto found = dictionary_.find(key);
    return found == dictionary_.end() ? "" : found->second;
}

}  // namespace reelpath
