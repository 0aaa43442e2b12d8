/*
 * Checks FontLibrary on the game's own resources and on small folders written by the FontFolder
 * fixture. Write fills in a Fonts.json with one part changed, and ExpectRefusal builds a library
 * on it to see that the error names both the file and the cause. Damage inside a font file shows
 * later, when text is shaped with it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/system/Error.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"

namespace reelpath {
namespace {

TEST(FontLibrary, FindsTheGamesFontsAndMaterialsByName) {
    const FontLibrary library(REELPATH_GAME_DIR "/Resources");
    EXPECT_EQ(library.DefaultFont().name, "AaRiXiRuanMengTianXinTi-2 SDF");
    EXPECT_NE(library.FindFont("ChosunKg SDF"), nullptr);
    EXPECT_EQ(library.FindFont(""), nullptr);
    for (const std::string name :
         {"Shadow", "Shadow1", "Shadow2", "BlackShadow", "BlackOutline", "Outline", "Outline-Red", "RedShadow"}) {
        // A style belongs to no single font: both fonts lead to the same material object, through
        // the font's name, a space and the style.
        const FontMaterial* material = library.FindStyle(name);
        ASSERT_NE(material, nullptr) << name;
        EXPECT_EQ(library.FindMaterial("ChosunKg SDF " + name), material);
        EXPECT_EQ(library.FindMaterial(library.DefaultFont().name + " " + name), material);
    }
    // In turn: no font, an empty font name, an unknown font, no style and an unknown style.
    for (const char* name : {"Shadow", " Shadow", "Other SDF Shadow", "ChosunKg SDF", "ChosunKg SDF Glow"}) {
        EXPECT_EQ(library.FindMaterial(name), nullptr) << name;
    }
}

class FontFolder : public testing::Test {
protected:
    // The file exists but holds no font, which is enough to build a library, since its content
    // matters at first use.
    FontFolder() { ReplaceFile(folder / "a.ttf", "no font"); }
    ~FontFolder() override { std::filesystem::remove_all(folder); }

    void Write(std::string_view file, std::string_view material = "{}", std::string_view defaultFont = "A") {
        // fmt turns doubled braces into single ones. The three plain pairs take the default font,
        // the bold file and the material, in that order; the regular file is a.ttf throughout.
        constexpr auto kFormat =
            R"({{"default": "{}", "fonts": {{"A": {{"regular": "a.ttf", "bold": "{}"}}}}, "materials": {{"M": {}}}}})";
        ReplaceFile(folder / "Fonts.json", fmt::format(kFormat, defaultFont, file, material));
    }

    void ExpectRefusal(std::string_view cause) {
        try {
            const FontLibrary library(folder);
            ADD_FAILURE() << "accepted in spite of: " << cause;
        } catch (const Error& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.find("Fonts.json") != message.npos && message.find(cause) != message.npos) << message;
        }
    }

    // The process id keeps test programs that run at the same time out of each other's folder.
    const Path folder = Path(testing::TempDir()) / fmt::format("reelpath-fonts-{}", getpid());
};

TEST_F(FontFolder, MaterialsAreReadInFull) {
    Write("a.ttf", R"({"outlineColor": "#FF0000", "outlineWidth": 0.1, "shadowColor": "#000000",
                       "shadowOffset": [0.5, -1], "shadowSoftness": 0.02, "shadowWidth": 0.03})");
    const FontLibrary library(folder);
    const FontMaterial& material = *library.FindStyle("M");
    EXPECT_EQ(material.outlineColor, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(material.shadowColor, Color::Black());
    EXPECT_EQ(material.shadowOffset, Vec2(0.5, -1));
    EXPECT_EQ(Vec3(material.outlineWidth, material.shadowSoftness, material.shadowWidth), Vec3(0.1, 0.02, 0.03));
}

TEST_F(FontFolder, BadDataIsRefusedWithTheFileAndTheCause) {
    // Nothing has written Fonts.json yet, so this is the case of a missing file.
    ExpectRefusal("cannot read");
    const struct {
        std::string_view file, material, defaultFont, cause;
    } cases[] = {
        {"a.ttf", "{", "A", "parse error"},
        {"b.ttf", "{}", "A", "b.ttf is missing"},
        {"../a.ttf", "{}", "A", "outside"},
        {"a.ttf", "{}", "B", "default font"},
        {"a.ttf", R"({"outlineColor": "pink"})", "A", "pink"},
        {"a.ttf", R"({"glow": 1})", "A", "glow"},
        {"a.ttf", R"({"shadowWidth": 0.15, "shadowSoftness": 0.1})", "A", "reaches further"},
    };
    for (const auto& [file, material, defaultFont, cause] : cases) {
        Write(file, material, defaultFont);
        ExpectRefusal(cause);
    }
}

TEST_F(FontFolder, ADamagedFontIsAnErrorWhenFirstUsed) {
    Write("a.ttf");
    const FontLibrary library(folder);
    // ShapedText is given no library and uses the living one, so the library above must stay in
    // scope.
    EXPECT_THROW(ShapedText("a", {}), Error);
}

}  // namespace
}  // namespace reelpath
