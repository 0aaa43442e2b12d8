// The current language, which starts as the device's, and dictionaries of texts by key.
#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "framework/Language.h"

namespace reelpath {

class LocalizationComponent : public Component {
public:
    Language GetLanguage() const { return language_; }
    // Also picks the regional forms of the glyphs.
    void SetLanguage(Language language);

    // Adds the <String Key="" Value=""/> elements of an XML file. Fires LoadDictionarySuccessEventArgs, or logs the
    // failure.
    void LoadDictionary(const std::string& name, const std::string& asset);
    // Empty for an unknown key.
    std::string GetString(const std::string& key) const;

private:
    void Awake() override;

    Language language_ = Language::Other;
    std::map<std::string, std::string> dictionary_;
};

}  // namespace reelpath
