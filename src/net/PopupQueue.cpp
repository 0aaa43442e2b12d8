#include "net/PopupQueue.h"

#include "core/form/UIExtension.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

PlayBanners* FindBanners() {
    return dynamic_cast<PlayBanners*>(UIExtension::GetUIForm(UIFormId::PlayForm));
}

struct Show {
    void operator()(const AchievementReach& entry) const {
        // A pop-up also closes when the program ends.
        if (WebReqMgr* client = WebReqMgr::Instance()) client->PushAchievementTips(entry);
    }
    void operator()(const FavorLevelUp& entry) const {
        UIExtension::OpenUIForm(UIFormId::FavorLevelUpForm, entry.reward);
    }
    void operator()(const FavorValueChange& entry) const {
        if (banners && entry.characterId >= 1 && entry.change != 0) banners->UpdateFavorInfo(entry);
    }
    void operator()(const ComValueChange& entry) const {
        if (banners) banners->SetCombinationInfo(entry);
    }
    void operator()(const MixComValueChange& entry) const {
        if (banners) banners->SetMixCombinationInfo(entry);
    }

    PlayBanners* banners;
};

}  // namespace

std::optional<PopupQueue::Entry> PopupQueue::UIDequeue() {
    if (entries_.empty()) return std::nullopt;
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    return entry;
}

void PopupQueue::CheckUIQueue() {
    if (const std::optional<Entry> entry = UIDequeue()) std::visit(Show{FindBanners()}, *entry);
}

bool PopupQueue::IsExistFavorOrCombination() {
    const PlayBanners* banners = FindBanners();
    return banners && banners->IsExistFavorOrCombination();
}

}  // namespace reelpath
