#pragma once

#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace engine {

class DrawList;

/// A component that cameras see.
class Drawable : public Component {
public:
    Drawable() { Roster<Drawable>::Join(*this); }

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    virtual bool CastsShadow() const { return false; }
    /// Adds its triangles, in world space.
    virtual void Submit(DrawList& list) const = 0;
};

}  // namespace engine
