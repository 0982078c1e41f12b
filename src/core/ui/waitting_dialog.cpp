/*
 * Keeps one waiting overlay in `instance`: showing makes it if needed and fades it in, hiding
 * fades it out and then destroys its node.
 */
#include "core/ui/waitting_dialog.h"

#include "engine/ui/canvas.h"

namespace core {

void WaittingDialog::Show() {
    // Creation sets `instance`, which the next line relies on.
    if (!*instance) Make<WaittingDialog>("Prefabs/WaittingDialog", nullptr);
    (*instance)->FadeTo(1);
}

void WaittingDialog::Hide() {
    if (const Ref<WaittingDialog> dialog = *instance)
        dialog->FadeTo(0).OnComplete(dialog, [dialog] { dialog->GetNode().Destroy(); });
}

void WaittingDialog::Destroy() {
    instance = nullptr;
    tween::Kill(*Get<CanvasGroup>());
}

void WaittingDialog::OnViewCreated() {
    instance = this;
    GetNode().KeepAcrossLoads();
    Get<CanvasGroup>()->SetAlpha(0);
}

Tween WaittingDialog::FadeTo(float alpha) const {
    constexpr float kSeconds = 0.3f;
    CanvasGroup& group = *Get<CanvasGroup>();
    // Otherwise the old fade would compete for the alpha.
    tween::Kill(group);
    return tween::Fade(group, alpha, kSeconds).RealTime();
}

}  // namespace core
