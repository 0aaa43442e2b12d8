// The real story map over a bare game, with a chapter of its own and a map layout written as the asset builder writes
// them: columns by depth from the start story, rows in the normal band.
#pragma once

#include <map>

#include <nlohmann/json.hpp>

#include "support/GameTest.h"
#include "support/StoryMapLayout.h"

namespace reelpath {

class StorylineTest : public UnstartedGameTest {
protected:
    using Json = nlohmann::json;
    static constexpr char kMap[] = "StorylineForm";

    StorylineTest() {
        for (const char* form : {"PlayForm", "ChapterForm", "ChapterEndForm", "EndingForm", "FavorEventForm",
                                 "RewardGetForm", "MemoryForm"}) {
            UseBareForm(form);
        }
        WriteChapters();
    }

    void SetUp() override {
        Start();
        SetLanguage(Language::English);
        Model().SignIn("secret-token", "7");
        Model().SetUserData({});
        WriteLayout(1);
    }

    // The chapter's current line, completion and claimed gears as the server tells them, and the stories passed.
    void Progress(std::vector<int> line, int rate, std::vector<int> gears, int current) {
        Json chapter = {{"id", 1}, {"completedRate", rate}, {"lineStoryIds", line}, {"rewardGear", gears}};
        server.Answer("get_unlock_chapter", Data(Json{{"chapters", {chapter}}}.dump()));
        for (const int id : line) Model().SetStoryNodeUnlock(id);
        for (size_t i = 0; i + 1 < line.size(); ++i) Model().SetStoryNodePassed(line[i]);
        Model().SetStoryNodeUnlock(current);
        Model().cur_story_id = current;
    }

    void OpenMap(int chapter = 1) {
        game->Open(kMap, chapter);
        game->WaitForm(kMap);
        Settle();
        game->Step(2);
    }
    void CloseMap() {
        UIExtension::CloseUIForm(UIFormId::StorylineForm);
        game->Step(2);
    }

    static std::string Node(int id, std::string_view part = "") {
        return fmt::format("StorylineForm:**/Node/{}{}{}", id, part.empty() ? "" : "/", part);
    }
    static std::string Line(int a, int b, std::string_view part) {
        return fmt::format("StorylineForm:**/Line/{}_{}/{}", a, b, part);
    }
    size_t Asked(std::string_view route) const { return server.Requests(route).size(); }

    void WriteLayout(int chapter, std::string_view area = "", const std::map<int, Vec2>& moved = {}) const {
        gameFolder.Write(fmt::format("Resources/Storyline_{}.xml", chapter), PlainStoryMapLayout(chapter, area, moved));
    }

private:
    // 11 opens the chapter and 12 branches to 13 and 14, which meet at the ending 15; then the achievement 16 and a
    // run of small stories to the end 21. Chapter 2 is an ending chapter of one story.
    void WriteChapters() {
        WriteTable("Chapter", R"({"Id":1,"type":1,"chaptername":10000,"openId":11,"endId":[21],)"
                              R"("reward1":10,"reward2":30,"reward3":40,"reward4":50,)"
                              R"("progress_done":"Chapter/progress_done","progress_undone":"Chapter/progress_undone",)"
                              R"("progress_reward":"Chapter/progress_reward"}
{"Id":2,"type":2,"chaptername":20000,"openId":31,"endId":[31]})");
        WriteTable("Story", R"({"Id":11,"chapter":1,"type":1,"relativeId":110,"name":"10100","icon":"Stills/front_day"}
{"Id":12,"chapter":1,"type":2,"relativeId":120}
{"Id":13,"chapter":1,"type":1,"relativeId":130,"name":"10200"}
{"Id":14,"chapter":1,"type":2,"relativeId":140}
{"Id":15,"chapter":1,"type":3,"relativeId":150,"endingID":1}
{"Id":16,"chapter":1,"type":4,"relativeId":160}
{"Id":17,"chapter":1,"type":2,"relativeId":170}
{"Id":18,"chapter":1,"type":2,"relativeId":180}
{"Id":19,"chapter":1,"type":2,"relativeId":190}
{"Id":20,"chapter":1,"type":2,"relativeId":200}
{"Id":21,"chapter":1,"type":5,"relativeId":210}
{"Id":31,"chapter":2,"type":5,"relativeId":310})");
        WriteTable("Drama", R"({"Id":110,"storyId":11,"task":1,"passNextId":120}
{"Id":120,"storyId":12,"task":2,"next1":130,"next2":140,"reward":"1:1:5"}
{"Id":130,"storyId":13,"task":1,"passNextId":150}
{"Id":140,"storyId":14,"task":1,"passNextId":150,"reward":"2:1:3"}
{"Id":150,"storyId":15,"task":1,"passNextId":160}
{"Id":160,"storyId":16,"task":1,"passNextId":170}
{"Id":170,"storyId":17,"task":1,"passNextId":180}
{"Id":180,"storyId":18,"task":1,"passNextId":190}
{"Id":190,"storyId":19,"task":1,"passNextId":200}
{"Id":200,"storyId":20,"task":1,"passNextId":210}
{"Id":210,"storyId":21,"task":1}
{"Id":310,"storyId":31,"task":1})");
        WriteTable("Ending", R"({"Id":1,"type":2})");
    }
};

}  // namespace reelpath
