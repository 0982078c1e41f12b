#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"
#include "engine/tween/targets.h"

namespace engine {

/// An unlit sprite in the world, in its node's xy plane. Sprites are drawn over particles.
class SpriteRenderer : public Drawable, public Tintable {
public:
    SpriteRef sprite;
    Color color;
    std::optional<Vec2> size;  ///< in units; unset, the sprite's own
    Vec2 pivot{0.5f};          ///< the node's place, as shares of the size from the bottom left
    int order = 0;             ///< a higher one is drawn later
    bool billboard = false;    ///< faces the camera however the node is turned

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    Vec2 Size() const { return size.value_or(sprite->NativeSize()); }
};

}  // namespace engine
