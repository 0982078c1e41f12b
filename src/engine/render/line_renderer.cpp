/*
 * Turns a list of points into textured ribbons of quads. `Submit` cuts the list wherever
 * neighbours lie too far apart, and `SubmitRun` builds each piece by itself, so that texture and
 * fading start afresh after a gap.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/draw_list.h"

namespace engine {

Bounds LineRenderer::WorldBounds() const {
    if (points.size() < 2) return {};
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point);
    // The ribbon reaches only half its width to each side, so this leaves some room to spare.
    return {bounds.min - width, bounds.max + width};
}

void LineRenderer::Submit(DrawList& list) const {
    list.BeginFlat(material.texture, flat ? DrawOrder::kGroundMarks : DrawOrder::kParticles);
    // With `maxGap` 1 and points at 0, 0.5, 3 and 3.5, the runs are the first two and the last
    // two. The step past the last point closes the final run; a run of one point draws nothing.
    for (size_t first = 0, end = 1; end <= points.size(); ++end) {
        if (end < points.size() && Distance(points[end - 1], points[end]) <= maxGap) continue;
        SubmitRun(list, std::span(points).subspan(first, end - first));
        first = end;
    }
}

void LineRenderer::SubmitRun(DrawList& list, std::span<const Vec3> run) const {
    float length = 0;
    for (size_t i = 1; i < run.size(); ++i) length += Distance(run[i - 1], run[i]);

    FlatCorner lastLeft, lastRight;
    float travelled = 0;
    for (size_t i = 0; i < run.size(); ++i) {
        // The direction at a point runs from the one before to the one after, so that neighbouring
        // quads share an edge; the ends use themselves.
        const Vec3 before = run[i > 0 ? i - 1 : i], after = run[std::min(i + 1, run.size() - 1)];
        travelled += Distance(before, run[i]);
        const Vec3 facing = flat ? kUp : list.GetView().position - run[i];
        const Vec3 side = Normalized(Cross(facing, after - before)) * (width / 2);
        // With a length of 10 and a `fadeLength` of 2, this is 0 at either end, 0.5 one unit in,
        // and 1 from two units on.
        const float fade = fadeLength > 0 ? Clamp01(std::min(travelled, length - travelled) / fadeLength) : 1;
        const Color color = Premultiplied(material.color, material.blend == Blend::Additive ? 1 : 0) * fade;
        const FlatCorner left{run[i] - side, {0, travelled / width}, color};
        const FlatCorner right{run[i] + side, {1, travelled / width}, color};
        if (i > 0) list.AddQuad({lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

void LineRenderer::Describe(Fields& fields) {
    fields("points", points);
    fields("material", material);
    fields("width", width);
    fields("flat", flat);
    fields("maxGap", maxGap);
    fields("fadeLength", fadeLength);
    // `SubmitRun` divides by the width. Code that sets it directly has to keep to this too.
    fields.Require(width > 0, "the width must be above 0");
}

}  // namespace engine
