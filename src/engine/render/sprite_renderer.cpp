/*
 * Places a sprite as a flat quad in the world, sized by `Size` and the node's scale. `WorldBounds`
 * and `Submit` both test `sprite` before they call `Size`, which reads the sprite even when `size`
 * is set. The bounds hold however the quad is turned.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite || color.a <= 0) return {};
    // The distance from the node to the farthest corner. At scale 1, a 6 by 8 sprite with a
    // centred pivot reaches Length(3, 4) = 5.
    const float reach = Length(Size() * glm::max(pivot, 1.f - pivot) * Vec2(GetNode().WorldScale()));
    return {GetNode().Position() - reach, GetNode().Position() + reach};
}

void SpriteRenderer::Submit(DrawList& list) const {
    if (!sprite) return;
    const Node& node = GetNode();
    const Quat facing = billboard ? list.GetView().rotation : node.Rotation();
    const Vec2 extent = Size() * Vec2(node.WorldScale());
    const Vec3 across = facing * kRight * extent.x, along = facing * kUp * extent.y;
    // A pivot of (0.5, 0) puts the centre half a height above the node.
    const Vec3 center = node.Position() + across * (0.5f - pivot.x) + along * (0.5f - pivot.y);
    list.BeginFlat(sprite->texture, DrawOrder::kSprites + order);
    list.AddSprite(*sprite, center, across * 0.5f, along * 0.5f, Premultiplied(color));
}

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("color", color);
    fields("size", size);
    fields("pivot", pivot);
    fields("order", order);
    fields("billboard", billboard);
}

}  // namespace engine
