// A new player on the local server with the sample story, driven through the real launch, login and menu screens by
// real input only. The helpers read the screens and the player's state to decide what to press; whatever moves the
// game on is a click, a key, a drag or typing.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "core/DataTableExtension.h"
#include "engine/system/Window.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "play/PlayForm.h"
#include "support/GameTest.h"
#include "support/LocalServer.h"
#include "support/Sample.h"

namespace reelpath {

class WholeGame : public UnstartedGameTest {
protected:
    // Which option each drama takes, and whether the timed prompts are hit; a drama not named takes its first option.
    struct Plan {
        std::map<int, int> options = {};
        bool hits = true;
        // Clicked first, while still locked: its hint is shown and closed.
        std::map<int, int> lockedFirst = {};
    };

    static constexpr PixelSize kScreen{1280, 720};

    WholeGame() {
        // The saved password goes to a keyring in a file, as no desktop's keyring runs here. libsecret keeps the first
        // that it opens for the whole process, so the file outlives the test.
        static const TemporaryFolder keyring;
        setenv("SECRET_BACKEND", "file", 1);
        setenv("SECRET_FILE_TEST_PATH", (keyring / "test.keyring").c_str(), 1);
        setenv("SECRET_FILE_TEST_PASSWORD", "for tests", 1);
        log.FailOnWarnings();
        for (const char* form : {"LaunchForm", "LoginForm", "MenuForm"}) UseRealForm(form);
        options.engine.window.size = kScreen;
        UseLocalServer();
    }
    ~WholeGame() override {
        // Before the log stops listening.
        game.reset();
        program.reset();
        localServer.reset();
        for (const char* name : {"SECRET_BACKEND", "SECRET_FILE_TEST_PATH", "SECRET_FILE_TEST_PASSWORD"})
            unsetenv(name);
    }

    static bool IsOpen(std::string_view form) { return Widgets::TryFindForm(form) != nullptr; }
    bool Shown(std::string_view widget) const { return game->IsShown(widget); }

    // Every wait goes through here, so that each form that opens is seen, however briefly.
    void Until(const std::function<bool()>& isTrue, std::string_view what, Driver::Duration patience = 30s) {
        try {
            game->WaitUntil(
                [&] {
                    NoteForms();
                    return isTrue();
                },
                what, patience);
        } catch (const Error&) {
            // What the screen showed when the game got stuck.
            Picture("stuck");
            ADD_FAILURE() << "open: " << testing::PrintToString(game->Forms());
            throw;
        }
    }
    // Past the cards that may have come over the screen.
    void Press(std::string_view widget) {
        ClosePopUps();
        Click(widget);
    }
    void Click(std::string_view widget) {
        NoteForms();
        game->Click(widget);
        NoteForms();
    }
    void Key(std::string_view key) {
        NoteForms();
        game->Key(key);
        NoteForms();
    }
    void Pass(Driver::Duration time) {
        for (Driver::Duration passed{0}; passed < time; passed += Driver::kStep) {
            game->Step();
            NoteForms();
        }
    }
    void WaitShown(std::string_view widget, Driver::Duration patience = 30s) {
        Until([&] { return Shown(widget); }, widget, patience);
    }
    void WaitOpen(std::string_view form, Driver::Duration patience = 30s) {
        Until([&] { return IsOpen(form); }, form, patience);
    }
    void WaitClosed(std::string_view form, Driver::Duration patience = 30s) {
        Until([&] { return !IsOpen(form); }, fmt::format("{} to close", form), patience);
    }
    void NoteForms() {
        for (std::string& name : game->Forms()) seen.insert(std::move(name));
    }
    void Picture(std::string_view name) { KeepScreenshot(game->Screenshot(), fmt::format("whole-{}", name)); }

    // ---- Front end ----

    void SkipTheIntro() {
        WaitOpen("LaunchForm");
        WaitShown(kSkipIntro, 10s);
        Press(kSkipIntro);
        WaitOpen("LoginForm");
        WaitShown(kSignIn);
    }
    void TypeInto(std::string_view field, std::string_view text) {
        NoteForms();
        game->Type(fmt::format("LoginForm:{}", field), text);
    }
    void SignIn() {
        TypeInto("Login/InputAccount", sample::kAccount);
        TypeInto("Login/InputPassword", sample::kPassword);
        Press(kSignIn);
        WaitOpen("MenuForm");
        WaitShown(kMenuStart);
    }

    // ---- Play ----

    static PlayForm* Play() {
        SceneObject* form = Widgets::TryFindForm("PlayForm");
        return form ? &form->Require<PlayForm>() : nullptr;
    }
    static const DRDrama* Current() { return Play() ? Play()->Drama() : nullptr; }
    bool ClipStarted(const DRDrama& drama) const {
        const VideoPlayer* player = GameManager::MediaPlayer().GetMediaPlayer();
        return player && player->HasStarted() && VideoUtility::ClipName(player->Location()) == drama.videoId;
    }
    static bool AtAnEnd() { return IsOpen("ChapterEndForm") || IsOpen("EndingForm"); }

    // Plays on from the clip on screen until the end of a chapter or an ending, or until the story `until` begins.
    void PlayOn(const Plan& plan, int until = 0) {
        constexpr int kLongestRun = 60;
        for (int dramas = 0; dramas < kLongestRun; ++dramas) {
            Until([&] { return AtAnEnd() || (Current() && ClipStarted(*Current())); }, "the next clip", 40s);
            if (AtAnEnd()) return;
            const DRDrama& drama = *Current();
            if (drama.storyId == until) return;
            PlayDrama(drama, plan);
            Until([&] { return AtAnEnd() || Current() != &drama; }, fmt::format("the end of drama {}", drama.Id), 40s);
        }
        throw Error("the story does not come to an end");
    }

    void PlayDrama(const DRDrama& drama, const Plan& plan) {
        const bool passed = Model().IsStoryPassed(drama.storyId);
        switch (drama.task) {
            case TaskEnum::PurePlayback: ToTheEnd(passed); break;
            case TaskEnum::DirectOpt:
            case TaskEnum::EmptySceneOpt:
                ToTheEnd(passed);
                Choose(drama, plan);
                break;
            case TaskEnum::QTE: Prompts(drama, passed, plan.hits); break;
            case TaskEnum::CollectClues:
                ToTheEnd(passed);
                HuntClues(drama);
                break;
            case TaskEnum::SingleChat:
            case TaskEnum::MultiChat:
            case TaskEnum::SpecialChat:
                if (passed) SkipForward();
                Chat();
                // A chat over the paused clip gives the clip back to play to its end.
                if (Current() == &drama && game->SharedPlayer().IsPlaying() && ClipStarted(drama)) ToTheEnd(passed);
                break;
        }
    }

    // A story passed before may be skipped with the player's own key. The first time through, the forward controls
    // are off; the clips run 8 to 10 seconds each and stream at no more than real time, so that the eighty-odd first
    // showings of a whole playthrough would take a quarter of an hour by themselves. So the shared player is sent to
    // just before the end, past every trigger of the clip, which fire in any later second. Timed prompts, chats and
    // the clues' own clips are left to play, as they need the clip's time to pass.
    void ToTheEnd(bool passed) {
        ClosePopUps();
        if (passed) return SkipForward();
        VideoPlayer& player = game->SharedPlayer();
        constexpr double kBeforeTheEnd = 0.3;
        if (player.Time() < player.Duration() - kBeforeTheEnd) player.Seek(player.Duration() - kBeforeTheEnd);
    }

    // The D key, again after the controls' cool-down if a press came too soon after the one before.
    void SkipForward() {
        VideoPlayer& player = game->SharedPlayer();
        const std::string clip = player.Location();
        constexpr double kMoreThanTwoFrames = 0.1;
        for (int tries = 0; tries < 5; ++tries) {
            const double before = player.Time();
            Key("D");
            game->Step(2);
            if (player.Location() != clip || player.Time() > before + kMoreThanTwoFrames || !player.IsPlaying()) return;
            Pass(0.3s);
        }
        throw Error("D does not skip {}", clip);
    }

    void Choose(const DRDrama& drama, const Plan& plan) {
        const auto option = [](int number) { return fmt::format("PlayForm:**/btn_opt{}", number); };
        if (const auto locked = plan.lockedFirst.find(drama.Id); locked != plan.lockedFirst.end()) {
            WaitShown(option(locked->second));
            Press(option(locked->second));
            WaitOpen("OptUnlockTipsForm");
            Pass(0.5s);
            Picture(fmt::format("locked-option-{}", drama.Id));
            Key("Escape");
            WaitClosed("OptUnlockTipsForm");
        }
        const auto chosen = plan.options.find(drama.Id);
        const std::string button = option(chosen == plan.options.end() ? 1 : chosen->second);
        WaitShown(button);
        Press(button);
    }

    void Prompts(const DRDrama& drama, bool passed, bool hit) {
        for (const int id : drama.SpecialId) {
            const std::string ring = fmt::format("PlayForm:Prompts/{}/CircleIn", id);
            constexpr double kWorthSkipping = 0.5;
            if (passed && FindRow<DRQte>(id)->time > game->SharedPlayer().Time() + kWorthSkipping) SkipForward();
            // The clip waits for the cards that come over it.
            for (int cards = 0; cards < 10 && !Shown(ring); ++cards) {
                ClosePopUps();
                Until([&] { return Shown(ring) || IsOpen("AchievementReachForm") || IsOpen("FavorLevelUpForm"); }, ring,
                      15s);
            }
            if (!hit) {
                Until([&] { return !Shown(ring); }, "the prompt to pass", 5s);
                continue;
            }
            Press(ring);
        }
        if (passed) SkipForward();
    }

    void HuntClues(const DRDrama& drama) {
        constexpr char kEnd[] = "PlayForm:Clues/btn_clue_end";
        constexpr char kClose[] = "PlayForm:CollectUI/Root/BtnClose";
        for (const int id : drama.SpecialId) {
            const std::string item = fmt::format("PlayForm:Clues/Items/{}", id);
            Until([&] { return Shown(item) || Shown(kEnd); }, item);
            if (Shown(kEnd)) break;
            Press(item);
            const DRClue& clue = *FindRow<DRClue>(id);
            // A clue's own clip runs a few seconds, and the forward controls wait for its end.
            if (clue.type == kVideoClue) {
                game->WaitClip(clue.videoId);
                NoteForms();
                game->WaitClip(drama.taskVideoId);
            } else {
                WaitShown(kClose, 10s);
                Pass(0.5s);
                Press(kClose);
                Pass(1.2s);
            }
        }
        WaitShown(kEnd);
        Press(kEnd);
    }

    // Answers each chat with its first reply, talks to every partner with news, and ends the chat.
    void Chat() {
        constexpr char kEnd[] = "ChatForm:UI/BtnEnd";
        WaitOpen("ChatForm", 20s);
        int bubbles = -1;
        int quietFrames = 0;
        constexpr int kQuiet = 180;
        for (int turn = 0; turn < 3000 && IsOpen("ChatForm"); ++turn) {
            if (Shown(kEnd)) {
                Pass(0.5s);
                Press(kEnd);
                break;
            }
            ClosePopUps();
            const std::string panel = ShownChatPanel();
            if (panel.empty()) continue;
            const std::string base = fmt::format("ChatForm:UI/{}", panel);
            // The special chat ends once its video has been watched a while.
            if (Shown(base + "/SpecialChat/BtnPlay")) {
                Press(base + "/SpecialChat/BtnPlay");
                WaitShown("ChatForm:UI/FullVideo/BtnClose");
                Pass(2s);
                Picture("special-chat-video");
                Press("ChatForm:UI/FullVideo/BtnClose");
                continue;
            }
            if (Shown(base + "/ChatPlayer")) {
                if (const auto partner = PartnerWithNews(base)) Press(*partner);
                continue;
            }
            if (const auto reply = FirstShownChild(base + "/Chat/Input")) {
                Press(*reply);
                continue;
            }
            const int now = ShownChildren(base + "/Chat/Scroll View/Viewport/Content");
            quietFrames = now == std::exchange(bubbles, now) ? quietFrames + 1 : 0;
            if (quietFrames > kQuiet && Shown(base + "/Chat/btn_return") && HasNews(base)) {
                Press(base + "/Chat/btn_return");
                quietFrames = 0;
            }
        }
        WaitClosed("ChatForm");
    }

    static std::string ShownChatPanel() {
        for (const char* panel : {"CenterChat", "LeftChat", "RightChat"}) {
            if (const SceneObject* object = Widgets::TryFind(fmt::format("ChatForm:UI/{}", panel));
                object && Widgets::IsVisible(*object)) {
                return panel;
            }
        }
        return "";
    }
    static std::vector<SceneObject*> Partners(const std::string& base) {
        return Widgets::Find(base + "/ChatPlayer/Scroll View/Viewport/Content").Children();
    }
    static bool HasNews(const std::string& base) {
        return std::ranges::any_of(Partners(base), [](const SceneObject* item) {
            return item->IsActive() && item->Find("RedDot").IsActive();
        });
    }
    static std::optional<std::string> PartnerWithNews(const std::string& base) {
        for (const SceneObject* item : Partners(base)) {
            if (item->IsActive() && item->Find("RedDot").IsActive()) {
                return fmt::format("{}/ChatPlayer/Scroll View/Viewport/Content/{}", base, item->Name());
            }
        }
        return std::nullopt;
    }
    static std::optional<std::string> FirstShownChild(const std::string& parent) {
        for (const SceneObject* child : Widgets::Find(parent).Children()) {
            if (Widgets::IsVisible(*child)) return fmt::format("{}/{}", parent, child->Name());
        }
        return std::nullopt;
    }
    static int ShownChildren(const std::string& parent) {
        return static_cast<int>(std::ranges::count_if(Widgets::Find(parent).Children(), &SceneObject::IsActive));
    }

    // The achievement and favor cards that come over the screens, closed as a player closes them. The first portrait
    // that a card offers is looked at.
    void ClosePopUps() {
        for (int card = 0; card < 20; ++card) {
            game->Step();
            NoteForms();
            const bool favor = IsOpen("FavorLevelUpForm");
            if (!favor && !IsOpen("AchievementReachForm")) return;
            if (favor && !previewed && Shown("FavorLevelUpForm:**/BtnPreview")) {
                previewed = true;
                Picture("favor-level-up");
                Click("FavorLevelUpForm:**/BtnPreview");
                WaitOpen("PhotoPreviewForm");
                Pass(0.5s);
                Picture("portrait");
                // The cards that come meanwhile lie over the portrait, and take the key first.
                ClosePopUps();
                Key("Escape");
                WaitClosed("PhotoPreviewForm");
                continue;
            }
            // A card may have gone by itself meanwhile, and the key would be the screen's below.
            if (IsOpen("FavorLevelUpForm") || IsOpen("AchievementReachForm")) Key("Escape");
            Pass(0.3s);
        }
        throw Error("the cards do not stop coming");
    }

    // ---- Story screens ----

    // Escape leaves the clip for its chapter's map.
    void ToTheMap() {
        ClosePopUps();
        Key("Escape");
        OnTheMap();
    }
    void OnTheMap() {
        WaitOpen("StorylineForm");
        Settle();
        game->Step(2);
    }
    void NextChapter() {
        WaitShown("ChapterEndForm:Btn_Next", 10s);
        Press("ChapterEndForm:Btn_Next");
        // The play screen closes this one as it opens.
        WaitClosed("ChapterEndForm");
    }

    // Drags the scroll view until the widget lies on screen, then clicks it.
    void Reach(const std::string& widget, const std::string& scrollView) {
        constexpr float kLongestDrag = 400;
        constexpr int kMostDrags = 12;
        for (int drags = 0; drags < kMostDrags; ++drags) {
            ClosePopUps();
            const SceneObject& object = Widgets::Find(widget);
            if (!Widgets::IsVisible(object)) throw Error("{} is hidden", widget);
            const Vec2 centre = Widgets::ScreenBox(object).Center();
            if (Box{{0, 0}, Vec2(kScreen.x, kScreen.y)}.Contains(centre)) return Click(widget);
            const Vec2 off = Vec2(kScreen.x, kScreen.y) / 2.f - centre;
            game->Drag(scrollView, glm::clamp(Vec2(off.x, -off.y), Vec2(-kLongestDrag), Vec2(kLongestDrag)));
            Pass(0.5s);
        }
        throw Error("cannot reach {}", widget);
    }
    // The part of a node that takes a click, by the node's kind and state.
    void ClickNode(int storyId) {
        for (const char* part : {"BigNode/Pic", "SmallNode/Finished", "SmallNode/InProgress", "EndNode/Icon"}) {
            const std::string widget = fmt::format("StorylineForm:**/Node/{}/{}", storyId, part);
            const SceneObject* object = Widgets::TryFind(widget);
            if (!object || !object->IsActive() || !object->Parent()->IsActive()) continue;
            return Reach(widget, "StorylineForm:Scroll View");
        }
        throw Error("the map shows no node {}", storyId);
    }
    // From the map to another chapter's map, by the chapter list.
    void ToChapter(int chapter) {
        Press("StorylineForm:btn_return");
        WaitOpen("ChapterForm");
        Pass(1.5s);
        Reach(fmt::format("ChapterForm:Scroll View/Viewport/Content/Cards/Chapter_{}/small/Unlock/Pic", chapter),
              "ChapterForm:Scroll View");
        OnTheMap();
    }
    // From the map, a story replayed, played on as the plan says until the story `until` begins; then back to the map.
    void Replay(int storyId, const Plan& plan, int until) {
        ClickNode(storyId);
        WaitOpen("PlayForm");
        PlayOn(plan, until);
        if (AtAnEnd()) throw Error("the replay of {} came to an end before {}", storyId, until);
        ToTheMap();
    }

    static constexpr int kVideoClue = 2;

    std::set<std::string> seen;
    bool previewed = false;
};

}  // namespace reelpath
