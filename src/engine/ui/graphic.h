#pragma once

#include "engine/base/color.h"
#include "engine/ui/canvas_mesh.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// Something with a size of its own, which a `SizeFitter` on the same node can give to the rectangle.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    /// At the rectangle's present width.
    virtual float PreferredHeight() const = 0;

protected:
    ~Measurable() = default;
};

/// Something that shows in its node's rectangle. Derive from it for a mesh of your own.
class Graphic : public Widget, public Tintable {
public:
    Color color;
    /// It stops the finger, even while it is transparent.
    bool takesHits = false;
    /// Units around the rectangle that count as a hit.
    float hitMargin = 0;

    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    /// Puts its triangles into an empty mesh. Called for every frame that is drawn, and for no other.
    virtual void FillMesh(CanvasMesh& mesh) const = 0;

    void Describe(Fields& fields) override;
};

/// Changes the mesh of the graphic on its node, while it is enabled.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(CanvasMesh& mesh, const Graphic& graphic) const = 0;
};

}  // namespace engine
