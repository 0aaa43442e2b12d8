/*
 * Checks the glyph shake and the colour gradient by reading the vertices that labels produce, not
 * by comparing pictures. The shake tests lay out two labels with the same text and shake only one,
 * so the difference between their vertices is the shake itself. That holds only while both labels
 * have the same text, size and alignment.
 */
#include "core/effects/FontShake.h"
#include "core/effects/TextGradient.h"
#include "core/toolkit/ToolkitTest.h"

namespace reelpath {
namespace {

class TextEffectsTest : public ToolkitTest {
protected:
    // How far each glyph of "Shaken" is from the same one of "Still".
    std::vector<Vec2> Offsets() {
        const auto& shaken = Find<Label>("Shaken").Vertices();
        const auto& still = Find<Label>("Still").Vertices();
        std::vector<Vec2> offsets;
        for (size_t i = 0; i < still.size(); ++i) {
            const Vec2 offset = shaken.at(i).position - still[i].position;
            // The first vertex of a glyph sets its offset and the others must agree with it, so a
            // glyph may move but not be distorted.
            if (i % Label::kVerticesPerGlyph == 0) offsets.push_back(offset);
            EXPECT_THAT(offset, IsNear(offsets.back().x, offsets.back().y));
        }
        return offsets;
    }

    // The larger of the two axes counts, not the length: an offset of (1, 1) gives 1.
    float FarthestOffset() {
        float farthest = 0;
        for (const Vec2 offset : Offsets()) farthest = std::max({farthest, std::abs(offset.x), std::abs(offset.y)});
        return farthest;
    }

    FontShake& ShowShake(const std::string& attributes) {
        Show(fmt::format(R"(<Label name="Still" text="Find the key 找到钥匙" align="left"/>
                            <Label name="Shaken" text="Find the key 找到钥匙" align="left"><FontShake {}/></Label>)",
                         attributes));
        auto& shake = Find<FontShake>("Shaken");
        // The shake is handed its label here, before any test calls Play.
        shake.SetText(Find<Label>("Shaken"));
        return shake;
    }
};

TEST_F(TextEffectsTest, GlyphsJumpAboutTheirPlacesWithoutDriftingUntilStopped) {
    FontShake& shake = ShowShake(R"(shakeAmount="1.9")");
    for (int i = 0; i < 10; ++i) {
        shake.Play();
        const auto first = Offsets();
        EXPECT_NE(first.front(), first.back());
        // Offsets hold for two frames and change on the third. An amount of 1.9 moves glyphs by at
        // most 1, and 0.5 further down does not move them at all.
        game.Step(2);
        EXPECT_EQ(Offsets(), first);
        game.Step();
        EXPECT_NE(Offsets(), first);
        EXPECT_LE(FarthestOffset(), 1.001);
    }
    // Stopping freezes the glyphs where they are instead of putting them back. The next Play
    // starts from their true places again, which is why the last check finds 0.
    shake.Stop();
    const auto last = Offsets();
    game.Advance(1s);
    EXPECT_EQ(Offsets(), last);
    EXPECT_GT(FarthestOffset(), 0);

    shake.shakeAmount = 0.5f;
    shake.Play();
    EXPECT_EQ(FarthestOffset(), 0);
}

TEST_F(TextEffectsTest, TheShakeFollowsANewRectangleAndANewText) {
    FontShake& shake = ShowShake("");
    shake.Play();
    // Both labels get the same change, otherwise Still would no longer serve as the reference.
    for (const char* label : {"Still", "Shaken"}) {
        RectOf(label).SetSize({800, 100});
        Find<Label>(label).SetText("A text that is longer than the first one");
    }
    game.Advance(0.2s);
    EXPECT_THAT(FarthestOffset(), testing::AllOf(testing::Gt(0), testing::Le(1.001)));

    // Without text there are no glyphs to shake. The failure must be logged once, not again on
    // each frame of the 0.2 seconds.
    Find<Label>("Shaken").SetText("");
    shake.Play();
    game.Advance(0.2s);
    EXPECT_EQ(log.Take("GetRawVertex Failed."), 1);
}

TEST_F(TextEffectsTest, GradientsRunInTheirDirectionsOverAShadow) {
    std::string content = R"(<Image name="Paper" sprite="Common/paper_bg" anchor="stretch"/>)";
    // y is lowered before it is used, so the labels sit at 290, 100, -90 and -280.
    for (int y = 480; const char* direction : {"Horizontal", "Vertical", "LeftUpToRightDown", "LeftDownToRightUp"}) {
        content += fmt::format(R"(
            <Label name="{0}" text="{0} 国" fontSize="130" bold="true" pos="0 {1}">
              <TextGradient gradientDirection="{0}" topColor="pink" bottomColor="#2060E0" useEffect="true"
                            effectDistance="5 -5"/>
            </Label>)",
                               direction, y -= 190);
    }
    Show(content);
    KeepScreenshot(game.Screenshot(), "effect-text-gradient");

    auto& label = Find<Label>("Vertical");
    auto& gradient = Find<TextGradient>("Vertical");
    label.SetText("ab");
    const std::vector<MeshVertex> vertices = label.Vertices();
    // Two glyphs of 6 vertices make 12, and the shadow doubles them. The shadow comes first, so
    // that the text is drawn over it, and vertex i of the shadow matches vertex 12 + i of the
    // text.
    ASSERT_EQ(vertices.size(), 24u);
    std::string colors;
    for (size_t i = 0; i < 12; ++i) {
        colors += vertices[12 + i].color == gradient.topColor ? 'T' : 'B';
        EXPECT_EQ(vertices[i].color, Color::FromBytes(0, 0, 0, 128));
        EXPECT_THAT(vertices[i].position - vertices[12 + i].position, IsNear(5, -5));
    }
    // One glyph is two triangles, TBB and BTT, and both glyphs read alike because a vertical
    // gradient does not depend on x.
    EXPECT_EQ(colors, "TBBBTTTBBBTT");

    gradient.SetEnabled(false);
    ASSERT_EQ(label.Vertices().size(), 12u);
    EXPECT_EQ(label.Vertices()[0].color, label.GetColor());
}

}  // namespace
}  // namespace reelpath
