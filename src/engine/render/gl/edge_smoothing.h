#pragma once

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/gl/program.h"

namespace engine {

/// Softens the stair-steps along the edges of a picture drawn with one sample a pixel. A software rasteriser draws
/// a multisampled picture at about half the speed, and this one pass over the finished picture costs far less.
class EdgeSmoothing {
public:
    /// Binds `to`, at the size of `from`, and draws the smoothed picture into it.
    void Apply(const FrameBuffer& from, FrameBuffer& to) const;

private:
    Program mProgram{"Shaders/Smooth"};
    GlVertexArray mNoVertices;
};

}  // namespace engine
