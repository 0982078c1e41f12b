/*
 * Sizes the outermost canvas to the screen and maps world space to pixels. Every size and scale
 * question goes up through `Around` to the outermost canvas, so nested ones share its pixels per
 * unit. `Sorted` gives the walk its order.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

Global<Vec2i> sFittedTo;

}  // namespace

Ref<Canvas> Canvas::Around(const Node& node) {
    // The recursion reaches the root first, so the topmost canvas wins over a nearer one. The
    // result is null when there is none.
    const Ref<Canvas> above = node.Parent() ? Around(*node.Parent()) : nullptr;
    return above ? above : node.Get<Canvas>();
}

std::vector<Ref<Canvas>> Canvas::Sorted() {
    std::vector<Ref<Canvas>> live = Roster<Canvas>::All();
    std::erase_if(live, [](const Ref<Canvas>& canvas) { return !canvas->IsLive(); });
    // The serial breaks ties, so canvases of equal order keep a fixed sequence.
    std::ranges::sort(live, {}, [](const Ref<Canvas>& canvas) { return std::pair(canvas->order, canvas->Serial()); });
    return live;
}

void Canvas::FitAllToScreen() {
    if (std::exchange(*sFittedTo, Screen::Size()) == Screen::Size()) return;
    // This includes canvases that are not live, so they already fit when they become so.
    for (const Ref<Canvas>& canvas : Roster<Canvas>::All()) canvas->FitToScreen();
}

void Canvas::SetMinSize(Vec2 units) {
    mMinSize = units;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (!IsOutermost()) return;
    const Vec2 screen = Screen::Size();
    const Vec2 unitsPerPixel = mMinSize / screen;
    // With a minimum of 768 x 1280, a 1080 x 2400 screen gives 0.711 and 0.533 units per pixel.
    // The larger one makes the rectangle 768 x 1706.7. The outer maximum catches a side that
    // rounding left just below its minimum.
    Frame().SetSize(glm::max(screen * std::max(unitsPerPixel.x, unitsPerPixel.y), mMinSize));
    // This only ever grows; a smaller screen does not lower it.
    Texture::sScreenPixelsPerUnit = std::max(Texture::sScreenPixelsPerUnit, ScaleFactor());
}

float Canvas::ScaleFactor() const {
    return static_cast<float>(Screen::Size().y) / Around(GetNode())->Frame().Height();
}

Mat4 Canvas::WorldToScreen() const {
    const Canvas& outermost = *Around(GetNode());
    const Rect rect = outermost.Frame().LocalRect();
    const Vec2 scale = Vec2(Screen::Size()) / rect.size;
    // The rectangle's lower left corner lands on pixel 0, 0: a minimum of -384 at 1.40625 pixels
    // per unit is moved by 540.
    const Transform toPixels{.position = Vec3(-rect.min * scale, 0), .scale = Vec3(scale, scale.y)};
    return toPixels.Matrix() * glm::inverse(outermost.GetNode().WorldMatrix());
}

void Canvas::Describe(Fields& fields) {
    fields("minSize", mMinSize);
    fields("order", order);
    fields("camera", camera);
    fields.Require(mMinSize.x > 0 && mMinSize.y > 0, "minSize must be above 0");
}

void Canvas::OnCreate() {
    Frame();
    // `FitAllToScreen` does nothing until the screen's size changes, so a new canvas has to fit
    // itself.
    FitToScreen();
    Roster<Canvas>::Join(*this);
}

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("takesHits", takesHits);
}

}  // namespace engine
