/*
 * Sets up the canvas test's screen and finger; each finger step feeds the input and then runs a
 * frame.
 */
#include "support/canvas_test.h"

#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

CanvasTest::CanvasTest() {
    Screen::SetSize({768, 1280});
    mCanvas = Node::Create("Canvas");
    mCanvas->Add<Canvas>();
}

void CanvasTest::Down(Vec2 pixel) {
    Input::FingerDown(pixel);
    Frames();
}

void CanvasTest::Move(Vec2 pixel) {
    Input::FingerMove(pixel);
    Frames();
}

void CanvasTest::Up() {
    Input::FingerUp();
    Frames();
}

// Takes two frames, so the press is seen before the release.
void CanvasTest::Tap(Vec2 pixel) {
    Down(pixel);
    Up();
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("[{}, {}, {}, {}]", rect.min.x, rect.min.y, rect.size.x, rect.size.y);
}

}  // namespace engine
