// Finds subtitle files in the current language, and loads them into the shared player.
#pragma once

#include <functional>
#include <string>

#include "core/MonoSingleton.h"

namespace reelpath {

class SubtitlesMgr : public MonoSingleton<SubtitlesMgr> {
public:
    static constexpr std::string_view kTypeName = "SubtitlesMgr";

    // `cb` is called once, in a later frame.
    void IsExitSubtitles(const std::string& assetName, std::function<void(bool)> cb);
    void SetSubtitles(const std::string& subtitles);
};

}  // namespace reelpath
