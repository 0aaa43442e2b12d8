/*
 * Puts camera blurs, grey images and a shader effect on one coloured scene and checks them by
 * probing pixels. The fixture builds its own cameras, points the canvas at UICamera and hides the
 * stage's own camera, so an effect on UICamera shows in the screenshots. Requested blurred
 * pictures arrive through callbacks on later frames and gather in shots, so a test has to step the
 * game before it looks there.
 */
#include "core/effects/BlurEffectManager.h"
#include "core/effects/GrayComponent.h"
#include "core/effects/PostEffectsBase.h"
#include "core/effects/RadiaBlur.h"
#include "core/toolkit/ToolkitTest.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RawImage.h"

namespace reelpath {
namespace {

// The effects start disabled, and UI3DCamera starts inactive, so a blur asked of it has to wait
// until a test shows it. Its plain blue background tells its pictures from those of UICamera.
constexpr std::string_view kCameras = R"(
<Object name="Cameras">
  <Camera name="UICamera" z="-10" depth="1" background="black">
    <RadiaBlur shader="Shaders/RadialBlur" enabled="false"/>
    <ScreenBlurEffect material="Blur" enabled="false"/>
  </Camera>
  <Camera name="UI3DCamera" depth="2" cullingMask="64" background="#0000FF" active="false">
    <ScreenBlurEffect material="Blur" enabled="false"/>
  </Camera>
  <BlurEffectManager/>
</Object>)";

// Red meets green 600 to the right of the centre.
constexpr const char* kScene = R"(
<Image name="Paper" sprite="Common/paper_bg" anchor="stretch"/>
<Image name="Red" size="300 500" pos="450 0" color="#FF0000"/>
<Image name="Green" size="300 500" pos="750 0" color="#00FF00"/>
<Image name="Blue" size="260 260" pos="-650 -280" rotation="30" color="#2060E0"/>
<Use template="Panel" name="Panel" size="760 420" pos="-300 200">
  <Label name="Title" text="Thirty nights 三十夜" pos="0 70" fontSize="64" color="ink"/>
  <Use template="PillButton" name="Ok" text="Continue" pos="0 -90"/>
</Use>
<Image name="Icon" sprite="Common/close_select" size="220 220" pos="-150 -300"><GrayComponent/></Image>
<Image name="Twin" sprite="Common/close_select" size="220 220" pos="100 -300"/>)";

class ImageEffectsTest : public ToolkitTest {
protected:
    ImageEffectsTest() {
        canvas.Require<Canvas>().SetCamera(cameras.Find<Camera>("UICamera"));
        stage.Find("Camera").Hide();
        Show(kScene);
    }

    // How much of the green shows in the red, that far from their edge.
    static float Bleed(const Bitmap& picture, float distance) {
        // Red spans x 300 to 600 and green 600 to 900, so distance 30 probes x 570, where a sharp
        // picture has no green at all. Scaling by picture size over window size lets the same
        // probe work on a reduced blur: a picture 480 wide from a window 1920 wide is read at a
        // quarter of the coordinates.
        return picture.At(Pixel({600 - distance, 0}) * Vec2(picture.size) / Vec2(Window::Get().Size())).g;
    }

    // The callback holds this, so it must not outlive the fixture. An empty shots afterwards
    // proves that nobody was called.
    BlurCallback Keep() {
        return [this](RenderTargetPtr picture) { shots.push_back(std::move(picture)); };
    }

    // Has to stay declared above blur: members are initialised in this order, and Instance() is
    // dereferenced on the next line, once the layout holding the manager has been built.
    SceneObject& cameras = stage.Adopt(Layout::Build(kCameras, "cameras"));
    BlurEffectManager& blur = *BlurEffectManager::Instance();
    std::vector<RenderTargetPtr> shots;
};

TEST_F(ImageEffectsTest, AScreenshotIsBlurredOnceAndKeepsWhileTheScreenStaysSharp) {
    blur.EnableBlurScreenshot(true, {}, Keep());
    EXPECT_EQ(Bleed(game.Screenshot(), 2), 0);
    game.Step(3);
    EXPECT_FALSE(Compositor::Get().HasSideEffects());

    // Each request gets a frame of its own, so shots[1] to shots[3] follow this list, while
    // shots[0] belongs to the default data asked for above.
    for (const BlurData data : {BlurData{1, 4, 4, 0}, BlurData{1, 0, 4, 1}, BlurData{1, 0, 0, 1}}) {
        blur.EnableBlurScreenshot(true, data, Keep());
        game.Step();
    }
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_EQ(shots[0]->Size(), PixelSize(480, 270));
    // The default blur carries green 30 into the red. The first listed one reaches 6 but not 30,
    // and the second does not even reach 6.
    EXPECT_GT(Bleed(shots[0]->Read(), 30), 0.1);
    EXPECT_GT(Bleed(shots[1]->Read(), 6), 0.1);
    EXPECT_LT(Bleed(shots[1]->Read(), 30), 0.02);
    EXPECT_EQ(Bleed(shots[2]->Read(), 6), 0);
    EXPECT_EQ(shots[3]->Size(), PixelSize(1920, 1080));

    Show(R"(<RawImage name="Bg" anchor="stretch"/>)").Find<RawImage>("Bg").SetTexture(shots[1]);
    KeepScreenshot(game.Screenshot(), "effect-blur-light");
}

TEST_F(ImageEffectsTest, ALiveBlurOutranksAScreenshotAndLastsUntilSwitchedOff) {
    blur.EnableBlurScreenshot(true, {}, Keep());
    blur.EnableBlurCameraEffect(true);
    game.Step();
    const Bitmap blurred = game.Screenshot();
    KeepScreenshot(blurred, "effect-blur");
    EXPECT_GT(Bleed(blurred, 30), 0.1);
    // The red image ends at y 250, so this point lies 20 beyond it, and a red cast here means that
    // the colour has spilled out.
    EXPECT_GT(blurred.At(Pixel({450, 270})).r - blurred.At(Pixel({450, 270})).g, 0.2);

    blur.DisabledBlurCameraEffect(true);
    EXPECT_EQ(Bleed(game.Screenshot(), 2), 0);
    EXPECT_THAT(shots, IsEmpty());
}

TEST_F(ImageEffectsTest, EachCameraHasItsOwnBlurAndACallbackMayAskAgain) {
    // The first argument picks the camera: false means UI3DCamera. The outer callback asks again
    // from within itself, so the only picture kept is the second one, and it needs a second frame.
    blur.EnableBlurScreenshot(false, {}, [&](RenderTargetPtr) { blur.EnableBlurScreenshot(false, {}, Keep()); });
    // Switching off the other camera's blur must not cancel the request waiting here.
    blur.DisabledBlurCameraEffect(true);
    game.Step(2);
    EXPECT_THAT(shots, IsEmpty());
    cameras.Find("UI3DCamera").Show();
    game.Step(2);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_THAT(shots[0]->Read().At({9, 9}), LooksLike(0, 0, 1));
}

TEST_F(ImageEffectsTest, WithoutItsMaterialTheBlurChangesNothingAndCallsNobody) {
    cameras.Find<ScreenBlurEffect>("UICamera").blur_mat = nullptr;
    blur.EnableBlurScreenshot(true, {}, Keep());
    game.Step();
    EXPECT_THAT(shots, IsEmpty());
    EXPECT_FALSE(Compositor::Get().HasSideEffects());
    blur.EnableBlurCameraEffect(true);
    EXPECT_EQ(Bleed(game.Screenshot(), 2), 0);

    // A camera that is gone is passed over.
    cameras.Find("UICamera").Destroy();
    game.Step();
    blur.EnableBlurCameraEffect(true);
    EXPECT_FALSE(blur.EnableBlurScreenshot(true, {}, Keep()));

    // Comes last, because blur refers to the manager that goes away with these cameras.
    cameras.Destroy();
    EXPECT_EQ(BlurEffectManager::Instance(), nullptr);
}

TEST_F(ImageEffectsTest, TheRadialBlurStreaksAwayFromItsCentreAndIsSharpAtLevelOne) {
    const Bitmap sharp = game.Screenshot();
    auto& radial = cameras.Find<RadiaBlur>("UICamera");
    radial.SetEnabled(true);
    radial.Level = 1;
    EXPECT_TRUE(game.Screenshot().pixels == sharp.pixels);

    radial.Level = 50;
    // The centre falls at 0.438 * 1920 = 841, which is 119 left of the middle and so left of the
    // red and green edge. Streaks run outwards from it: red is dragged into the green at 660, but
    // no green comes back into the red.
    radial.CenterX = 0.438f;
    radial.CenterY = 0.334f;
    const Bitmap streaked = game.Screenshot();
    KeepScreenshot(streaked, "effect-radial-blur");
    EXPECT_GT(streaked.At(Pixel({660, 0})).r, 0.3);
    EXPECT_EQ(Bleed(streaked, 20), 0);

    // With the centre moved onto the edge itself, 1560 / 1920, there is hardly any streak beside
    // it, and 5 to the right is pure green.
    radial.CenterX = (960 + 600) / 1920.f;
    EXPECT_THAT(ColorAt({605, 0}), LooksLike(0, 1, 0));
}

TEST_F(ImageEffectsTest, AnImageIsGreyedWhileHiddenAndGetsItsColoursBack) {
    SceneObject& red = Widgets::Find("TestForm:Red");
    red.Hide();
    // The component is added and switched while its object is hidden, so the grey has to take hold
    // once the image is shown.
    auto& gray = red.Add<GrayComponent>();
    gray.SetGray(true);
    red.Show();
    Find<GrayComponent>("Icon").SetGray();
    KeepScreenshot(game.Screenshot(), "effect-gray");
    EXPECT_THAT(ColorAt({450, 0}), LooksLike(0.3, 0.3, 0.3));
    gray.SetGray(false);
    EXPECT_THAT(ColorAt({450, 0}), LooksLike(1, 0, 0));
}

class Filter : public PostEffectsBase {
    void OnRenderImage(const Texture& source, RenderTarget& destination) override {
        Renderer::Get().Blit(source, &destination, GetMaterial());
    }
};

TEST_F(ImageEffectsTest, APostEffectMakesItsMaterialAnewAfterBeingDisabled) {
    auto& filter = cameras.Find("UICamera").Add<Filter>();
    filter.shader = Resources::Get().LoadShader("Shaders/Gray");
    EXPECT_THAT(ColorAt({450, 0}), LooksLike(0.3, 0.3, 0.3));
    // The shader is taken away while the effect is disabled. Plain red afterwards shows that the
    // material made from the old shader was not used again.
    filter.SetEnabled(false);
    filter.shader = nullptr;
    filter.SetEnabled(true);
    EXPECT_THAT(ColorAt({450, 0}), LooksLike(1, 0, 0));
}

}  // namespace
}  // namespace reelpath
