#pragma once

#include "core/ui/view.h"

namespace core {

/// Covers the screen while the game waits for something, across scene loads too.
class WaittingDialog final : public View {
public:
    static inline Global<Ref<WaittingDialog>> instance;

    static void Show();
    static void Hide();

    /// Forgets this overlay and stops its fade, without taking it away.
    void Destroy();

private:
    void OnViewCreated() override;
    Tween FadeTo(float alpha) const;
};

}  // namespace core
