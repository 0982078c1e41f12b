/*
 * Draws each glyph's distance field once per resolution and packs the fields into square pages. A
 * request looks in the cache first; a miss scales the outline to pixels, makes the field, finds
 * room on a shelf of the current page and copies the rows there.
 */
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kLargeType = 44;  // canvas units
constexpr float kCoarsePixelsPerEm = 44;
constexpr float kFinePixelsPerEm = 80;
constexpr int kPageSide = 1024;

}  // namespace

const GlyphPicture& GlyphAtlas::Picture(const Glyph& glyph, float fontSize) {
    const float pixelsPerEm = fontSize > kLargeType ? kFinePixelsPerEm : kCoarsePixelsPerEm;
    // The key holds the glyph's address, so a glyph must stay where it is while the atlas lives.
    const auto [picture, isNew] = mPictures.try_emplace({&glyph, pixelsPerEm});
    if (isNew) picture->second = Draw(glyph, pixelsPerEm);
    return picture->second;
}

GlyphPicture GlyphAtlas::Draw(const Glyph& glyph, float pixelsPerEm) {
    std::vector<OutlineEdge> edges = glyph.Outline();
    if (edges.empty()) return {};
    Bounds ink;
    // Outlines are closed, so each edge's start is the end of another and the ends alone cover the
    // shape.
    for (const OutlineEdge& edge : edges) ink.Add(Vec3(edge.to, 0));
    const Rect quad{Vec2(ink.min) - kReach, Vec2(ink.Size()) + 2 * kReach};
    for (OutlineEdge& edge : edges) edge = {(edge.from - quad.min) * pixelsPerEm, (edge.to - quad.min) * pixelsPerEm};

    const Vec2i size = glm::ceil(quad.size * pixelsPerEm);
    const std::vector<uint8_t> field = MakeDistanceField(edges, size.x, size.y, kReach * pixelsPerEm);
    const Vec2i at = Allocate(size);
    const std::span<uint8_t> rows = mPage->EditRows(at.y, size.y);
    for (ptrdiff_t row = 0; row < size.y; ++row)
        std::copy_n(field.begin() + row * size.x, size.x, rows.begin() + row * kPageSide + at.x);

    const float side = kPageSide;
    // Uses the size before rounding up, so that the picture is not stretched by the fraction of a
    // pixel added.
    return {mPage, {Vec2(at) / side, quad.size * pixelsPerEm / side}, quad};
}

Vec2i GlyphAtlas::Allocate(Vec2i size) {
    // A full shelf ends and the next starts above its tallest field: at (1000, 0) with a shelf
    // height of 60, a field 44 wide goes to (0, 60).
    if (mCursor.x + size.x > kPageSide) mCursor = {0, mCursor.y + std::exchange(mShelfHeight, 0)};
    if (!mPage || mCursor.y + size.y > kPageSide) {
        mPage = std::make_shared<Texture>(Vec2i(kPageSide), Texture::Format::Red);
        mCursor = {};
        mShelfHeight = 0;
    }
    mShelfHeight = std::max(mShelfHeight, size.y);
    return std::exchange(mCursor, mCursor + Vec2i(size.x, 0));
}

}  // namespace engine
