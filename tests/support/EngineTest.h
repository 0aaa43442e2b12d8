// A driven engine with one camera and a 1920x1080 canvas, and none of the game.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/LayoutTypes.h"
#include "playtest/Driver.h"
#include "playtest/Widgets.h"
#include "support/Checks.h"
#include "support/GameFolder.h"
#include "support/LogWatch.h"

namespace reelpath {

// The logic of the tests' forms. It writes down the calls of its handlers.
class TestForm : public Component {
public:
    static void Describe(LayoutTypeBuilder<TestForm>& type);

    std::vector<std::string> TakeCalls() { return std::exchange(calls_, {}); }

    Ref<SceneObject> favorite;

private:
    void Ping() { calls_.push_back("ping"); }
    void Name(SceneObject& source) { calls_.push_back(source.Name()); }
    void Number(int number) { calls_.push_back(std::to_string(number)); }
    void Flag(bool flag) { calls_.push_back(flag ? "on" : "off"); }
    void Amount(float amount) { calls_.push_back(fmt::format("{:.2f}", amount)); }
    void Text(const std::string& text) { calls_.push_back(text); }
    void DestroySource(SceneObject& source) { source.Destroy(); }

    std::vector<std::string> calls_;
};

class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const HttpOptions& http = {});

    // Shows a TestForm with that content and lets one frame pass.
    SceneObject& Show(const std::string& content, const std::string& formAttributes = "");
    std::vector<std::string> Calls() { return Widgets::FindForm("TestForm").Require<TestForm>().TakeCalls(); }

    template <class T>
    T& Find(const std::string& path) {
        return Widgets::Find("TestForm:" + path).Require<T>();
    }
    RectTransform& RectOf(const std::string& path) { return Widgets::Find("TestForm:" + path).Rect(); }

    // By the distance from the screen's centre, y up.
    static Vec2 Pixel(Vec2 fromCenter) { return Vec2(Window::Get().Size()) / 2.f + fromCenter; }
    Color ColorAt(Vec2 fromCenter) { return game.Screenshot().At(Pixel(fromCenter)); }

    LogWatch log;
    GameFolder gameFolder;
    TemporaryFolder dataFolder;
    Engine engine;
    Driver game{engine};
    SceneObject& stage;
    SceneObject& canvas = stage.Find("Canvas");
};

}  // namespace reelpath
