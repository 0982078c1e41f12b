/*
 * Reads glyph numbers, advances, kerning and outlines from one face through FreeType. Everything
 * is loaded unscaled, in the font's own units, and turned into ems on the way out. For an outline,
 * FreeType calls back into a pen that flattens each line and curve into edges; quadratic curves
 * are first rewritten as cubic ones, so one routine handles both.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include "engine/base/error.h"

namespace engine {
namespace {

constexpr float kCurveTolerance = 0.001f;  // ems that an edge may stray from the curve it stands for

/// Follows an outline's lines and curves and notes them as straight edges.
struct Pen {
    float unit = 1;
    Vec2 at;
    std::vector<OutlineEdge> edges;

    static Pen& Of(void* pen) { return *static_cast<Pen*>(pen); }
    Vec2 Point(const FT_Vector* point) const { return Vec2(point->x, point->y) * unit; }

    void LineTo(Vec2 to) {
        edges.push_back({at, to});
        at = to;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 d) {
        const Vec2 a = at;
        // The larger second difference of the control points bounds how far the curve bends from a
        // straight line, and the error falls with the square of the step count. A bend of 0.12
        // gives the root of 90, about 9.5, so 10 steps; a straight curve gets one.
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / kCurveTolerance));
        for (int step = 1; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const float s = 1 - t;
            LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
        }
        // Ends on the given point itself, not a computed one, so that rounding leaves no gap
        // before the next edge.
        LineTo(d);
    }
};

constexpr FT_Outline_Funcs kPenMoves{
    .move_to =
        [](const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            pen.at = pen.Point(to);
            // Zero tells FreeType to go on; another value would stop the walk.
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            pen.LineTo(pen.Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            // A quadratic curve equals the cubic whose inner points lie two thirds of the way from
            // each end to the control point.
            const Vec2 pull = 2.0f * pen.Point(control);
            pen.CurveTo((pen.at + pull) / 3.0f, (pen.Point(to) + pull) / 3.0f, pen.Point(to));
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Pen& pen = Pen::Of(user);
            pen.CurveTo(pen.Point(first), pen.Point(second), pen.Point(to));
            return 0;
        },
    .shift = 0,
    .delta = 0,
};

std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
    FT_ULong length = 0;
    // Without a buffer and with a length of zero, FreeType only reports the table's length. A face
    // that lacks the table gives an empty result, which later reads as no kerning.
    if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
    std::vector<uint8_t> table(length);
    FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
    return table;
}

}  // namespace

FontFace::FontFace(const std::filesystem::path& file, std::string_view family) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw Error("FreeType does not start");
    // Owned before the search, so the library is closed even if the constructor throws.
    mLibrary.reset(library);

    FT_Face face = nullptr;
    // Tries the faces of a collection in turn until an index fails to open; a file that cannot be
    // opened ends the same way. Taking each new face closes the one before.
    for (int index = 0; FT_New_Face(library, file.c_str(), index, &face) == 0; ++index) {
        mFace.reset(face);
        // A prefix is enough, so a face whose family name goes on after the requested words also
        // matches.
        if (std::string_view(face->family_name).starts_with(family)) return;
    }
    throw Error("The font \"{}\" is not in {}", family, file.string());
}

int FontFace::GlyphOf(char32_t character) const {
    return static_cast<int>(FT_Get_Char_Index(mFace.get(), character));
}

float FontFace::Advance(int glyph) const {
    FT_Fixed advance = 0;
    FT_Get_Advance(mFace.get(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE, &advance);
    return ToEms(advance);
}

float FontFace::Kerning(int left, int right) {
    // An empty table is remembered as well, so the file is asked only once.
    if (!mKerning) mKerning.emplace(ReadTable(mFace.get(), TTAG_GPOS));
    return ToEms(mKerning->Between(left, right));
}

std::vector<OutlineEdge> FontFace::Outline(int glyph) const {
    Pen pen;
    pen.unit = ToEms(1);
    // A glyph that does not load has no edges, just like a blank one.
    if (FT_Load_Glyph(mFace.get(), static_cast<FT_UInt>(glyph), FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&mFace->glyph->outline, &kPenMoves, &pen);
    // A member of a local is not moved out by itself, so without this the edges would be copied.
    return std::move(pen.edges);
}

float FontFace::ToEms(long units) const {
    return static_cast<float>(units) / mFace->units_per_EM;
}

void FontFace::Closer::operator()(FT_LibraryRec_* library) const {
    FT_Done_FreeType(library);
}

// Must run before the library closes, as that frees its faces too. The members' order sees to it:
// the face is declared last and so destroyed first.
void FontFace::Closer::operator()(FT_FaceRec_* face) const {
    FT_Done_Face(face);
}

}  // namespace engine
