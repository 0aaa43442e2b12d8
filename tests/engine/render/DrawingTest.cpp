/*
 * Shows forms and checks the result in two ways: by the colour of single pixels in a picture, and
 * by how many frames and draw calls the compositor needed. Positions given to ColorAt count from
 * the centre of the screen.
 */
#include "engine/anim/Tween.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Renderer.h"
#include "engine/system/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"
#include "support/EngineTest.h"

namespace reelpath {
namespace {

class DrawingTest : public EngineTest {
protected:
    // Steps and draws, and returns how many of these frames the compositor really rendered, which
    // is fewer when nothing changed.
    int FramesDrawnOver(int frames) {
        const auto before = Compositor::Get().FramesDrawn();
        for (int i = 0; i < frames; ++i) {
            game.Step();
            engine.Draw();
        }
        return Compositor::Get().FramesDrawn() - before;
    }

    // The shader overwrites red with _Red, which the material sets to 1, whatever the texture and
    // tint: a blue image comes out as (1, 0, 1).
    void WriteTintMaterial() {
        gameFolder.Write("Resources/tint.frag",
                         "uniform float _Red; void main() { result = texture(_MainTex, uv) * tint; result.r = _Red; }");
        gameFolder.Write("Resources/tint.material", R"({"shader": "tint", "_Red": 1})");
    }
};

// Blits through the material that LoadMaterial gives for tint. The image in the test uses the same
// one, so a _Red set there shows here too.
class Tint : public ImageEffect {
    void OnRenderImage(const Texture& source, RenderTarget& destination) override {
        Renderer::Get().Blit(source, &destination, Resources::Get().LoadMaterial("tint"));
    }
};

TEST_F(DrawingTest, FillsMasksAndGroupAlphaShowInThePicture) {
    Show(R"(<Image name="Bar" size="200 20" pos="0 300" color="#00FF00" fill="left" fillAmount="0.25"/>
            <Image name="Ring" size="200 200" pos="400 0" fill="clockwise" fillAmount="0.3"/>
            <Mask name="Window" size="100 100" alpha="0.5"><Image name="Big" size="300 300" color="#FF0000"/></Mask>)");
    // Bar spans -100 to 100, and a quarter from the left ends at -50. A turn of 0.3 is 108 degrees
    // from the top, 18 below the horizontal; at 90 to the right of the centre that edge is about
    // 29 down, between -20 and -40. Window reaches 50 to each side, and its alpha halves the red.
    const Bitmap picture = game.Screenshot();
    const auto at = [&](float x, float y) { return picture.At(Pixel({x, y})); };
    EXPECT_THAT(at(-55, 300), LooksLike(0, 1, 0));
    EXPECT_THAT(at(-45, 300), LooksLike(0, 0, 0));
    EXPECT_THAT(at(490, -20), LooksLike(1, 1, 1));
    EXPECT_THAT(at(490, -40), LooksLike(0, 0, 0));
    EXPECT_THAT(at(45, 45), LooksLike(0.5, 0, 0));
    EXPECT_THAT(at(55, 45), LooksLike(0, 0, 0));
}

TEST_F(DrawingTest, NineSlicesKeepTheirCornersPixelForPixel) {
    Show(R"(<Image name="Own" sprite="Common/panel" anchor="bottom-left"/>
            <Image name="Stretched" sprite="Common/panel" anchor="bottom-left" pos="500 0" size="1000 700"/>)");
    const Bitmap picture = game.Screenshot();
    for (int i = 0; i < 120; ++i) ASSERT_EQ(picture.At({i, i}), picture.At({500 + i, i})) << i;
    // Two empty places would be equal too, so this makes sure that the panel is there.
    EXPECT_NE(picture.At({100, 100}), Color::Black());
}

TEST_F(DrawingTest, OnlyFramesThatLookDifferentAreDrawn) {
    SceneObject& below = Show(R"(<Image name="Pulse" size="99 99"/><Label name="L" text="resting"/>)");
    EXPECT_EQ(FramesDrawnOver(5), 1);
    TweenScale(below.Find("Pulse"), Vec3(3), 9);
    EXPECT_EQ(FramesDrawnOver(5), 5);

    // The tween goes on underneath, but the opaque form covers it: one frame for the new form and
    // then none, until that form is hidden again.
    SceneObject& above = Show(R"(<Image name="Bg" anchor="stretch"/>)", R"(opaque="true" sortingOrder="1")");
    EXPECT_EQ(FramesDrawnOver(5), 1);
    EXPECT_EQ(Compositor::Get().DrawCallsOfLastFrame(), 1u);
    EXPECT_FALSE(Compositor::Get().Shows(below.Find("Pulse")));
    above.Hide();
    EXPECT_EQ(FramesDrawnOver(5), 5);
}

TEST_F(DrawingTest, NeighboursOfOneLookShareADrawCall) {
    std::string content;
    for (int i = 0; i < 20; ++i) content += R"(<Image name="I" sprite="Common/panel"/>)";
    for (int i = 0; i < 20; ++i) content += R"(<Label name="L" text="三十 nights" fontMaterial="Outline"/>)";
    Show(content);
    engine.Draw();
    EXPECT_EQ(Compositor::Get().DrawCallsOfLastFrame(), 2u);
}

TEST_F(DrawingTest, MaterialsAndImageEffectsUseTheirProperties) {
    WriteTintMaterial();
    Show(R"(<Image name="I" size="99 99" color="#0000FF" material="tint"/>)");
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(1, 0, 1));
    // Draws what is still pending, so that the next count holds only the frame caused by the new
    // value.
    FramesDrawnOver(1);
    Find<Image>("I").GetMaterial()->SetFloat("_Red", 0.5f);
    EXPECT_EQ(FramesDrawnOver(2), 1);

    Tint& effect = stage.Find("Camera").Add<Tint>();
    EXPECT_THAT(ColorAt({500, 0}), LooksLike(0.5, 0, 0));
    FramesDrawnOver(1);
    effect.SetEnabled(false);
    EXPECT_EQ(FramesDrawnOver(2), 1);
    EXPECT_THAT(ColorAt({500, 0}), LooksLike(0, 0, 0));
}

TEST_F(DrawingTest, ASecondCameraSeesACopyOnItsOwnLayerInPerspective) {
    SceneObject& form = Show(R"(<Image name="Right" size="200 200" pos="800 0" color="#00FF00"/>)");
    // Mask 64 is bit 6, so this camera sees layer 6 alone. It stands 90 - 80.65 = 9.35 away from
    // the copy, where perspective gives the copy the same place as in the form: 960 + 800 = 1760.
    auto& camera = stage
                       .Adopt(Layout::Build(
                           R"(<Camera name="3D" projection="perspective" cullingMask="64" depth="2" z="80.65"/>)", ""))
                       .Require<Camera>();
    SceneObject& copy = form.CopyUnder(stage);
    for (SceneObject* object : {&copy, &copy.Find("Right")}) object->SetLayer(6);
    copy.Rect().SetWorldPosition({0, 0, 90});
    copy.Rect().SetScale(canvas.Rect().Scale());
    form.Find<Image>("Right").SetColor({1, 0, 0, 1});
    EXPECT_THAT(Widgets::ScreenBox(copy.Find("Right")).Center().x, testing::FloatNear(1760, 1));
    EXPECT_THAT(ColorAt({800, 0}), LooksLike(0, 1, 0));

    // The target is a tenth of the screen each way, so the copy moves from 800 to 80 in the small
    // picture and the red original shows at 800 again.
    camera.SetTarget(Renderer::Get().TemporaryTarget({192, 108}));
    Show(R"(<RawImage name="Small" size="192 108"/>)").Find<RawImage>("Small").SetTexture(camera.Target());
    EXPECT_THAT(ColorAt({800, 0}), LooksLike(1, 0, 0));
    EXPECT_THAT(ColorAt({80, 0}), LooksLike(0, 1, 0));
}

TEST_F(DrawingTest, ScreenPointsConvertToWorldAndLocalOnes) {
    Window::Get().SetWindowed({1280, 720});
    Show(R"(<Object name="Turned" pos="300 0" rotation="90" scale="2 2 0"/>)");
    const Camera& camera = *Canvas::CameraOf(canvas);
    // At a width of 1280 a canvas unit is 2/3 of a pixel, so pos 300 lies at 640 + 200 = 840. The
    // point 100 pixels above is 150 units off, which the quarter turn and the scale of 2 make 75
    // along local x. The zero scale in z leaves the full matrix without an inverse.
    EXPECT_THAT(*camera.ScreenToLocalPoint(RectOf("Turned"), {840, 460}), IsNear(75, 0));
    EXPECT_THAT(camera.WorldToScreenPoint(RectOf("Turned").WorldPosition()), IsNear(840, 360));
    EXPECT_THAT(camera.ScreenToWorldPoint({840, 360}, 10), IsNear(3, 0));
}

TEST_F(DrawingTest, ALabelReadsMarkupOnlyWhenToldAndDrawsAnyBytes) {
    Show(R"(<Label name="L" text="&lt;color=#FF0000>■" fontSize="200"/>)");
    auto& label = Find<Label>("L");
    // Without markup the tag is plain text: its 15 characters and the square make 16 glyphs.
    EXPECT_EQ(label.Vertices().size(), 16 * Label::kVerticesPerGlyph);
    label.SetMarkup(true);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(1, 0, 0));

    std::vector<MeshVertex> moved = label.Vertices();
    for (MeshVertex& vertex : moved) vertex.position.x += 400;
    label.SetVertices(moved);
    EXPECT_THAT(ColorAt({400, 0}), LooksLike(1, 0, 0));

    // Holds bytes that are not valid UTF-8, a character cut short and tags without an end, while
    // markup is still on.
    label.SetText("\xFF\xC3<alpha=#<color=</color>\xF0\x9F");
    EXPECT_NO_THROW(game.Screenshot());
}

TEST_F(DrawingTest, ALabelShrinksToFitAsFarAsAllowed) {
    Show(R"(<Label name="L" text="三十个夜晚" size="100 60" fontSize="40" minFontSize="19"/>)");
    EXPECT_FALSE(Find<Label>("L").Overflows());
    Find<Label>("L").SetMinFontSize(25);
    EXPECT_TRUE(Find<Label>("L").Overflows());
}

TEST_F(DrawingTest, BrokenShadersAndPicturesAreLoggedOnceAndTheRestIsDrawn) {
    WriteTintMaterial();
    gameFolder.Write("Resources/tint.frag", "void main() { oops }");
    gameFolder.Write("Resources/cut.png", ReadFile(gameFolder / "Resources/Common/panel.png").substr(0, 99));
    Show(R"(<Image name="I" size="99 99" color="#0000FF" material="tint"/><Image name="Cut" sprite="cut"/>)");
    game.Screenshot();
    // With the shader broken the image keeps its own blue, and each failure is logged once
    // although the picture is asked for twice.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(0, 0, 1));
    EXPECT_EQ(log.Take("The shader tint does not compile"), 1);
    EXPECT_EQ(log.Take("cut.png"), 1);
}

TEST_F(DrawingTest, FramesComeInNaturalOrder) {
    const std::string picture = ReadFile(gameFolder / "Resources/Common/close.png");
    for (const char* name : {"f10", "f2", "f1"}) gameFolder.Write(fmt::format("Resources/Run/{}.png", name), picture);
    std::string names;
    for (const SpritePtr& sprite : Resources::Get().LoadSprites("Run")) names += sprite->Name();
    EXPECT_EQ(names, "f1f2f10");
    // The second path leads back to the folder just read, so it must be refused for its form and
    // not for lack of files.
    for (const char* folder : {"Nothing", "../Resources/Run", ""})
        EXPECT_THAT(Resources::Get().LoadSprites(folder), IsEmpty());
}

}  // namespace
}  // namespace reelpath
