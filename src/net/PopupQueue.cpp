#include "net/PopupQueue.h"

#include "core/form/UIExtension.h"
#include "net/WebReqMgr.h"

namespace reelpath {
namespace {

PlayBanners* FindBanners() {
    return dynamic_cast<PlayBanners*>(UIExtension::GetUIForm(UIFormId::PlayForm));
}

// Whether the entry came up.
struct Show {
    bool operator()(const AchievementReach& entry) const {
        // A pop-up also closes when the program ends.
        if (WebReqMgr* client = WebReqMgr::Instance()) client->PushAchievementTips(entry);
        return true;
    }
    bool operator()(const FavorLevelUp& entry) const {
        // The pop-up opens only once: a level-up that comes while another shows, or is still to open, waits at the
        // front until that one closes and asks again.
        if (!UIExtension::OpenUIForm(UIFormId::FavorLevelUpForm, entry.reward) &&
            PopupQueue::IsPopupTaken(UIFormId::FavorLevelUpForm)) {
            entries.push_front(entry);
        }
        return true;
    }
    bool operator()(const FavorValueChange& entry) const {
        return banners && entry.characterId >= 1 && entry.change != 0 && banners->UpdateFavorInfo(entry);
    }
    bool operator()(const ComValueChange& entry) const { return banners && banners->SetCombinationInfo(entry); }
    bool operator()(const MixComValueChange& entry) const { return banners && banners->SetMixCombinationInfo(entry); }

    PlayBanners* banners;
    std::deque<PopupQueue::Entry>& entries;
};

}  // namespace

std::optional<PopupQueue::Entry> PopupQueue::UIDequeue() {
    if (entries_.empty()) return std::nullopt;
    Entry entry = std::move(entries_.front());
    entries_.pop_front();
    return entry;
}

void PopupQueue::CheckUIQueue() {
    while (const std::optional<Entry> entry = UIDequeue()) {
        if (std::visit(Show{FindBanners(), entries_}, *entry)) return;
    }
}

bool PopupQueue::IsExistFavorOrCombination() {
    const PlayBanners* banners = FindBanners();
    return banners && banners->IsExistFavorOrCombination();
}

bool PopupQueue::IsPopupTaken(UIFormId popup) {
    return UIExtension::HasUIForm(popup) || UIExtension::IsLoadingUIForm(popup);
}

}  // namespace reelpath
