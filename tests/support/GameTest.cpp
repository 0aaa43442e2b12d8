/*
 * Builds a game folder in which chosen forms are replaced by recording ones, points the game at a
 * scripted or a real server, and drives it frame by frame. The constructor only prepares files and
 * options; Boot makes the program and its driver from them, so what is written or set before it
 * counts for that start. Start goes on to the launch screen, and SignIn needs that state, since it
 * works through the data that the open bare forms were given.
 */
#include "support/GameTest.h"

#include <cstdlib>

#include "core/AssetUtility.h"
#include "core/procedure/ProcedureLaunch.h"
#include "core/procedure/ProcedureLogin.h"
#include "engine/input/Input.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "framework/LocalizationComponent.h"

namespace reelpath {

void BareForm::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    Note("init");
}

// SignIn casts this data back to the launch or login procedure and sets its flags, so it must
// outlive the call.
void BareForm::OnOpen(const UserData& userData) {
    data = userData;
    Note("open");
}

void BareForm::OnResume() {
    UGuiForm::OnResume();
    Note("resume");
}

void BareForm::OnUpdate(float, float) {
    ++updates;
    // The flag is tested first, so a form without it never takes the key from others.
    if (closesOnEscape && Input::Get().TakeKey(Key::Escape)) Close();
}

UnstartedGameTest::UnstartedGameTest()
    : options{Driver::Prepared({.gameFolder = gameFolder.Get(), .dataFolder = dataFolder.Get(), .window = {}})} {
    setenv("LANG", "en_US.UTF-8", true);
    unsetenv("LANGUAGE");
    UseBareForm("LaunchForm", R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
    UseBareForm("LoginForm");
    UseBareForm("MenuForm");

    // The model is one instance for the whole process, so what an earlier test left in it is wiped
    // here.
    Model() = {};
    server.Answer("", Data("{}"));
    options.server = server.Url();
    options.engine.http.caFile = server.CertificateFile();
}

// Boot hands the options to the program, so a later call would not reach a running game. Tables
// have to be written before this, since the server reads them as it starts.
void UnstartedGameTest::UseLocalServer() {
    localServer.emplace(gameFolder.Get(), dataFolder.Get(), videosFolder);
    options.server = localServer->Url();
    options.engine.http.caFile = localServer->CertificateFile();
}

void UnstartedGameTest::MakePlatformIdentity() const {
    const auto command = fmt::format("python3 -B '{}/../tools/platform_identity.py' '{}'", REELPATH_TESTS_DIR,
                                     dataFolder.Get().string());
    // A failed ASSERT leaves only this function; the caller goes on.
    ASSERT_EQ(std::system(command.c_str()), 0);
}

UnstartedGameTest::~UnstartedGameTest() {
    // The driver is built on the program's engine and so goes first. The record is emptied last,
    // because forms that close as the program ends may still write to it.
    game.reset();
    program.reset();
    BareForm::calls.clear();
}

void UnstartedGameTest::UseBareForm(const std::string& name, const std::string& content,
                                    const std::string& attributes) {
    gameFolder.Write(AssetUtility::GetUIFormAsset(name),
                     fmt::format(R"(<Form name="{}" {}>{}</Form>)", name, attributes, content));
    bareForms_.push_back(name);
    // Without a program the name only waits in the list. It stays there in either case, so that
    // each later Boot registers it anew.
    if (program) LayoutTypes::Get().Add<BareForm>(name);
}

void UnstartedGameTest::UseRealForm(const std::string& name) {
    const Path layout = AssetUtility::GetUIFormAsset(name);
    gameFolder.Write(layout, ReadFile(REELPATH_GAME_DIR / layout));
    // Erases the name however often it was added. Nothing is taken back from LayoutTypes, so the
    // change counts from the next Boot.
    std::erase(bareForms_, name);
}

void UnstartedGameTest::WriteTable(const std::string& name, std::string_view lines) const {
    gameFolder.Write(AssetUtility::GetDataTableAsset(name), lines);
}

void UnstartedGameTest::Boot() {
    // Without these resets, the inner emplace would destroy the old program while the old driver
    // was still built on its engine.
    game.reset();
    program.reset();
    game.emplace(program.emplace(options).GetEngine());
    for (const std::string& name : bareForms_) LayoutTypes::Get().Add<BareForm>(name);
}

void UnstartedGameTest::Start() {
    Boot();
    game->WaitForm("LaunchForm");
}

void UnstartedGameTest::SignIn(const std::string& userId) {
    std::any_cast<Ref<ProcedureLaunch>>(Bare("LaunchForm").data)->IsVideoComplete = true;
    game->WaitForm("LoginForm");
    // The token and user must be in the model before the success flag is set, since the login
    // procedure can move on in the very next frame.
    Model().SignIn("secret-token", userId);
    std::any_cast<Ref<ProcedureLogin>>(Bare("LoginForm").data)->IsLoginSuccess = true;
    game->Step();
}

void UnstartedGameTest::Settle() {
    game->WaitUntil([] { return HttpClient::Get().IsIdle(); }, "the server's answers");
    game->Step(2);
}

void UnstartedGameTest::BreakClickSound() const {
    gameFolder.Write("Assets/GameMain/Res/UISound/Click.mp3", "no sound");
}

int UnstartedGameTest::Clicks() {
    game->Advance(std::chrono::milliseconds(200));
    Settle();
    // Take removes the lines that it counts, so the next call starts from zero. It relies on
    // BreakClickSound having been called.
    return log.Take("UISound/Click.mp3");
}

size_t UnstartedGameTest::VoiceReports() const {
    // Reports of different events share one path, so only the body tells them apart.
    return std::ranges::count_if(server.Requests("report/manage"), [](const ServerRequest& request) {
        return request.body.find("role_voice_switch") != std::string::npos;
    });
}

ServerReply UnstartedGameTest::Data(std::string_view json) {
    // Doubled braces are fmt's way to write single ones: Data("{}") gives
    // {"code":0,"message":"","data":{}}.
    return {.body = fmt::format(R"({{"code":0,"message":"","data":{}}})", json)};
}

ServerReply UnstartedGameTest::Code(int code) {
    return {.body = fmt::format(R"({{"code":{}}})", code)};
}

void UnstartedGameTest::SetLanguage(Language language) {
    GameManager::Localization().SetLanguage(language);
}

void UnstartedGameTest::SaveLanguage(Language language) const {
    ReplaceFile(dataFolder / "preferences.json",
                fmt::format(R"({{"Setting.FirstLogin": 1, "Setting.Language": "{}"}})", LanguageName(language)));
}

void UnstartedGameTest::ExpectLabelsFit(std::string_view form, std::string_view look,
                                        const std::function<void()>& pose) {
    for (const PixelSize size : kScreenSizes) {
        Window::Get().SetWindowed(size);
        game->Step(2);
        if (pose) pose();
        // The labels are looked up anew at each size, after the pose, which may have changed the
        // form. EXPECT lets the remaining labels and sizes be checked after a failure.
        for (const Label* label : Widgets::FindForm(form).GetAllInTree<Label>()) {
            if (!Widgets::IsVisible(label->Object())) continue;
            EXPECT_FALSE(label->Overflows()) << look << " " << size.x << "x" << size.y << ": " << label->Text();
        }
        KeepScreenshot(game->Screenshot(), fmt::format("{}-{}x{}", look, size.x, size.y));
    }
    Window::Get().SetWindowed(kScreenSizes[0]);
    game->Step(2);
}

}  // namespace reelpath
