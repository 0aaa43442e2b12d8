// A signed-in player, and a server that streams two clips of the sample: "first" and "second", ten seconds each.
#pragma once

#include "api/Json.h"
#include "api/Messages.h"
#include "media/MediaPlayerComponent.h"
#include "media/VideoUtility.h"
#include "support/GameTest.h"

namespace reelpath {

// Tests derive from this to drive the shared player. Play() waits until the clip is showing, while
// Load() returns at once.
class MediaTest : public UnstartedGameTest {
protected:
    using enum VideoEvent;

    static constexpr int kStory = 11;
    static inline const std::string kQuery = "resource/query";

    void SetUp() override {
        // The table, the clips and the answer are set up before Start(), so the game finds them
        // from its first moment. The listener is added after it, since the player belongs to the
        // running game.
        WriteTable("Story", R"({"Id":11,"chapter":3,"relativeId":34})");
        server.ServeFile("first.mp4", clip);
        server.ServeFile("second.mp4", clip);
        // The answer is built from the requested name, so one handler serves both clips. For
        // "first" the address ends in first.mp4?sign=a/b.c#t.1, with a slash and dots after the
        // file's name.
        server.AnswerWith(kQuery, [origin = server.Url("v/")](const ServerRequest& request) {
            const std::string name = FindMember(ParseJson(request.body), "resourceId")->get<std::string>();
            return Data(fmt::format(R"({{"url":"{}{}.mp4?sign=a/b.c#t.1"}})", origin, name));
        });
        Start();
        Model().SignIn("secret-token", "7");
        Player().onEvent.Add([this](VideoEvent event) { events.push_back(event); });
    }

    VideoPlayer& Player() { return game->SharedPlayer(); }
    void Load(const std::string& name, bool loop = false) {
        VideoUtility::LoadVideo(kStory, 1, Player(), name, true, loop);
    }
    void Play(const std::string& name, bool loop = false) {
        Load(name, loop);
        game->WaitClip(name);
    }
    void WaitFor(VideoEvent event) {
        // An event that is already in the list ends the wait at once.
        game->WaitUntil([&] { return std::ranges::count(events, event) > 0; }, "a video event");
    }
    void SeekTo(double time) {
        // Without this, the FinishedSeeking of an earlier seek would end the wait before the new
        // one is done.
        events.clear();
        Player().Seek(time);
        WaitFor(FinishedSeeking);
    }
    // Asks for the clip, and keeps the server from answering.
    HeldReply LoadHeld(const std::string& name) {
        // The hold must come before the load, or the query would be answered straight away.
        const HeldReply reply = server.Hold(kQuery);
        Load(name);
        game->WaitUntil([&] { return reply.HasArrived(); }, "the query");
        return reply;
    }

    const std::string clip = ReadFile(Path(REELPATH_GAME_DIR) / "../videos/c1_arrival.mp4");
    std::vector<VideoEvent> events;
};

}  // namespace reelpath
