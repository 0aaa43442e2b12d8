// A player signed in to the local server with the sample story, at its first clip.
#pragma once

#include "core/AssetUtility.h"
#include "framework/event/EventComponent.h"
#include "framework/event/FrameworkEvents.h"
#include "net/WebReqMgr.h"
#include "support/LocalServerGame.h"

namespace reelpath {

inline constexpr char kLine[] = "PlayForm:Subtitles/SubtitlesText";

class SamplePlay : public LocalServerGame {
protected:
    SamplePlay() : SamplePlay(0) {}
    // The first clip leads straight into that drama, in this test's copy of the tables. The pop-ups are bare unless a
    // fixture makes them real again; a bare one is closed as soon as it has opened, as by a player in a hurry, since
    // the play screen waits while one covers it.
    explicit SamplePlay(int firstNextDrama) : firstNextDrama_(firstNextDrama) {
        UseBareForm("AchievementReachForm");
        UseBareForm("FavorLevelUpForm");
    }

    void SetUp() override {
        if (firstNextDrama_ > 0) LeadTheFirstClipTo(firstNextDrama_);
        StartSignedIn();
        dismissing_ = GameManager::Event().Subscribe<OpenUIFormSuccessEventArgs>([](const auto&) {
            for (const UIFormId card : {UIFormId::AchievementReachForm, UIFormId::FavorLevelUpForm}) {
                const UGuiForm* form = UIExtension::GetUIForm(card);
                if (form && form->Object().Get<BareForm>()) UIExtension::CloseUIForm(card);
            }
        });
        game->Open("PlayForm");
        if (waitsForTheFirstClip) game->WaitClip("c1_arrival");
    }

    void WaitLine(std::string_view part) {
        game->WaitUntil([&] { return game->IsShown(kLine) && game->Text(kLine).find(part) != part.npos; }, part);
    }
    void SkipToTheEnd() { game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2); }
    // The achievement and level-up cards that the end of a story queues over the screen, closed one at a time as a
    // player closes them; real only where a fixture makes them so.
    void CloseThePopUps() {
        using namespace std::chrono_literals;
        const auto cardIsUp = [] {
            return UIExtension::HasUIForm(UIFormId::AchievementReachForm) ||
                   UIExtension::HasUIForm(UIFormId::FavorLevelUpForm);
        };
        const auto cardIsLoading = [] {
            return UIExtension::IsLoadingUIForm(UIFormId::AchievementReachForm) ||
                   UIExtension::IsLoadingUIForm(UIFormId::FavorLevelUpForm);
        };
        for (int card = 0; card < 10; ++card) {
            // The next card of the queue comes up as the one before it goes; one still loading (slowly, in a build
            // with sanitizers) is waited for, as it holds the screen already.
            game->Advance(0.5s);
            if (cardIsLoading()) game->WaitUntil([&] { return !cardIsLoading(); }, "the next card to load");
            if (!cardIsUp()) return;
            game->Key("Escape");
        }
        FAIL() << "the cards do not stop coming";
    }

    // Off for a fixture whose first clip may never start.
    bool waitsForTheFirstClip = true;

private:
    void LeadTheFirstClipTo(int drama) {
        std::string dramas = ReadFile(Path(REELPATH_GAME_DIR) / AssetUtility::GetDataTableAsset("Drama"));
        const std::string first = R"("videoId": "c1_arrival", "task": 1, "passNextId": 1021)";
        ASSERT_NE(dramas.find(first), std::string::npos);
        dramas.replace(dramas.find(first), first.size(),
                       fmt::format(R"("videoId": "c1_arrival", "task": 1, "passNextId": {})", drama));
        WriteTable("Drama", dramas);
    }

    int firstNextDrama_ = 0;
    Subscription dismissing_;
};

}  // namespace reelpath
