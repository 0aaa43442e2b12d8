// The real ending screen over a bare game, opened as the play screen opens it, with the sample's endings and their
// videos. The story map and the memory book are bare forms, so a test sees what they were opened with.
#pragma once

#include <nlohmann/json.hpp>

#include "core/DataTableExtension.h"
#include "core/GameEvents.h"
#include "engine/scene/Scene.h"
#include "framework/event/EventComponent.h"
#include "support/GameTest.h"

namespace reelpath {

class EndingTest : public UnstartedGameTest {
protected:
    using Json = nlohmann::json;

    // Of chapter 7, the sample's ending chapter: a fate, a perfect and a hidden ending.
    static constexpr int kFateStory = 702;
    static constexpr int kPerfectStory = 703;
    static constexpr int kHiddenStory = 704;
    static constexpr char kBig[] = "EndingForm:Big";

    EndingTest() {
        UseRealForm("EndingForm");
        UseBareForm("StorylineForm", R"(<Image name="Bg" sprite="Common/paper_bg" anchor="stretch" fit="cover"/>)");
        UseBareForm("MemoryForm");
        UseBareForm("PlayForm");
        for (const char* video : {"wait_pier", "end_marquee", "wait_lighthouse"}) {
            server.ServeFile(fmt::format("{}.mp4", video),
                             ReadFile(Path(REELPATH_GAME_DIR) / fmt::format("../videos/{}.mp4", video)));
        }
        server.AnswerWith("resource/query", [origin = server.Url()](const ServerRequest& request) {
            const std::string name = Json::parse(request.body).at("resourceId");
            return Data(fmt::format(R"({{"url":"{}/{}.mp4"}})", origin, name));
        });
    }
    void SetUp() override {
        Start();
        SetLanguage(Language::English);
    }

    void OpenEnding(int storyId) {
        game->Open("EndingForm", FindRow<DRStory>(storyId));
        game->WaitForm("EndingForm");
    }
    static float BigScale() { return Widgets::Find(kBig).Rect().Scale().x; }
    static std::string DescText() { return Widgets::Find("EndingForm:Big/Desc").Require<Label>().Text(); }

    static SceneObject& Holder() { return *Scene::Get().Find("3DUI"); }
    // As the copy of the map does after each of its two replies.
    static void FireReply(int replies) {
        EventComponent& events = GameManager::Event();
        events.Fire<EndingEventArgs>(events, replies);
    }
};

}  // namespace reelpath
