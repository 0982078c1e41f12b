#pragma once

namespace engine {

/// What one frame asked of the GPU.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;        ///< in the picture
    int shadowTriangles = 0;  ///< drawn once more, into the shadow map
};

}  // namespace engine
