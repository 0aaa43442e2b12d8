// The real game, driven. Its launch, login and menu screens are bare forms here, so that a test decides when each is
// done.
#pragma once

#include <functional>
#include <optional>

#include "app/Game.h"
#include "core/GameManager.h"
#include "core/form/UIExtension.h"
#include "engine/scene/Scene.h"
#include "net/PlayerDataModel.h"
#include "playtest/Driver.h"
#include "playtest/Widgets.h"
#include "support/Checks.h"
#include "support/GameFolder.h"
#include "support/LocalServer.h"
#include "support/LogWatch.h"
#include "support/TestServer.h"

namespace reelpath {

// A form that writes down the framework's calls, as "Name.open ".
class BareForm : public UGuiForm {
public:
    static inline std::string calls;

    UserData data;
    int updates = 0;
    bool closesOnEscape = false;

private:
    void Note(std::string_view call) const { calls += fmt::format("{}.{} ", Object().Name(), call); }

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData&) override { Note("close"); }
    void OnPause() override { Note("pause"); }
    void OnResume() override;
    void OnCover() override { Note("cover"); }
    void OnReveal() override { Note("reveal"); }
    void OnUpdate(float, float) override;
};

// For tests that change the game or data folder before they start the game.
class UnstartedGameTest : public testing::Test {
protected:
    UnstartedGameTest();
    ~UnstartedGameTest() override;

    // Puts a BareForm with that content in the place of the game's form of that name.
    void UseBareForm(const std::string& name, const std::string& content = "", const std::string& attributes = "");
    void UseRealForm(const std::string& name);
    void WriteTable(const std::string& name, std::string_view lines) const;

    // Starts the program anew, and runs no frame.
    void Boot();
    // The same, up to the launch screen.
    void Start();
    // From there through the login screen into ProcedureMain, with the token "secret-token".
    void SignIn(const std::string& userId = "7");
    // Until every request has been answered.
    void Settle();

    // Before the start: the real local server in the place of the scripted one, started as run.sh starts it, with the
    // game folder's tables and with its saves, key and certificate in the data folder.
    void UseLocalServer();
    // The one-click sign-in's player, signed with that server's key, as run.sh writes it.
    void MakePlatformIdentity() const;

    // A UI sound that cannot be loaded names itself in the log, so the log tells how often it was played.
    void BreakClickSound() const;
    // The clicks heard since the last asking, once the requests that they sent are answered.
    int Clicks();
    // The "role_voice_switch" reports that the server has received.
    size_t VoiceReports() const;

    // A success with that data.
    static ServerReply Data(std::string_view json);
    static ServerReply Code(int code);
    static PlayerDataModel& Model() { return PlayerDataModel::Instance(); }

    static BareForm& Bare(std::string_view name) { return Widgets::FindForm(name).Require<BareForm>(); }
    static void SetLanguage(Language language);
    // Before the start: the game opens in that language, past the questions of a first start.
    void SaveLanguage(Language language) const;

    // The screen sizes that every form must suit; the first is the default.
    static constexpr PixelSize kScreenSizes[] = {{1280, 720}, {1920, 1080}, {2436, 1125}, {1024, 768}};
    // At each of them every visible label of the form fits its box, and the screenshot "LOOK-WxH" is kept for a person
    // to look at. `pose` puts the screen in the look wanted after each change of size. Ends at the first size.
    void ExpectLabelsFit(std::string_view form, std::string_view look, const std::function<void()>& pose = {});

    LogWatch log;
    // Answers every call with the data {} unless it is told otherwise.
    TestServer server;
    GameFolder gameFolder;
    TemporaryFolder dataFolder;
    std::optional<LocalServer> localServer;
    // The clips that the local server streams; a test may point it at a folder with clips of its own.
    Path videosFolder = Path(REELPATH_GAME_DIR) / "../videos";
    Options options;
    std::optional<Game> program;
    std::optional<Driver> game;

private:
    std::vector<std::string> bareForms_;
};

class GameTest : public UnstartedGameTest {
protected:
    void SetUp() override { Start(); }
};

}  // namespace reelpath
