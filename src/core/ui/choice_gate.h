#pragma once

#include "core/core.h"

namespace core {

/// Lets a screen act once per choice. While it is not open, every button below its node is inert, also one that is
/// already held; a button obeys the nearest gate above it.
class ChoiceGate final : public Component {
public:
    /// Whether a control on `node` may act.
    static bool Admits(const Node& node) {
        const Ref<ChoiceGate> gate = node.GetInParents<ChoiceGate>();
        return !gate || gate->IsOpen();
    }

    bool IsOpen() const { return !mAdvertPending && !mClosed; }

    /// Holds the buttons until `EndAdvert`. False when the gate is not open: then no advert may be asked for.
    [[nodiscard]] bool BeginAdvert() { return IsOpen() && (mAdvertPending = true); }
    /// Call it first when the result comes, whatever that is.
    void EndAdvert() { mAdvertPending = false; }

    /// True for the first way out only, and not while an advert is pending. The buttons stay inert for good.
    [[nodiscard]] bool TakeExit() { return IsOpen() && (mClosed = true); }
    /// The screen is going away, by whatever cause.
    void Close() { mClosed = true; }
    /// For a screen that stays after a choice, once it is ready for the next.
    void Reopen() { mClosed = false; }

private:
    bool mAdvertPending = false;
    bool mClosed = false;
};

}  // namespace core
