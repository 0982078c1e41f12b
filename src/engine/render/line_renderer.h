#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

/// An unlit, see-through ribbon along points in world space. Its texture repeats along it, once for each width.
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> points;
    Material material;
    float width = 0.1f;
    bool flat = false;         ///< lies level, as a mark on the ground does, instead of facing the camera
    float maxGap = kInfinity;  ///< neighbours further apart than this are not joined
    float fadeLength = 0;      ///< it fades in and out over this distance at its ends

    void AddPoint(Vec3 point) { points.push_back(point); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    void SubmitRun(DrawList& list, std::span<const Vec3> run) const;
};

}  // namespace engine
