#include "engine/base/service.h"
#include "engine/ui/text.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kMaxOutline = 0.2f;  // ems; the rest of a field's reach is for smoothing the edge

}  // namespace

void Text::FillMesh(CanvasMesh& mesh) const {
    Typeset();
    if (mMeshColor != color) BuildMesh();
    mesh = mMesh;
}

// Layer by layer, not letter by letter, so that no outline covers the letter before it.
void Text::BuildMesh() const {
    mMesh.Clear();
    std::vector<PlacedLetter> letters = PlaceLetters();
    // A long Chinese text has glyphs on several pages, and each change of page is a draw call.
    std::ranges::stable_sort(letters, {}, [size = FittedSize()](const PlacedLetter& placed) {
        return Service<GlyphAtlas>().Picture(*placed.letter->glyph, size).page.get();
    });
    const float outline = std::min(style.outline / style.size, kMaxOutline);
    const Color fade = kWhite.WithAlpha(color.a * color.a);
    if (style.shadow != Vec2())
        AddLayer(letters, style.shadow * FittedSize() / style.size, outline, style.shadowColor * fade);
    if (outline > 0) AddLayer(letters, {}, outline, style.outlineColor * fade);
    AddLayer(letters, {}, 0, std::nullopt);
    mMeshColor = color;
}

void Text::AddLayer(std::span<const PlacedLetter> letters, Vec2 offset, float swell, std::optional<Color> ink) const {
    const float size = FittedSize();
    constexpr float kFieldPerEm = 0.5f / GlyphAtlas::kReach;
    CanvasVertex look{.slope = kFieldPerEm / size, .backing = ink.has_value()};
    for (const auto& [letter, pen] : letters) {
        const GlyphPicture& picture = Service<GlyphAtlas>().Picture(*letter->glyph, size);
        if (!picture.page) continue;
        look.edge = 0.5f - (swell + letter->glyph->swell) * kFieldPerEm;
        look.color = ink ? *ink : letter->color ? *letter->color * kWhite.WithAlpha(color.a) : color;
        const Rect quad{pen + offset + picture.quad.min * size, picture.quad.size * size};
        mMesh.AddQuad(quad, picture.uv, look, picture.page, (GlyphAtlas::kReach - swell) * size);
    }
}

}  // namespace engine
