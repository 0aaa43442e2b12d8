/*
 * Opens one face of a font file twice over the same bytes: FreeType draws its outlines and
 * HarfBuzz picks and places its glyphs. Shape cuts a text into runs of one script, gives each to
 * HarfBuzz and returns the glyphs with lengths in em. Render draws one glyph by its id, the same
 * id that Shape returns, into rows of coverage. Both need the handles that the constructor fills
 * or throws over.
 */
#include "engine/text/FontFace.h"

#include <algorithm>

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H

#include "engine/system/Error.h"
#include "engine/text/Utf8.h"

namespace reelpath {
namespace {

constexpr int kSpacesPerTab = 4;

// Shaping a pile of combining marks takes quadratic time. Cutting a run costs no more than one kerning pair or mark.
constexpr size_t kLongestRun = 1024;

// Without ligatures every letter can have its own colour and caret position.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};

// The release function is part of the type, so the pointer needs no room for a deleter. The
// constant converts to the function pointer when it is called.
template <class T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// `end` is one past the last character. The script stays common when no character of the run names
// one.
struct ScriptRun {
    size_t end = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
};

// Punctuation, digits and marks join the script before them, or at the run's start the one after them.
ScriptRun RunFrom(std::u32string_view text, size_t start) {
    ScriptRun run{start};
    // 3000 letters of one script become runs of 1024, 1024 and 952.
    const size_t limit = std::min(text.size(), start + kLongestRun);
    for (; run.end < limit && !IsControlCharacter(text[run.end]); ++run.end) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), text[run.end]);
        if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) continue;
        // In U"(a б" the bracket leaves the script open, "a" makes it Latin, the blank joins and
        // "б" ends the run at 3.
        if (run.script != HB_SCRIPT_COMMON && run.script != script) break;
        run.script = script;
    }
    // Shape calls this only at a character that is no control character, and the first script met
    // never breaks. So a run holds at least one character and Shape's loop moves on.
    return run;
}

}  // namespace

// Both libraries read the one mapping of the file, so it comes first and goes last.
struct FontFace::Handles {
    Owned<hb_blob_t, hb_blob_destroy> file;
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    FT_Face outlines = nullptr;  // owned by the library
    Owned<hb_font_t, hb_font_destroy> shaper;
};

// If this throws, `handles_` is already built and frees what has been opened so far.
FontFace::FontFace(const Path& file, int index) : handles_(std::make_unique<Handles>()) {
    // A file that cannot be read gives an empty blob. FreeType refuses that below, so this case
    // too ends in an Error.
    handles_->file.reset(hb_blob_create_from_file(file.c_str()));
    unsigned size = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles_->file.get(), &size));

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("cannot open {}: FreeType does not start", file.string());
    handles_->library.reset(library);
    if (FT_New_Memory_Face(library, bytes, size, index, &handles_->outlines) != 0 ||
        !FT_IS_SCALABLE(handles_->outlines)) {
        throw Error("cannot open {}: not an outline font with a face {}", file.string(), index);
    }

    // The font keeps its own reference to the face, so this one may go at the end of the
    // constructor.
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(handles_->file.get(), index));
    handles_->shaper.reset(hb_font_create(face.get()));
}

// Defined here because the unique_ptr needs the complete Handles to delete it.
FontFace::~FontFace() = default;

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text, std::string_view language) const {
    hb_font_t* font = handles_->shaper.get();
    // The font's scale was left at its default, the units per em, so HarfBuzz answers in font
    // units. With 1000 units per em an advance of 500 becomes 0.5 em.
    const float emPerUnit = 1.f / hb_face_get_upem(hb_font_get_face(font));
    const hb_language_t tag = hb_language_from_string(language.data(), static_cast<int>(language.size()));
    hb_codepoint_t space = 0;
    hb_font_get_nominal_glyph(font, ' ', &space);

    const std::vector<std::uint32_t> characters(text.begin(), text.end());
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (size_t start = 0; start < text.size();) {
        // Control characters never reach HarfBuzz. Each becomes a space glyph of no width, or of
        // four spaces for a tab, so it still has an entry with its index.
        if (IsControlCharacter(text[start])) {
            const int advance = text[start] == '\t' ? kSpacesPerTab * hb_font_get_glyph_h_advance(font, space) : 0;
            glyphs.push_back({space, static_cast<std::uint32_t>(start++), advance * emPerUnit});
            continue;
        }
        const ScriptRun run = RunFrom(text, start);
        hb_buffer_clear_contents(buffer.get());
        // The whole text goes along with the run's range. HarfBuzz can see the neighbours across a
        // cut, and its clusters are indices into the whole text, not into the run.
        hb_buffer_add_utf32(buffer.get(), characters.data(), characters.size(), start, run.end - start);
        // Set for every run, as clearing the buffer also clears these properties. One fixed
        // direction keeps the clusters rising in all scripts.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), run.script);
        hb_buffer_set_language(buffer.get(), tag);
        hb_shape(font, buffer.get(), &kNoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        for (unsigned i = 0; i < count; ++i) {
            // After shaping, `codepoint` holds a glyph's id and no longer a character. A run may
            // give more or fewer glyphs than it has characters.
            glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance * emPerUnit,
                              Vec2(positions[i].x_offset, positions[i].y_offset) * emPerUnit});
        }
        start = run.end;
    }
    return glyphs;
}

Coverage FontFace::Render(unsigned glyph, int pixelsPerEm) const {
    const FT_Face face = handles_->outlines;
    // Hinting would fit the outline to one size, and this picture serves all of them.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The bitmap belongs to the face's one glyph slot, which the next load overwrites, so the
    // pixels are copied out.
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const PixelSize size(bitmap.width, bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};

    // FreeType gives the height of the top edge above the baseline. With a top of 45 and 60 rows,
    // the bottom lies at -15.
    Coverage coverage{{face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, size, {}};
    coverage.pixels.resize(size.x * size.y);
    for (int y = 0; y < size.y; ++y) {
        // FreeType's first row is the top one, so the rows are read from the last to the first.
        // Its rows may be padded, hence the step by pitch and not by width.
        std::copy_n(bitmap.buffer + (size.y - 1 - y) * bitmap.pitch, size.x, &coverage.pixels[y * size.x]);
    }
    return coverage;
}

}  // namespace reelpath
