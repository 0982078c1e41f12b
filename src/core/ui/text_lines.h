#pragma once

#include "core/core.h"
#include "engine/ui/graphic.h"

namespace core {

/// Strikes through the label on its node.
class UIDeleteLine final : public MeshEffect {
public:
    void ModifyMesh(CanvasMesh& mesh, const Graphic& graphic) const override;
};

/// Underlines the label on its node.
class UIUnderLine final : public MeshEffect {
public:
    void ModifyMesh(CanvasMesh& mesh, const Graphic& graphic) const override;
};

}  // namespace core
