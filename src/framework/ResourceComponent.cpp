/*
 * Loads pass through one queue that limits how many run at once. Queue stores a start function,
 * StartWaiting runs it when a slot is free, and the result comes back through Finish, which frees
 * the slot and starts the next load. Every started load must therefore reach Finish exactly once,
 * also when it fails.
 */
#include "framework/ResourceComponent.h"

#include "engine/system/Application.h"
#include "engine/system/Background.h"
#include "engine/ui/Layout.h"
#include "framework/FindService.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"

namespace reelpath {
namespace {

constexpr int kMostAtOnce = 8;
constexpr float kLongestKeptSound = 4;  // seconds

}  // namespace

Path ResourceComponent::PathOf(std::string_view asset) {
    if (const auto path = PathInside(Application::Get().GameFolder(), asset)) return *path;
    throw Error("\"{}\" is not a name inside the game folder", asset);
}

void ResourceComponent::InitResources() {
    // The assets are plain files, so there is no index to read.
    Ref(TryFindService<EventComponent>(*this))->Fire<ResourceInitCompleteEventArgs>(*this);
}

void ResourceComponent::LoadText(const std::string& asset, std::function<void(const std::string&)> success,
                                 Failure failure) {
    Queue(0, [=, self = Ref(*this)] {
        Background::Get().Run([=] { return ReadFile(PathOf(asset)); },
                              [=](const auto& text) {
                                  // The result is taken inside the success function, so that an
                                  // error from reading the file reaches `failure`.
                                  Finish(
                                      self, [&] { success(text.get()); }, failure);
                              });
    });
}

void ResourceComponent::LoadLayout(const std::string& asset, std::function<void(std::unique_ptr<SceneObject>)> success,
                                   Failure failure) {
    LoadText(
        asset, [=](const std::string& xml) { success(Layout::Build(xml, asset)); }, std::move(failure));
}

void ResourceComponent::LoadAudio(const std::string& asset, int priority, std::function<void(AudioClipPtr)> success,
                                  Failure failure) {
    const auto deliver = [=, self = Ref(*this)](AudioClipPtr clip, const std::string& error) {
        const auto handOver = [&] {
            if (!clip) throw Error("{}", error);
            // A sound of exactly 4 seconds is still kept; a longer one is loaded anew each time.
            if (clip->Length() <= kLongestKeptSound) self->keptSounds_[asset] = clip;
            success(clip);
        };
        Finish(self, handOver, failure);
    };
    Queue(priority, [=, this] {
        try {
            // Looked up when the load starts, not when it is queued, so it can find a clip that an
            // earlier request has just stored.
            const auto kept = keptSounds_.find(asset);
            if (kept == keptSounds_.end()) return AudioClip::Load(PathOf(asset), deliver);
            // Posted rather than called directly, because Finish lowers loading_, which
            // StartWaiting raises only after this function returns.
            Background::Get().Post([=, clip = kept->second] { deliver(clip, {}); });
        } catch (const Error& refusal) {
            Background::Get().Post([=] { deliver(nullptr, refusal.what()); });
        }
    });
}

void ResourceComponent::Queue(int priority, std::function<void()> start) {
    waiting_.emplace(priority, std::move(start));
    StartWaiting();
}

void ResourceComponent::StartWaiting() {
    // The map is sorted from high to low, and equal priorities keep their order: 0, 5, 5 start as
    // first 5, second 5, 0. The entry leaves the map before it runs.
    for (; loading_ < kMostAtOnce && !waiting_.empty(); ++loading_) waiting_.extract(waiting_.begin()).mapped()();
}

void ResourceComponent::Finish(const Ref<ResourceComponent>& self, const std::function<void()>& success,
                               const Failure& failure) {
    if (!self) return;
    // The slot is passed on before the callbacks run, so what they throw can't hold up the queue.
    --self->loading_;
    self->StartWaiting();
    try {
        success();
    } catch (const std::exception& cause) {
        failure(cause.what());
    }
}

}  // namespace reelpath
