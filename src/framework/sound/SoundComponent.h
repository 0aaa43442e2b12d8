// Plays sound assets in the groups below its object. A sound is known by a serial id, also while it still loads.
#pragma once

#include <map>
#include <string>

#include "framework/ResourceComponent.h"
#include "framework/sound/SoundGroup.h"

namespace reelpath {

class SoundComponent : public Component {
public:
    // Null when there is none.
    SoundGroup* GetSoundGroup(std::string_view name) const;

    // A sound that cannot be loaded is logged.
    int PlaySound(const std::string& asset, std::string_view groupName, int loadPriority,
                  const PlaySoundParams& params);

    // Nothing happens for a sound that has ended.
    void StopSound(int serialId, float fadeOutSeconds = 0);
    void PauseSound(int serialId) { SetPaused(serialId, true); }
    void ResumeSound(int serialId) { SetPaused(serialId, false); }

private:
    void Awake() override;
    void SetPaused(int serialId, bool paused);
    AudioSource* SourceOf(int serialId) const;

    // Counts on through a restart: callers keep their ids, and an old one must never name a new sound.
    static inline int lastSerialId_ = 0;

    Ref<ResourceComponent> resources_;
    // The sounds that still load, and whether each is to start paused.
    std::map<int, bool> loading_;
};

}  // namespace reelpath
