#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/pair_kerning.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace engine {

/// One face of a font file. Lengths are in ems, unhinted, y up from the baseline.
class FontFace {
public:
    /// Opens the face of this family in a font file or collection; raises an error when there is none.
    FontFace(const std::filesystem::path& file, std::string_view family);

    /// The glyph that draws the character, or 0.
    int GlyphOf(char32_t character) const;
    float Advance(int glyph) const;
    /// What to add to the advance of `left` when `right` follows it.
    float Kerning(int left, int right);
    std::vector<OutlineEdge> Outline(int glyph) const;

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
        void operator()(FT_FaceRec_* face) const;
    };

    float ToEms(long units) const;

    std::unique_ptr<FT_LibraryRec_, Closer> mLibrary;
    std::unique_ptr<FT_FaceRec_, Closer> mFace;
    std::optional<PairKerning> mKerning;  // read on first use
};

}  // namespace engine
