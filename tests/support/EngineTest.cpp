/*
 * Sets up the bare stage for engine tests and shows forms on it. The constructor builds the camera
 * and canvas and registers TestForm; Show then adopts a form under the canvas, and its handlers
 * record their calls.
 */
#include "support/EngineTest.h"

#include "engine/ui/Layout.h"

namespace reelpath {
namespace {

constexpr std::string_view kStage = R"(
<Object name="Stage">
  <Camera name="Camera" z="-10" background="black"/>
  <Canvas name="Canvas" camera="../Camera"><CanvasScaler/></Canvas>
</Object>)";

}  // namespace

void TestForm::Describe(LayoutTypeBuilder<TestForm>& type) {
    type.Attribute("favorite", &TestForm::favorite)
        .Handler("Ping", &TestForm::Ping)
        .Handler("Name", &TestForm::Name)
        .Handler("Number", &TestForm::Number)
        .Handler("Flag", &TestForm::Flag)
        .Handler("Amount", &TestForm::Amount)
        .Handler("Text", &TestForm::Text)
        .Handler("DestroySource", &TestForm::DestroySource);
}

EngineTest::EngineTest(const HttpOptions& http)
    : engine(Driver::Prepared(
          {.gameFolder = gameFolder.Get(), .dataFolder = dataFolder.Get(), .window = {}, .http = http})),
      stage(Scene::Get().Root().Adopt(Layout::Build(kStage, "stage"))) {
    // Must come before the first Show, whose markup names this type.
    LayoutTypes::Get().Add<TestForm>("TestForm");
}

SceneObject& EngineTest::Show(const std::string& content, const std::string& formAttributes) {
    // Attributes and content are pasted in as they are, so both must be well-formed markup.
    const std::string xml = fmt::format(R"(<Form name="TestForm" {}>{}</Form>)", formAttributes, content);
    SceneObject& form = canvas.Adopt(Layout::Build(xml, "test.xml"));
    game.Step();
    return form;
}

}  // namespace reelpath
