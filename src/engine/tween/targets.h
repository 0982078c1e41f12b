#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

// What tweens and clips can change besides a node's transform. Components implement these.
namespace engine {

class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class Tintable : public Fadable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

    float Alpha() const override { return GetColor().a; }
    void SetAlpha(float alpha) override { SetColor(GetColor().WithAlpha(alpha)); }
};

/// A component that places its node itself, so that whatever moves the node must go through it.
class Anchored {
public:
    virtual ~Anchored() = default;
    virtual Vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
};

}  // namespace engine
