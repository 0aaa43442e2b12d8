// A signed-in player, a small story whose clips last three seconds, and a scripted server that streams them.
#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "core/AssetUtility.h"
#include "core/Const.h"
#include "core/sound/SoundExtension.h"
#include "engine/audio/AudioSource.h"
#include "framework/SettingComponent.h"
#include "playtest/Ffmpeg.h"
#include "support/GameTest.h"

namespace reelpath {

class PlayTest : public UnstartedGameTest {
protected:
    using Json = nlohmann::json;
    static constexpr char kReturn[] = "PlayForm:**/btn_Close";
    static constexpr char kOptions[] = "PlayForm:**/Options";

    // A fixture that overrides this does its own table writing before calling it, because the game
    // is already running when it returns.
    void SetUp() override {
        WriteStory();
        for (const char* form : {"StorylineForm", "ChapterEndForm", "EndingForm", "OptUnlockTipsForm", "SettingForm",
                                 "SetUpForm", "FavorLevelUpForm"}) {
            UseBareForm(form);
        }
        // One picture stream of 30 frames (3 s at 10 a second) and no sound. Served under the bare
        // suffix, it stands for each videoId in the tables; a test that needs other bytes
        // registers a longer name afterwards, as GiveAVoiceTo does.
        const std::string clip = MakeWithFfmpeg(dataFolder / "clip.mp4", "-f lavfi -i color=teal:s=64x36:r=10:d=3");
        server.ServeFile(".mp4", ReadFile(clip));
        // Turns the resourceId asked for into a file on this same server: "plain" gives the
        // server's URL followed by /plain.mp4. The URL is captured by value because the handler is
        // still called after SetUp has returned.
        server.AnswerWith("resource/query", [origin = server.Url()](const ServerRequest& request) {
            const std::string name = Json::parse(request.body).at("resourceId");
            return Data(fmt::format(R"({{"url":"{}/{}.mp4"}})", origin, name));
        });
        // Both routes echo the story's id as passed and carry no reward; a test that wants one
        // scripts its own reply with Finished.
        for (const char* route : {"pass_story", "complete_chapter"}) {
            server.AnswerWith(route, [](const ServerRequest& request) {
                return Finished(Json::parse(request.body).at("storyId"), v1::PASS);
            });
        }
        // Ten times the clip's 64x36, so the picture has the window's shape. The options must be
        // filled in before Start.
        options.engine.window.size = PixelSize(640, 360);
        Start();
        Model().SignIn("secret-token", "7");
        Model().SetUserData({});
        Model().chapterData.emplace().add_chapters()->set_id(1);
    }

    // The clip gets the sample's first picture and voice, and the player has the voice on; gives the voice's source.
    const AudioSource& GiveAVoiceTo(const std::string& clip) {
        server.ServeFile(clip + ".mp4", ReadFile(Path(REELPATH_GAME_DIR) / "../videos/c1_arrival.mp4"));
        gameFolder.Write(fmt::format("Media/gamemain/res/mansound/{}.dat", clip), "");
        gameFolder.Write(AssetUtility::GetManSoundAsset(clip),
                         ReadFile(gameFolder / AssetUtility::GetManSoundAsset("c1_arrival")));
        // The key is per user, so this has to come after SetUp has signed the player in.
        GameManager::Setting().SetBool(Const::PerUser(Const::SettingKey::ManSoundOpen), true);
        return *SoundExtension::ManSoundSource();
    }

    // The extra text lands after the story object, inside the outer one, so it must be empty or
    // begin with a comma: ,"reward":{...} gives {"story":{...},"reward":{...}}.
    static ServerReply Finished(int storyId, v1::StoryStatus status, std::string_view more = "") {
        return Data(fmt::format(R"({{"story":{{"storyId":{},"status":{}}}{}}})", storyId, int(status), more));
    }
    static std::string Option(int number) { return fmt::format("PlayForm:**/btn_opt{}", number); }

    // Returns once the form is there, which says nothing of its clip; tests that need the picture
    // go on to WaitClip.
    void Open(int storyId) {
        game->Open("PlayForm", storyId);
        game->WaitForm("PlayForm");
    }
    // As the story map does when it has opened.
    void Leave() {
        UIExtension::CloseUIForm(UIFormId::PlayForm);
        for (auto id : {UIFormId::StorylineForm, UIFormId::ChapterEndForm, UIFormId::EndingForm}) {
            UIExtension::CloseUIForm(id);
        }
    }
    // Waits for the request to reach the server, not for the game to have dealt with an answer.
    void WaitFor(const HeldReply& reply) {
        game->WaitUntil([&] { return reply.HasArrived(); }, "the request");
    }
    // With no request yet, the index wraps round to a huge number and at() throws, so the test
    // fails instead of reading past the vector.
    Json Last(std::string_view route) const {
        const std::vector<ServerRequest> requests = server.Requests(route);
        return Json::parse(requests.at(requests.size() - 1).body);
    }
    VideoPlayer& Player() const { return game->SharedPlayer(); }

    // Rows that a fixture adds to the tables, by table name; set before SetUp.
    std::map<std::string, std::string> moreRows;

private:
    // Only tables that WriteStory writes pick up extra rows; for another one, such as CSTips, an
    // entry in moreRows has no effect and the fixture must call WriteTable itself.
    void Write(const std::string& name, std::string rows) const {
        if (const auto more = moreRows.find(name); more != moreRows.end()) rows += "\n" + more->second;
        WriteTable(name, rows);
    }

    // Each plain story has the drama of ten times its id.
    void WriteStory() {
        Write("Chapter", R"({"Id":1,"type":1,"openId":11,"endId":[18,19]}
{"Id":2,"type":2,"openId":21,"endId":[21]})");
        // The stories that are not plain: 31 points by relativeId to Combination row 1, and 32 and
        // 33 to MixedCombination rows 1 and 2.
        std::string stories = R"({"Id":21,"chapter":2,"relativeId":210}
{"Id":22,"chapter":1,"relativeId":220,"endingID":1}
{"Id":31,"chapter":1,"combination":1,"relativeId":1}
{"Id":32,"chapter":1,"combination":2,"relativeId":1}
{"Id":33,"chapter":1,"combination":2,"relativeId":2})";
        // The zero after the second placeholder makes the drama id, so 11 gives 110. Each row
        // brings its own leading newline, as the text above ends without one.
        for (const int id : {11, 12, 13, 14, 15, 16, 17, 18, 19, 41, 42, 43, 44})
            stories += fmt::format("\n{{\"Id\":{0},\"chapter\":1,\"relativeId\":{0}0}}", id);
        Write("Story", stories);
        // A prompt at second 1, and two at second 2 of which only the first shows; 159 and 419 have no row.
        Write("Qte", R"({"Id":151,"key":108,"time":1.0,"reaction":2}
{"Id":152,"key":109,"time":2.2,"reaction":0.5,"position":[5000]}
{"Id":153,"key":109,"time":2.6,"reaction":0.5})");
        Write("Clue", R"({"Id":411,"name":108,"type":1,"text":109,"icon":"none","x":-300,"y":100}
{"Id":412,"name":109,"type":2,"videoId":"clue_clip","loadingTime":1,"loadingtext":108,"x":0,"y":-100}
{"Id":413,"name":108,"type":1,"text":108,"x":300,"y":100})");
        // No targetValue here: the display tests count on story 31's bar staying at 0 percent.
        Write("Combination", R"({"Id":1,"dramaId":[310,311]})");
        // Row 1 lists 321 before 320, so its order differs from the order by id; sorting the list
        // would lose that case.
        Write("MixedCombination", R"({"Id":1,"Type":2,"dramaId":[321,320]}
{"Id":2,"Type":1,"dramaId":[330,331]})");
        // Adjacent raw strings join without a newline, which keeps a long row on one line of the
        // table. Passing leads from 110 to 120, whose options go to 140 or 150; 150 returns to 110
        // when passed and goes to 140 when failed. 140 has no next drama, and other fixtures' rows
        // end there too. Among the edge cases, 160 triggers at second 9 of a 3 second clip and
        // names a missing drama 999, 170 follows itself, and 190's second option crosses into
        // chapter 2.
        Write("Drama", R"({"Id":110,"storyId":11,"videoId":"plain","task":1,"passNextId":120}
{"Id":120,"storyId":12,"videoId":"direct","task":2,"triggerTime":1,"taskVideoId":"wait",)"
                       R"("option2":108,"next2":140,"option4":109,"next4":150}
{"Id":130,"storyId":13,"videoId":"scene","task":3,"taskVideoId":"wait","option1":108,"next1":140,"unlock1":"1:7",)"
                       R"("option2":109,"next2":150,"unlock2":"2:5:3","option3":108,"next3":150,"unlock3":"1:0"}
{"Id":140,"storyId":14,"videoId":"dead_end","task":1}
{"Id":150,"storyId":15,"videoId":"prompts","task":5,"SpecialId":[151,159,152,153],"reach":"3:2",)"
                       R"("passNextId":110,"failNextId":140}
{"Id":160,"storyId":16,"videoId":"brief","task":2,"triggerTime":9,"option1":108,"next1":999}
{"Id":170,"storyId":17,"videoId":"again","task":1,"passNextId":170}
{"Id":180,"storyId":18,"videoId":"last","task":1}
{"Id":190,"storyId":19,"videoId":"fork","task":3,"option1":108,"next1":110,"option2":109,"next2":210}
{"Id":210,"storyId":21,"videoId":"finale","task":1}
{"Id":220,"storyId":22,"videoId":"ending","task":1}
{"Id":310,"storyId":31,"videoId":"a","task":1,"reward":"3:1:10"}
{"Id":311,"storyId":31,"videoId":"b","task":1,"reward":"4:1:3"}
{"Id":320,"storyId":32,"videoId":"c","task":1,"reward":"3:1:2"}
{"Id":321,"storyId":32,"videoId":"d","task":1,"reward":"1:1:9"}
{"Id":330,"storyId":33,"videoId":"e","task":1,"passNextId":331}
{"Id":331,"storyId":33,"videoId":"f","task":1}
{"Id":410,"storyId":41,"videoId":"clues","task":4,"SpecialId":[411,419,412,413],"reach":"3:2",)"
                       R"("taskVideoId":"wait","passNextId":140}
{"Id":440,"storyId":44,"videoId":"no_clues","task":4,"SpecialId":[419],"reach":"0","passNextId":140}
{"Id":420,"storyId":42,"videoId":"chat_loop","task":6,"backgroundType":2,"triggerTime":1,"taskVideoId":"wait",)"
                       R"("passNextId":140}
{"Id":430,"storyId":43,"videoId":"chat_paused","task":7,"backgroundType":1,"triggerTime":1,"passNextId":140})");
    }
};

}  // namespace reelpath
