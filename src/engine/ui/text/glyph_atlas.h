#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/ui/text/fonts.h"

namespace engine {

/// A square of distance fields, one byte a pixel. It only ever gains glyphs.
struct GlyphPage {
    static constexpr int kSide = 1024;

    std::vector<uint8_t> pixels = std::vector<uint8_t>(size_t{kSide} * kSide);
    uint64_t revision = 0;  ///< changes with the pixels, and is never the same for two pages
};

struct GlyphPicture {
    const GlyphPage* page = nullptr;  ///< none for a blank
    Rect uv;
    Rect quad;  ///< ems from the pen
};

/// The distance fields of the glyphs that have been drawn so far.
class GlyphAtlas {
public:
    /// How many ems a field reaches beyond the glyph on every side.
    static constexpr float kReach = 0.25f;

    /// Large type gets a finer field, which keeps its corners.
    const GlyphPicture& Picture(const Glyph& glyph, float fontSize);

private:
    GlyphPicture Draw(const Glyph& glyph, float pixelsPerEm);
    /// Finds room on the last page, or on a new one.
    Vec2i Allocate(Vec2i size);

    std::map<std::pair<const Glyph*, float>, GlyphPicture> mPictures;
    std::deque<GlyphPage> mPages;
    Vec2i mCursor;
    int mShelfHeight = 0;
};

}  // namespace engine
