#pragma once

#include <map>
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/text/fonts.h"

namespace engine {

struct GlyphPicture {
    TextureRef page;  ///< none for a blank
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
    /// Finds room on the page, or on a new one.
    Vec2i Allocate(Vec2i size);

    std::map<std::pair<const Glyph*, float>, GlyphPicture> mPictures;
    std::shared_ptr<Texture> mPage;  // the one that is being filled
    Vec2i mCursor;
    int mShelfHeight = 0;
};

}  // namespace engine
