#include "core/ui/screen_fit.h"

#include "core/util/vexa_utils.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace core {

void ScreenAdapter::OnCreate() {
    // In a scene that is still being built, the canvas has not taken the screen's size yet.
    if (const Ref<Canvas> canvas = Canvas::Around(GetNode())) canvas->FitToScreen();
    const Vec2 size = Frame().Size();
    Frame().SetOffsets(size * Vec2(VexaUtils::safeAreaLeft(), VexaUtils::safeAreaBottom()),
                       -size * Vec2(VexaUtils::safeAreaRight(), VexaUtils::safeAreaTop()));
}

void CanvasScalerAdjust::ResetCamera() {
    Canvas& canvas = *Get<Canvas>();
    canvas.SetMinSize({MinWidth, MinHeight});
    if (canvas.camera) canvas.camera->orthographicSize = canvas.Frame().Height() / 2;
}

void CanvasScalerAdjust::Describe(Fields& fields) {
    fields("MinWidth", MinWidth);
    fields("MinHeight", MinHeight);
}

}  // namespace core
