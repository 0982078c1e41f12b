/*
 * Shows one toast at a time, which fades in, waits, then rises as it fades out and is destroyed. A
 * text that arrives while a toast is live is dropped, not queued.
 */
#include "core/ui/tips.h"

#include "engine/ui/canvas.h"

namespace core {
namespace {

constexpr Vec3 kPlace{0, 400, 0};
constexpr Vec3 kRise{0, 50, 0};
constexpr float kAppearSeconds = 0.35f;
constexpr float kLeaveAfter = 1.5f;
constexpr float kLeaveSeconds = 0.5f;

}  // namespace

void Tips::Show(std::string text) {
    if (*sLastTips) return;
    Tips& toast = Make<Tips>("UI/Prefabs/tips", VexaUtils::RootCanvas()->GetNode());
    sLastTips = toast;
    toast.ccText->SetText(std::move(text));

    Node& node = toast.GetNode();
    CanvasGroup& group = *node.Get<CanvasGroup>();
    node.SetLocalPosition(kPlace);
    group.SetAlpha(0);
    tween::Fade(group, 1, kAppearSeconds).RealTime();
    // Shares delay and length with the fade-out below, so both run from 1.5 to 2 seconds.
    tween::LocalMove(node, kPlace + kRise, kLeaveSeconds).Linear().Delay(kLeaveAfter).RealTime();
    tween::Fade(group, 0, kLeaveSeconds).Delay(kLeaveAfter).RealTime().OnComplete(node, [&node] { node.Destroy(); });
}

}  // namespace core
