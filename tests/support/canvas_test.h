#pragma once

#include "engine/ui/screen_space.h"
#include "support/engine_test.h"

namespace engine {

/// An engine with a canvas named "Canvas" on a screen of 768 x 1280, where a pixel is a unit, and a real finger.
class CanvasTest : public EngineTest {
protected:
    CanvasTest();

    /// Instantiates a template written in the test, on the canvas.
    Node& View(std::string json) { return Build(std::move(json), mCanvas); }
    /// The pixel at the middle of a node's rectangle.
    static Vec2 Middle(const Node& node) { return ScreenRect(node).value().Center(); }

    // Each step runs a frame.
    void Down(Vec2 pixel);
    void Move(Vec2 pixel);
    void Up();
    void Tap(Vec2 pixel);
    void Tap(const Node& node) { Tap(Middle(node)); }

    Ref<Node> mCanvas;
};

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace engine
