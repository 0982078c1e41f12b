#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/fields.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Where a partly filled image begins. The round ones begin at the top.
enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };
constexpr auto EnumNames(Fill) {
    return NameList("None", "FromLeft", "FromRight", "FromBottom", "FromTop", "Clockwise", "CounterClockwise");
}

/// A sprite over its rectangle, or without one the plain colour. A sprite with a border keeps its corners' size.
class Image : public Graphic, public Measurable {
public:
    SpriteRef sprite;
    /// As large as fits the rectangle without distortion.
    bool keepAspect = false;
    float borderScale = 1;
    Fill fill = Fill::None;

    float FillAmount() const { return mFillAmount; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount) { mFillAmount = std::isnan(amount) ? 0 : Clamp01(amount); }

    /// Gives the rectangle the sprite's own size, when there is a sprite.
    void SetNativeSize();
    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

    void FillMesh(CanvasMesh& mesh) const override;
    void Describe(Fields& fields) override;

private:
    void CopyFrom(const Component& original) override { sprite = static_cast<const Image&>(original).sprite; }
    Vec2 NativeSize() const { return sprite ? sprite->NativeSize() : Vec2(); }
    Rect ShownRect() const;

    float mFillAmount = 1;
};

/// A whole texture, or a window of it, over its rectangle.
class RawImage : public Graphic {
public:
    TextureRef texture;
    /// In widths and heights of the texture from its lower left corner. Beyond its edges it repeats.
    Rect uv{{0, 0}, {1, 1}};

    void FillMesh(CanvasMesh& mesh) const override;
    void Describe(Fields& fields) override;

private:
    void CopyFrom(const Component& original) override { texture = static_cast<const RawImage&>(original).texture; }
};

}  // namespace engine
