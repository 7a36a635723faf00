/*
 * Shapes text with HarfBuzz and draws its glyphs with FreeType, both from the same font files.
 * Shape splits a line into runs of letters that share a face and shapes each run; ImageOf later
 * turns a glyph into a picture in an atlas page and remembers it by face, glyph, size and outline.
 * A Glyph names its face by its place in kFontFiles, so it outlives Trim, but a GlyphImage points
 * into a page and does not. The buffers and caches in State are shared without locks, so calls
 * must not overlap.
 */
#include "platform/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/Log.h"
#include "platform/FontFaces.h"

namespace gh {
namespace {

struct FontFile {
    const char* path;
    int index;
};

constexpr std::string_view kFontFolder = "/usr/share/fonts/";
// In the order of fallback. Font::Body starts at the second, and Font::Regular at kFirstRegular. Each of the faces
// from kFirstOwnFace on is a font of its own, which falls back as Font::Display does.
constexpr std::array<FontFile, 22> kFontFiles = {{
    {"opentype/league-spartan/LeagueSpartan-ExtraBold.otf", 0},
    {"truetype/noto/NotoSans-Bold.ttf", 0},
    {"opentype/noto/NotoSansCJK-Bold.ttc", 2},  // simplified Chinese forms
    {"truetype/noto/NotoSansThai-Bold.ttf", 0},
    {"truetype/noto/NotoSansMyanmar-Bold.ttf", 0},
    {"truetype/noto/NotoSansBengali-Bold.ttf", 0},
    {"truetype/noto/NotoSansSymbols-Bold.ttf", 0},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", 0},
    {"truetype/noto/NotoSans-Regular.ttf", 0},
    {"opentype/noto/NotoSansCJK-Regular.ttc", 2},
    {"truetype/noto/NotoSansThai-Regular.ttf", 0},
    {"truetype/noto/NotoSansMyanmar-Regular.ttf", 0},
    {"truetype/noto/NotoSansBengali-Regular.ttf", 0},
    {"truetype/noto/NotoSansSymbols-Regular.ttf", 0},
    {"truetype/noto/NotoSansSymbols2-Regular.ttf", 0},
    {"truetype/noto/NotoSansDisplay-Bold.ttf", 0},
    {"truetype/noto/NotoSerifDisplay-Bold.ttf", 0},
    {"truetype/noto/NotoSansDisplay-BoldItalic.ttf", 0},
    {"truetype/noto/NotoSerifDisplay-BoldItalic.ttf", 0},
    {"opentype/noto/NotoSerifCJK-Bold.ttc", 2},  // simplified Chinese forms
    {"opentype/noto/NotoSansCJK-Bold.ttc", 7},   // the monospaced simplified Chinese forms
    {"opentype/league-spartan/LeagueSpartan-Light.otf", 0},
}};
constexpr std::size_t kFirstRegular = 8;
constexpr std::size_t kFirstOwnFace = 15;
constexpr int kHouseFonts = 3;
// A new font in FontFaces.h needs its file at the matching place at the end of the list. 15 + 10 -
// 3 = 22 checks the count, but not the order.
static_assert(kFirstOwnFace + faces::kFontCount - kHouseFonts == kFontFiles.size());

// Wide and low: most screens' letters fit on one page, and a page drawn from is one batch. The renderer holds a page
// only down to its lowest shelf.
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;
constexpr int kPadding = 2;  // clear pixels around a glyph, so that its edge fades out
constexpr std::size_t kMostPages = 6;
constexpr float kSubpixels = 64;    // FreeType's 26.6 fixed point
constexpr float kOutlineSteps = 4;  // outlines are cached to a quarter of a pixel
constexpr int kShapingUnitsPerEm = 4096;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

// The two handles are opened apart: shaping needs only the shaper, and the outlines wait until a
// glyph is drawn. `tried` concerns the shaper alone.
struct Face {
    bool tried = false;
    Handle<hb_font_t, hb_font_destroy> shaper;
    Handle<FT_FaceRec_, FT_Done_Face> outlines;
};

std::string PathOf(std::size_t face) {
    return std::string(kFontFolder) + kFontFiles[face].path;
}

// Marks and joiners must be shaped with the letter before them.
bool ClingsToPrevious(hb_codepoint_t letter) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), letter)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return true;
        default: return false;
    }
}

// Fills pages shelf by shelf.
class Atlas {
public:
    GlyphImage Add(const FT_BitmapGlyphRec& glyph, float pixelSize) {
        const FT_Bitmap& bitmap = glyph.bitmap;
        const int width = static_cast<int>(bitmap.width) + 2 * kPadding;
        const int height = static_cast<int>(bitmap.rows) + 2 * kPadding;
        // A blank such as a space takes no room and gets a null texture, and so does a glyph too
        // large for a page.
        if (bitmap.width == 0 || bitmap.rows == 0 || width > kPageWidth || height > kPageHeight) return {};
        MakeRoom(width, height);

        // Rows can lie further apart in FreeType's bitmap than they are wide, so they are packed
        // before the upload.
        std::vector<std::uint8_t> coverage;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
            coverage.insert(coverage.end(), first, first + bitmap.width);
        }
        Texture& page = *pages_.back();
        page.Write(x_ + kPadding, y_ + kPadding, width - 2 * kPadding, height - 2 * kPadding, coverage);

        const auto vec = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)}; };
        const auto uv = [](int x, int y) {
            return Vec2{static_cast<float>(x) / kPageWidth, static_cast<float>(y) / kPageHeight};
        };
        // The quad includes the padding, so its corner moves out by as much and the glyph stays in
        // place: one 10 pixels wide at size 32 gets a quad 14 / 32 = 0.4375 em wide.
        const GlyphImage image{&page, uv(x_, y_), uv(x_ + width, y_ + height),
                               vec(glyph.left - kPadding, glyph.top + kPadding) / pixelSize,
                               vec(width, height) / pixelSize};
        x_ += width;
        shelfHeight_ = std::max(shelfHeight_, height);
        return image;
    }

    std::size_t PageCount() const { return pages_.size(); }

private:
    // The shelf is tested first, since a new one moves y_ and may in turn call for a new page.
    // With x_ at 2030 and a shelf 40 high, a glyph 30 wide would end at 2060, past 2048, so it
    // goes to x 0, 40 lower. Earlier pages are not returned to.
    void MakeRoom(int width, int height) {
        if (x_ + width > kPageWidth) {
            y_ += shelfHeight_;
            x_ = shelfHeight_ = 0;
        }
        if (pages_.empty() || y_ + height > kPageHeight) {
            pages_.push_back(std::make_unique<Texture>(kPageWidth, kPageHeight));
            x_ = y_ = shelfHeight_ = 0;
        }
    }

    // Held by pointer, so that a Texture keeps the address stored in the images when the vector
    // grows.
    std::vector<std::unique_ptr<Texture>> pages_;
    int x_ = 0;
    int y_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace

struct Fonts::State {
    // Declared before the faces so that it is destroyed after them: FT_Done_FreeType would free
    // their handles itself.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<Face, kFontFiles.size()> faces;
    Handle<hb_buffer_t, hb_buffer_destroy> letters{hb_buffer_create()};
    Handle<hb_buffer_t, hb_buffer_destroy> run{hb_buffer_create()};
    Atlas atlas;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    int rasterised = 0;

    hb_font_t* Shaper(std::size_t index) {
        Face& face = faces[index];
        if (face.tried) return face.shaper.get();
        // Set before the attempt, so a missing font is looked for and logged once, not for each
        // letter.
        face.tried = true;
        const Handle<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(PathOf(index).c_str()));
        if (!blob) {
            LogWarning("The font {} is not installed", PathOf(index));
            return nullptr;
        }
        // HarfBuzz counts references: the font keeps the face, and the face the blob, after these
        // handles are gone.
        const Handle<hb_face_t, hb_face_destroy> tables(
            hb_face_create(blob.get(), static_cast<unsigned>(kFontFiles[index].index)));
        face.shaper.reset(hb_font_create(tables.get()));
        hb_font_set_scale(face.shaper.get(), kShapingUnitsPerEm, kShapingUnitsPerEm);
        return face.shaper.get();
    }

    FT_Face Outlines(std::size_t index) {
        if (FT_Library created = nullptr; !library && FT_Init_FreeType(&created) == 0) library.reset(created);
        Face& face = faces[index];
        FT_Face opened = nullptr;
        if (!face.outlines &&
            FT_New_Face(library.get(), PathOf(index).c_str(), kFontFiles[index].index, &opened) == 0) {
            face.outlines.reset(opened);
        }
        return face.outlines.get();
    }

    // A font with a face of its own tries that first: kSerifDisplay is 4, so its face is 15 + 4 -
    // 3 = 16. Failing that, it asks again as Display, which cannot recurse further. Otherwise the
    // first face with the letter wins. When none has it, the first of the range is returned, and
    // shaping with that gives glyph 0, or no glyph if its file is missing.
    std::size_t FaceFor(hb_codepoint_t letter, Font font) {
        if (const int own = static_cast<int>(font); own >= kHouseFonts && own < faces::kFontCount) {
            const std::size_t face = kFirstOwnFace + static_cast<std::size_t>(own - kHouseFonts);
            hb_codepoint_t id = 0;
            if (hb_font_t* shaper = Shaper(face); shaper && hb_font_get_nominal_glyph(shaper, letter, &id)) return face;
            return FaceFor(letter, Font::Display);
        }
        const std::size_t first = font == Font::Display ? 0 : font == Font::Body ? 1 : kFirstRegular;
        const std::size_t end = font == Font::Regular ? faces.size() : kFirstRegular;
        for (std::size_t index = first; index < end; ++index) {
            hb_codepoint_t id = 0;
            if (hb_font_t* shaper = Shaper(index); shaper && hb_font_get_nominal_glyph(shaper, letter, &id))
                return index;
        }
        return first;
    }

    void ShapeRun(std::string_view text, unsigned from, unsigned to, std::size_t face, std::vector<Glyph>& glyphs) {
        hb_font_t* shaper = Shaper(face);
        if (!shaper) return;
        hb_buffer_clear_contents(run.get());
        // HarfBuzz gets the whole text with the run marked in it, so clusters count bytes from the
        // start of the text, and the letters around the run serve as context.
        hb_buffer_add_utf8(run.get(), text.data(), static_cast<int>(text.size()), from, static_cast<int>(to - from));
        hb_buffer_set_direction(run.get(), HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(run.get());
        // No ligatures, so that a caret can stand between any two letters.
        const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
        hb_shape(shaper, run.get(), &noLigatures, 1);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(run.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(run.get(), nullptr);
        const auto ems = [](hb_position_t units) { return static_cast<float>(units) / kShapingUnitsPerEm; };
        for (unsigned i = 0; i < count; ++i) {
            glyphs.push_back({static_cast<std::uint16_t>(face), static_cast<std::uint16_t>(infos[i].codepoint),
                              infos[i].cluster, ems(positions[i].x_advance),
                              Vec2{ems(positions[i].x_offset), ems(positions[i].y_offset)}});
        }
    }

    // An empty image stands for a failure. ImageOf caches that too, so it is not tried again
    // before the atlas is emptied.
    GlyphImage Rasterise(const Glyph& glyph, int pixelSize, float outlinePixels) {
        ++rasterised;
        FT_Face face = Outlines(glyph.face);
        FT_Glyph shape = nullptr;
        if (!face || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
            FT_Load_Glyph(face, glyph.id, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face->glyph, &shape) != 0) {
            return {};
        }
        if (FT_Stroker stroker = nullptr; outlinePixels > 0 && FT_Stroker_New(library.get(), &stroker) == 0) {
            FT_Stroker_Set(stroker, std::lround(outlinePixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&shape, stroker, true);
            FT_Stroker_Done(stroker);
        }
        const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Taken over only now, because stroking and conversion replace the glyph that `shape`
        // points to. If the conversion fails, this frees the outline.
        const Handle<FT_GlyphRec_, FT_Done_Glyph> owner(shape);
        return drawn ? atlas.Add(*reinterpret_cast<FT_BitmapGlyph>(shape), static_cast<float>(pixelSize))
                     : GlyphImage{};
    }
};

Fonts::Fonts() : state_(std::make_unique<State>()) {}

Fonts::~Fonts() = default;

std::vector<Glyph> Fonts::Shape(std::string_view text, Font font) {
    if (text.empty()) return {};
    hb_buffer_t* buffer = state_->letters.get();
    hb_buffer_clear_contents(buffer);
    // Nothing is shaped in this buffer: it only decodes the UTF-8 into code points, each with the
    // byte at which it starts.
    hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, -1);
    unsigned count = 0;
    const hb_glyph_info_t* letters = hb_buffer_get_glyph_infos(buffer, &count);

    std::vector<Glyph> glyphs;
    unsigned runStart = 0;
    std::size_t runFace = state_->FaceFor(letters[0].codepoint, font);
    for (unsigned i = 1; i < count; ++i) {
        // A mark stays in its letter's run even when that face lacks it; in a run of its own it
        // could not be placed on the letter.
        if (ClingsToPrevious(letters[i].codepoint)) continue;
        const std::size_t face = state_->FaceFor(letters[i].codepoint, font);
        if (face == runFace) continue;
        // "Hi你" with its last letter in another face gives two runs, bytes 0 to 2 and 2 to 5, the
        // end not included.
        state_->ShapeRun(text, runStart, letters[i].cluster, runFace, glyphs);
        runStart = letters[i].cluster;
        runFace = face;
    }
    state_->ShapeRun(text, runStart, static_cast<unsigned>(text.size()), runFace, glyphs);
    return glyphs;
}

const GlyphImage& Fonts::ImageOf(const Glyph& glyph, int pixelSize, float outline) {
    // Rounded up, so that a thin outline does not become none: 0.05 em at 32 pixels is 1.6 pixels
    // or 6.4 steps, which makes 7, drawn as 1.75 pixels.
    const auto steps = static_cast<std::uint16_t>(std::ceil(outline * static_cast<float>(pixelSize) * kOutlineSteps));
    // Each part has sixteen bits; a pixel size of 65536 or more would run into the glyph's id.
    const std::uint64_t key = std::uint64_t{glyph.face} << 48 | std::uint64_t{glyph.id} << 32 |
                              static_cast<std::uint64_t>(pixelSize) << 16 | steps;
    // An unordered_map leaves its elements in place as it grows, so the returned reference holds
    // until Trim clears the map.
    const auto [entry, isNew] = state_->images.try_emplace(key);
    if (isNew) entry->second = state_->Rasterise(glyph, pixelSize, steps / kOutlineSteps);
    return entry->second;
}

void Fonts::Trim() {
    if (state_->atlas.PageCount() <= kMostPages) return;
    // The images point to the atlas's pages, so both go together. The opened faces stay.
    state_->images.clear();
    state_->atlas = {};
}

int Fonts::RasterisedCount() const {
    return state_->rasterised;
}

}  // namespace gh
