// The dissolve burns a picture away through its noise, with a warm rim at the front.
#include "core/effects/UIDissolve.h"
#include "core/toolkit/ToolkitTest.h"

namespace reelpath {
namespace {

class DissolveTest : public ToolkitTest {
protected:
    DissolveTest() {
        Show(R"(<Image name="Paper" anchor="stretch" color="#FFFFFF"/>
                <Image name="Photo" size="1200 900" color="#205080"><UIDissolve/></Image>)");
    }
    // The share of the photo's pixels that show its own blue, and that glow in a warm colour.
    std::pair<float, float> Shares() {
        const Bitmap picture = game.Screenshot();
        int blue = 0, warm = 0, all = 0;
        // Well inside the photo, whatever the window's size.
        const Vec2 half = Vec2(Window::Get().Size()) / 4.f;
        for (float x = -1; x < 1; x += 0.04f) {
            for (float y = -1; y < 1; y += 0.04f) {
                const Color color = picture.At(Pixel(half * Vec2(x, y)));
                ++all;
                if (color.b > color.r + 0.2f) ++blue;
                if (color.r > 0.8f && color.b < 0.75f) ++warm;
            }
        }
        return {float(blue) / all, float(warm) / all};
    }
    UIDissolve& Effect() { return Find<UIDissolve>("Photo"); }
};

TEST_F(DissolveTest, TheFactorTakesThePictureFromWholeToGone) {
    UIDissolve& effect = Effect();
    ASSERT_TRUE(effect.IsApplied());
    effect.SetEffectFactor(0);
    EXPECT_EQ(Shares(), std::pair(1.f, 0.f));

    effect.SetEffectFactor(0.5f);
    KeepScreenshot(game.Screenshot(), "effect-dissolve");
    const auto [blue, warm] = Shares();
    EXPECT_GT(blue, 0.2f);
    EXPECT_LT(blue, 0.8f);
    EXPECT_GT(warm, 0.02f);

    effect.SetEffectFactor(1);
    EXPECT_EQ(Shares(), std::pair(0.f, 0.f));
    effect.Remove();
    EXPECT_EQ(Shares(), std::pair(1.f, 0.f));
}

}  // namespace
}  // namespace reelpath
