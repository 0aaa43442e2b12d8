// A player signed in to the local server with the sample story, at its first clip.
#pragma once

#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"

namespace reelpath {

inline constexpr char kLine[] = "PlayForm:Subtitles/SubtitlesText";

class SamplePlay : public UnstartedGameTest {
protected:
    void SetUp() override {
        options.server = localServer.Url();
        options.engine.http.caFile = localServer.CertificateFile();
        UseBareForm("AchievementReachForm");
        UseBareForm("FavorLevelUpForm");
        Start();
        WebReqMgr& client = *WebReqMgr::Instance();
        client.ReqRegister({.username = "ann", .password = "Lantern-30"}, {});
        Settle();
        client.ReqLogin({.type = "PASSWORD", .userPassword = {{"ann", "Lantern-30"}}, .baseParams = {AppType::Pc}},
                        [](int, const std::string& data) {
                            const UserLoginData user = UserLoginData::Read(data);
                            Model().SignIn(user.token, user.userId);
                        });
        Settle();
        client.GetUserData([&] { client.GetUnlockChapter({}, {}); });
        Settle();
        game->Open("PlayForm");
        game->WaitClip("c1_arrival");
    }

    void WaitLine(std::string_view part) {
        game->WaitUntil([&] { return game->IsShown(kLine) && game->Text(kLine).find(part) != part.npos; }, part);
    }
    void SkipToTheEnd() { game->SharedPlayer().Seek(game->SharedPlayer().Duration() - 0.2); }

    TemporaryFolder serverData;
    LocalServer localServer{gameFolder.Get(), serverData.Get()};
};

}  // namespace reelpath
