#include "core/ui/text_lines.h"

namespace core {
namespace {

/// A bar as wide as the text, a little below `level`.
void AddBar(CanvasMesh& mesh, float level, Color color) {
    constexpr float kGap = 2, kThickness = 2;
    if (mesh.ink.Empty()) return;
    mesh.AddPlainQuad({{mesh.ink.min.x, level - kGap - kThickness}, {mesh.ink.Size().x, kThickness}}, color);
}

}  // namespace

void UIDeleteLine::ModifyMesh(CanvasMesh& mesh, const Graphic& graphic) const {
    AddBar(mesh, 0, graphic.color);
}

void UIUnderLine::ModifyMesh(CanvasMesh& mesh, const Graphic& graphic) const {
    AddBar(mesh, mesh.ink.min.y, graphic.color);
}

}  // namespace core
