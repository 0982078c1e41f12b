#include "engine/ui/image.h"

namespace engine {
namespace {

using Polygon = std::vector<CanvasVertex>;

/// Keeps the part of a convex polygon that lies on the side of a line toward which `inward` points.
Polygon Cut(std::span<const CanvasVertex> polygon, Vec2 onLine, Vec2 inward) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& from = polygon[i];
        const CanvasVertex& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from.position - onLine, inward);
        const float toDepth = glm::dot(to.position - onLine, inward);
        if (fromDepth >= 0) kept.push_back(from);
        if (fromDepth * toDepth >= 0) continue;
        const float share = fromDepth / (fromDepth - toDepth);
        kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
    }
    return kept;
}

/// Adds the part of one patch of an image that the fill of the whole covers.
void AddFilled(CanvasMesh& mesh, std::span<const CanvasVertex> patch, const Paint& paint, const Rect& whole, Fill fill,
               float amount) {
    const auto addUpTo = [&](Vec2 toStart) {
        mesh.AddPolygon(Cut(patch, whole.Center() + toStart * whole.size * (0.5f - amount), toStart), paint);
    };
    // A sector of up to half a turn is what lies between two lines through the centre.
    const auto addSectors = [&](float sense) {
        const auto onward = [&](float turns) {
            return Vec2(sense * std::cos(2 * kPi * turns), -std::sin(2 * kPi * turns));
        };
        const Vec2 across(sense, 0);
        const Polygon firstHalf = Cut(patch, whole.Center(), across);
        if (amount <= 0.5f) return mesh.AddPolygon(Cut(firstHalf, whole.Center(), -onward(amount)), paint);
        mesh.AddPolygon(firstHalf, paint);
        mesh.AddPolygon(Cut(Cut(patch, whole.Center(), -across), whole.Center(), -onward(amount)), paint);
    };
    switch (amount < 1 ? fill : Fill::None) {
        case Fill::None: return mesh.AddPolygon(patch, paint);
        case Fill::FromLeft: return addUpTo({-1, 0});
        case Fill::FromRight: return addUpTo({1, 0});
        case Fill::FromBottom: return addUpTo({0, -1});
        case Fill::FromTop: return addUpTo({0, 1});
        case Fill::Clockwise: return addSectors(1);
        case Fill::CounterClockwise: return addSectors(-1);
    }
}

/// Where the three columns (x) and the three rows (y) of a sliced rectangle begin and end.
std::array<Vec2, 4> SliceLines(const Rect& rect, Vec2 lowBorder, Vec2 highBorder) {
    return {rect.min, rect.min + lowBorder, rect.Max() - highBorder, rect.Max()};
}

Rect Patch(const std::array<Vec2, 4>& lines, size_t column, size_t row) {
    const Vec2 min(lines[column].x, lines[row].y);
    return {min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite) Frame().SetSize(NativeSize());
}

void Image::FillMesh(CanvasMesh& mesh) const {
    const Rect rect = ShownRect();
    if (rect.size.x <= 0 || rect.size.y <= 0 || (fill != Fill::None && mFillAmount <= 0)) return;
    const CanvasVertex look{.color = color};
    if (!sprite) return AddFilled(mesh, QuadCorners(rect, {}, look), {}, rect, fill, mFillAmount);

    const Vec2 low(sprite->border.x, sprite->border.y), high(sprite->border.z, sprite->border.w);
    const auto shares = SliceLines({{0, 0}, {1, 1}}, low / sprite->PixelSize(), high / sprite->PixelSize());
    // Borders that have no room shrink, each axis by itself, as the ends of a bar that runs out do.
    const Vec2 unitsPerPixel =
        glm::min(Vec2(borderScale / sprite->pixelsPerUnit), rect.size / glm::max(low + high, 1e-3f));
    const auto units = SliceLines(rect, low * unitsPerPixel, high * unitsPerPixel);

    for (size_t patch = 0; patch < 9; ++patch) {
        const Rect place = Patch(units, patch % 3, patch / 3);
        if (place.size.x <= 0 || place.size.y <= 0) continue;
        const Rect part = Patch(shares, patch % 3, patch / 3);
        const Rect uv{sprite->Uv(part.min), sprite->Uv(part.Max()) - sprite->Uv(part.min)};
        AddFilled(mesh, QuadCorners(place, uv, look), sprite->texture, rect, fill, mFillAmount);
    }
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("keepAspect", keepAspect);
    fields("borderScale", borderScale);
    fields("fill", fill);
    fields("fillAmount", mFillAmount);
}

Rect Image::ShownRect() const {
    if (!keepAspect || !sprite) return Frame().LocalRect();
    const Vec2 scale = Frame().LocalRect().size / NativeSize();
    const Vec2 size = NativeSize() * std::min(scale.x, scale.y);
    return {-size * Frame().Pivot(), size};
}

void RawImage::FillMesh(CanvasMesh& mesh) const {
    // An offset that scrolls for an hour would lose its precision on the way to the pixels.
    const Rect window{glm::fract(uv.min), uv.size};
    const Rect fromTop{{window.min.x, 1 - window.min.y}, {window.size.x, -window.size.y}};
    mesh.AddQuad(Frame().LocalRect(), fromTop, {.color = color}, texture);
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    Vec4 window(uv.min, uv.size);
    fields("texture", texture);
    fields("uv", window);
    uv = {{window.x, window.y}, {window.z, window.w}};
}

}  // namespace engine
