// Writes a player's subtitles into a label.
#pragma once

#include "engine/ui/Label.h"
#include "engine/video/VideoPlayer.h"

namespace reelpath {

class SubtitleDisplay : public Component {
public:
    Ref<VideoPlayer> player;
    Ref<Label> label;

private:
    // Only a change is written, so that a screen which clears the label finds it still clear.
    void Update() override {
        std::string text = player ? player->SubtitleText() : "";
        if (label && text != written_) label->SetText(*(written_ = std::move(text)));
    }
    void OnEnable() override { written_.reset(); }

    std::optional<std::string> written_;
};

}  // namespace reelpath
