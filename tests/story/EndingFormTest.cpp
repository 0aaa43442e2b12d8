// The ending screen: the reveal of its words, the panel's shrinking and enlarging, the ways on, and the copy of the
// story map that it photographs.
#include "core/CameraComponent.h"
#include "core/text/LocalizationExtension.h"
#include "engine/render/Camera.h"
#include "engine/system/Window.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"
#include "story/EndingTest.h"
#include "story/LineByLineDisplay.h"
#include "support/Sample.h"

namespace reelpath {
namespace {

using namespace std::chrono_literals;

// Plays the ending screen frame by frame and checks what the player would see: the lines fading
// in, the panel shrinking and growing, the video, and the ways on to the story map and memory
// book. Most tests open an ending by its story id, let time pass or click, then read widgets, and
// close with CloseEnding before opening the next. Two helpers read the reveal through its alpha
// tags, one building the finished text and one counting the lines begun. The last tests follow the
// copy of the story map that the UI3D camera sees, then endings with missing data.
constexpr int kPerfectText = 78031;

// The text as the reveal leaves it once every line has faded in.
std::string Revealed(const std::string& text) {
    // Lines go to LineAt without their line break, and nothing here puts one back, so any break in
    // the result is LineAt's own.
    std::string revealed;
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        // On the last line end is npos, and the huge count that results is cut by substr to what
        // is left. A text without breaks, even an empty one, therefore makes exactly one call.
        revealed += LineByLineDisplay::LineAt(LineByLineDisplay::kLastAlpha, text.substr(start, end - start));
        if (end == std::string::npos) return revealed;
        start = end + 1;
    }
}

// Relies on each started line carrying one alpha tag, so the number of tags is the number of lines
// begun.
size_t LinesStarted(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find("<alpha="); at != std::string::npos; at = text.find("<alpha=", at + 1)) ++count;
    return count;
}

class EndingScreen : public EndingTest {
protected:
    // Also closes whichever form the ending led to, so that a later WaitForm in the same test
    // cannot be met by one left open. The step at the end lets the closing take effect before the
    // caller looks.
    void CloseEnding() {
        UIExtension::CloseUIForm(UIFormId::EndingForm);
        for (const char* form : {"StorylineForm", "MemoryForm"}) {
            if (SceneObject* open = Widgets::TryFindForm(form)) UIExtension::CloseUIForm(open->Require<UGuiForm>());
        }
        game->Step();
    }
    static Camera& UI3D() { return *GameManager::Camera().GetCamera(CameraLayer::UI3D); }
};

TEST_F(EndingScreen, TheLinesStartASecondApartAfterTheNameAndThePanelShrinksAsTheLastStarts) {
    OpenEnding(kPerfectStory);
    const SceneObject& name = Widgets::Find("EndingForm:Big/PerfectEndingName");
    int frame = 0;
    int pulseEnd = -1;
    int shrinkStart = -1;
    std::vector<int> lineStarts;
    std::string lastLine;
    // The frame limit, four seconds at 60 frames a second, ends the loop if the panel never
    // shrinks; shrinkStart then stays -1 and the check against the last line fails.
    for (; frame < 4 * 60 && shrinkStart < 0; ++frame) {
        // The name counts as settled at the first frame with a scale of exactly 1. The later check
        // for more than 0 demands that it did not begin there.
        if (pulseEnd < 0 && name.Rect().Scale().x == 1) pulseEnd = frame;
        if (LinesStarted(DescText()) > lineStarts.size()) {
            // One frame is noted per pass, so lines that started together would show up as starts
            // one frame apart.
            lineStarts.push_back(frame);
            lastLine = DescText().substr(DescText().rfind("<alpha="));
        }
        if (BigScale() < 1) shrinkStart = frame;
        game->Step();
    }
    ASSERT_GT(pulseEnd, 0);
    ASSERT_EQ(lineStarts.size(), 3u);
    // In frames: the first line comes half a second after the name settles, the others one and two
    // seconds after the first.
    EXPECT_NEAR(lineStarts[0] - pulseEnd, 30, 2);
    EXPECT_NEAR(lineStarts[1] - lineStarts[0], 60, 1);
    EXPECT_NEAR(lineStarts[2] - lineStarts[0], 120, 1);
    EXPECT_NEAR(shrinkStart, lineStarts[2], 2);
    // The line was copied in the frame it appeared, so this is its starting alpha: hex 33 is 51 of
    // 255, a fifth.
    EXPECT_TRUE(lastLine.starts_with("<alpha=#33>")) << lastLine;

    // The buttons come as their fade ends, after the panel has settled.
    game->WaitShown("EndingForm:Other/TitleText", 1s);
    EXPECT_FLOAT_EQ(BigScale(), 0.688f);
    EXPECT_TRUE(game->IsShown("EndingForm:Big/Btn_MaxSize"));
    EXPECT_FALSE(game->IsShown("EndingForm:Big/Btn_MinSize"));
    // The title is already up while the buttons are still held back; a quarter of a second later
    // they must be there.
    EXPECT_FALSE(game->IsShown(kEndingStoryline));
    game->Advance(0.25s);
    EXPECT_TRUE(game->IsShown(kEndingStoryline));
    EXPECT_TRUE(game->IsShown(kEndingMemory));
    EXPECT_TRUE(game->IsShown("EndingForm:BlurBg"));

    game->Advance(1s);
    EXPECT_EQ(DescText(), Revealed(LocalizationExtension::LoadLanguage(kPerfectText)));
    const auto& player = Widgets::Find("EndingForm:MediaPlayer").Require<VideoPlayer>();
    EXPECT_THAT(player.Location(), testing::EndsWith("/end_marquee.mp4"));
    EXPECT_TRUE(player.IsLooping());
    EXPECT_TRUE(player.IsPlaying());
}

// The ending's words and its way on stay; where the picture should be, the player is told why there is none.
TEST_F(EndingScreen, AVideoThatCannotBeHadSaysSo) {
    for (const std::string& address : {std::string("/etc/passwd"), server.Url("nothing.mp4")}) {
        SCOPED_TRACE(address);
        // The answer serves one request only and must be in place before the ending is opened, so
        // each address gets its own.
        server.AnswerOnce("resource/query", Data(Json{{"url", address}}.dump()));
        OpenEnding(kPerfectStory);
        game->WaitShown("EndingForm:Big/Failure");
        EXPECT_EQ(game->Text("EndingForm:Big/Failure/Message"), "This video cannot be played right now.");
        // The message is the same for both addresses, so one look at its layout is enough.
        if (address.starts_with('/')) ExpectLabelsFit("EndingForm", "ending-failure-English");
        game->WaitShown(kEndingStoryline, 10s);
        CloseEnding();
    }
    EXPECT_EQ(log.Take("not https") + log.Take("Cannot play the video"), 2);
}

TEST_F(EndingScreen, AfterAShrinkByHandTheEndOfTheTextLeavesTheEnlargedPanelAlone) {
    OpenEnding(kPerfectStory);
    // Clicked while the lines are still coming, so the buttons appear ahead of the end of the
    // text.
    game->Click("EndingForm:Big/Btn_MinSize");
    game->WaitShown(kEndingMemory, 1s);
    EXPECT_FLOAT_EQ(BigScale(), 0.688f);

    game->Click("EndingForm:Big/Btn_MaxSize");
    EXPECT_FALSE(game->IsShown("EndingForm:Other/TitleText"));
    EXPECT_TRUE(game->IsShown("EndingForm:Big/Btn_MinSize"));
    game->Advance(0.6s);
    EXPECT_FLOAT_EQ(BigScale(), 1);
    EXPECT_FALSE(game->IsShown(kEndingStoryline));
    EXPECT_FALSE(game->IsShown(kEndingMemory));
    EXPECT_TRUE(game->IsShown("EndingForm:BlurBg"));

    // Long enough for the last line to start, which is what shrinks an untouched panel. The count
    // of three proves that moment has passed, so the scale of 1 means it was ignored.
    game->Advance(3s);
    EXPECT_EQ(LinesStarted(DescText()), 3u);
    EXPECT_FLOAT_EQ(BigScale(), 1);
}

TEST_F(EndingScreen, EachKindShowsOnlyItsOwnEmblemAndName) {
    // The play screen's clip, should it still run, gives way to the ending's own.
    VideoPlayer& shared = game->SharedPlayer();
    shared.Open(server.Url("wait_pier.mp4"), true);
    // Without this wait the shared player might have nothing loaded yet, and finding it empty
    // afterwards would prove little.
    game->WaitUntil([&] { return shared.HasStarted(); }, "the shared clip");
    const std::pair<int, std::string_view> kinds[] = {
        {kFateStory, "Fate"}, {kPerfectStory, "Perfect"}, {kHiddenStory, "Hidden"}};
    for (const auto& [storyId, kind] : kinds) {
        OpenEnding(storyId);
        EXPECT_FALSE(shared.HasMedia());
        // Each ending is checked against the emblems and names of all three kinds, so a leftover
        // from the one opened before would be caught.
        for (const auto& [other, otherKind] : kinds) {
            for (const char* part : {"Pic", "Name"}) {
                const std::string widget = fmt::format("EndingForm:Big/{}Ending{}", otherKind, part);
                EXPECT_EQ(game->IsShown(widget), other == storyId) << widget << " for " << kind;
            }
        }
        const Label& title = Widgets::Find("EndingForm:Big/Underline/Title").Require<Label>();
        const DREnding& ending = *FindRow<DREnding>(FindRow<DRStory>(storyId)->endingID);
        EXPECT_EQ(title.Text(), LocalizationExtension::LoadLanguage(ending.title));
        // The underline follows the title's own width plus 5, whatever the length of the words.
        EXPECT_NEAR(Widgets::Find("EndingForm:Big/Underline").Rect().Width(), title.PreferredWidth() + 5, 1);
        CloseEnding();
    }
}

TEST_F(EndingScreen, TheButtonsAndEscapeLeadToTheChaptersMapAndTheCharactersMemoryBook) {
    OpenEnding(kPerfectStory);
    game->WaitShown(kEndingStoryline, 4s);
    game->Hover(kEndingStoryline);
    EXPECT_FALSE(game->IsShown("EndingForm:Other/Btn_Storyline/Normal"));
    game->Hover(kEndingMemory);
    // Normal hides under the pointer and must return once the pointer moves to the other button.
    EXPECT_TRUE(game->IsShown("EndingForm:Other/Btn_Storyline/Normal"));
    game->Click(kEndingStoryline);
    game->WaitForm("StorylineForm");
    // The form's data must hold an int; any_cast throws on any other type.
    EXPECT_EQ(std::any_cast<int>(Bare("StorylineForm").data), 7);
    CloseEnding();

    OpenEnding(kPerfectStory);
    game->WaitShown(kEndingMemory, 4s);
    game->Click(kEndingMemory);
    game->WaitForm("MemoryForm");
    const auto& page = std::any_cast<const UserDataArray&>(Bare("MemoryForm").data);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(page[0]), 2);
    EXPECT_EQ(std::any_cast<int>(page[1]), 1);
    CloseEnding();

    // Escape works at once, and not while a dialog is open.
    OpenEnding(kFateStory);
    UIExtension::OpenDialog({.Mode = 1, .Message = "?"});
    game->WaitForm("DialogForm");
    game->Key("Escape");
    game->Step(2);
    EXPECT_FALSE(Widgets::TryFindForm("StorylineForm"));
    // The test never closes the dialog itself, so this key leads on only if the first one did away
    // with it.
    game->Key("Escape");
    game->WaitForm("StorylineForm");
    EXPECT_EQ(std::any_cast<int>(Bare("StorylineForm").data), 7);
}

TEST_F(EndingScreen, TheMapsCopyIsAloneUnder3DUIAndGoesWithTheSecondReplyOrTheClosing) {
    // With three children already there, a count of one after opening shows that the holder is
    // emptied before the copy goes in.
    for (const char* stale : {"Old1", "Old2", "Old3"}) Holder().AddChild(stale);
    OpenEnding(kPerfectStory);
    game->Step(2);
    ASSERT_EQ(Holder().ChildCount(), 1u);
    // This refers to an object that is gone after the second reply, so it must not be used past
    // that point.
    const SceneObject& copy = Holder().Child(0);
    EXPECT_EQ(copy.Name(), "StorylineForm");
    EXPECT_EQ(copy.Layer(), 6);
    EXPECT_EQ(copy.Find("Bg").Layer(), 6);
    EXPECT_TRUE(UI3D().Object().IsActive());
    EXPECT_EQ(UI3D().Depth(), 0);
    // The copy and its background are on layer 6, and the camera sees that layer but not layer 0,
    // which keeps other objects on layer 0 out of its picture.
    EXPECT_TRUE(UI3D().Sees(6) && !UI3D().Sees(0));
    game->WaitUntil([] { return Widgets::Find("EndingForm:BlurBg").Require<RawImage>().GetTexture() != nullptr; },
                    "the blurred map", 1s);

    FireReply(1);
    game->Step(2);
    EXPECT_EQ(Holder().ChildCount(), 1u);
    FireReply(2);
    game->Step(2);
    EXPECT_EQ(Holder().ChildCount(), 0u);
    EXPECT_FALSE(UI3D().Object().IsActive());

    // A second opening of the same screen makes a copy again, and its closing takes it away.
    CloseEnding();
    OpenEnding(kHiddenStory);
    game->Step(2);
    EXPECT_EQ(Holder().ChildCount(), 1u);
    // No reply has been fired for this opening, so the closing alone has to remove the copy and
    // switch the camera off.
    CloseEnding();
    EXPECT_EQ(Holder().ChildCount(), 0u);
    EXPECT_FALSE(UI3D().Object().IsActive());

    // An open map is copied as it stands.
    game->Open("StorylineForm", 7);
    game->WaitForm("StorylineForm");
    // The marker exists only in this open form, so finding it in the copy shows that the live map
    // was copied, not a fresh one.
    Widgets::FindForm("StorylineForm").AddChild("Marker");
    OpenEnding(kPerfectStory);
    game->Step(2);
    ASSERT_EQ(Holder().ChildCount(), 1u);
    EXPECT_TRUE(Holder().Child(0).TryFind("Marker"));
}

TEST_F(EndingScreen, TheCopyFillsTheUI3DCamerasViewAtEverySize) {
    for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{2436, 1125}, PixelSize{1024, 768}}) {
        Window::Get().SetWindowed(size);
        // The forms need a step to follow the new window size before the ending measures itself
        // against it.
        game->Step(2);
        OpenEnding(kFateStory);
        game->Step(2);
        ASSERT_EQ(Holder().ChildCount(), 1u);
        const RectTransform& copy = Holder().Child(0).Rect();
        // One scale serves both axes, so the view can match in width and height only if the copy
        // has the window's proportions.
        const Vec2 world = copy.Size() * copy.Scale().x;
        const float distance = copy.WorldPosition().z - UI3D().Rect().WorldPosition().z;
        // What the camera takes in is measured at the copy's own depth, so moving the copy or
        // changing its scale alone would break the match.
        const Vec2 seen = UI3D().ViewSize(distance);
        EXPECT_NEAR(seen.x, world.x, 0.01f) << size.x << "x" << size.y;
        EXPECT_NEAR(seen.y, world.y, 0.01f) << size.x << "x" << size.y;
        EXPECT_EQ(copy.Size(), Widgets::FindForm("EndingForm").Rect().Size());
        CloseEnding();
    }
}

TEST_F(EndingScreen, AMissingEndingLeavesTheResetScreenAndAOneLineTextShowsOnce) {
    // The only row left is 3, without a video. The fate story finds no ending at all, while the
    // perfect story finds this one.
    WriteTable("Ending", R"({"Id": 3, "type": 2, "video": "", "title": 78030, "text": 23, "character": 1})");
    Start();
    // The expected word "Start" further down is the English text.
    SetLanguage(Language::English);

    OpenEnding(kFateStory);
    game->Advance(4s);
    for (const char* kind : {"Fate", "Perfect", "Hidden"}) {
        EXPECT_FALSE(game->IsShown(fmt::format("EndingForm:Big/{}EndingPic", kind)));
    }
    EXPECT_EQ(DescText(), "");
    EXPECT_FLOAT_EQ(BigScale(), 1);
    EXPECT_FALSE(game->IsShown(kEndingStoryline));
    EXPECT_FALSE(Widgets::Find("EndingForm:MediaPlayer").Require<VideoPlayer>().HasMedia());
    game->Key("Escape");
    game->WaitForm("StorylineForm");
    // The chapter still arrives although no ending row was found, so it cannot come from that row.
    EXPECT_EQ(std::any_cast<int>(Bare("StorylineForm").data), 7);
    CloseEnding();

    OpenEnding(kPerfectStory);
    // With one line, the first is also the last, so the panel shrinks and the buttons come sooner
    // than after three.
    game->WaitShown(kEndingStoryline, 3s);
    game->Advance(0.5s);
    EXPECT_EQ(DescText(), LineByLineDisplay::LineAt(LineByLineDisplay::kLastAlpha, "Start"));
    EXPECT_FALSE(Widgets::Find("EndingForm:MediaPlayer").Require<VideoPlayer>().HasMedia());
    CloseEnding();

    // Opened with nothing, it still lets the player leave.
    game->Open("EndingForm");
    game->WaitForm("EndingForm");
    game->Key("Escape");
    game->Step(2);
    // With no story there is no chapter to go to, so Escape has only to close the screen.
    EXPECT_FALSE(Widgets::TryFindForm("EndingForm"));
}

}  // namespace
}  // namespace reelpath
