// Loads assets, named by their path in the game folder, without holding up a frame. A few load at a time, those of
// higher priority first. Callbacks come in a later frame, and not at all once the framework has shut down.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/SceneObject.h"

namespace reelpath {

class ResourceComponent : public Component {
public:
    using Failure = std::function<void(const std::string& errorMessage)>;

    // Throws an Error for a name that would leave the game folder.
    static Path PathOf(std::string_view asset);

    // Fires ResourceInitCompleteEventArgs.
    void InitResources();

    bool IsLoading() const { return loading_ > 0; }

    void LoadText(const std::string& asset, std::function<void(const std::string&)> success, Failure failure);
    // The objects are outside the scene.
    void LoadLayout(const std::string& asset, std::function<void(std::unique_ptr<SceneObject>)> success,
                    Failure failure);
    void LoadAudio(const std::string& asset, int priority, std::function<void(AudioClipPtr)> success, Failure failure);

private:
    void Queue(int priority, std::function<void()> start);
    void StartWaiting();
    // Ends one load by calling `success`; what that throws goes to `failure`.
    static void Finish(const Ref<ResourceComponent>& self, const std::function<void()>& success,
                       const Failure& failure);

    std::multimap<int, std::function<void()>, std::greater<>> waiting_;
    int loading_ = 0;
    // Short sounds, which are played again and again.
    std::map<std::string, AudioClipPtr> keptSounds_;
};

}  // namespace reelpath
