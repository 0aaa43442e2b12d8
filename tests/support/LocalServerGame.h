// The game against the real local server, which serves the game folder's story, signed in as a new player.
#pragma once

#include "net/AccountRecords.h"
#include "net/WebReqMgr.h"
#include "support/GameTest.h"
#include "support/Sample.h"

namespace reelpath {

class LocalServerGame : public UnstartedGameTest {
protected:
    // Starts the server (which reads the tables as it starts) and the game, and signs in.
    void StartSignedIn() {
        UseLocalServer();
        Start();
        WebReqMgr& client = *WebReqMgr::Instance();
        client.ReqRegister({.username = sample::kAccount, .password = sample::kPassword}, {});
        Settle();
        client.ReqLogin(
            {.type = "PASSWORD", .userPassword = {{sample::kAccount, sample::kPassword}}, .baseParams = {AppType::Pc}},
            [](int, const std::string& data) {
                const UserLoginData user = UserLoginData::Read(data);
                Model().SignIn(user.token, user.userId);
            });
        Settle();
        client.GetUserData([&] { client.GetUnlockChapter({}, {}); });
        Settle();
    }
};

}  // namespace reelpath
