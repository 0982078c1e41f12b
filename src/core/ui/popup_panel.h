#pragma once

#include "core/ui/view.h"
#include "engine/ui/graphic.h"

namespace core {

/// How many popups have been shown and not yet closed. One that goes with its scene stays counted.
class PopPanelShowCount {
public:
    static inline Global<int> count;

    static void AddCount() { ++*count; }
    static void SubCount() { --*count; }
    static void ResetCount() { count = 0; }
    static bool NoShowPopPanel() { return *count <= 0; }
};

/// A view that fades in over a dimmer and is destroyed when it has faded out, all on real time. Its template has the
/// direct children "BG", the dimmer, and "Node", the content; a group on its root fades the whole.
class PopupPanel : public View {
public:
    enum class ShowAction { eNormalFade, eFadeAndScale };
    using enum ShowAction;

    /// Shows it after `delay` seconds; with `needSwitch`, one that is shown is hidden. Returns whether it is shown now.
    bool doPanelClickedAction(ShowAction sa, bool needSwitch = true, float delay = 0);
    void Show();
    /// From here on it takes no input and cannot be shown or hidden again.
    void Hide();
    bool IsClosing() const { return mClosing; }

    /// The scale that "Node" grows to.
    void SetShowScaleRate(float scaleRate) { mShowScaleRate = scaleRate; }

private:
    void FadeIn();
    void FadeOut();
    /// Each warns when the child is missing.
    Ref<Graphic> FindDimmer() const;
    Ref<Node> FindContent(std::string_view warning) const;
    void Warn(std::string_view warning) const;

    ShowAction mShowAction = eNormalFade;
    float mFadeInDelay = 0;
    float mShowScaleRate = 1;
    bool mIsPanelShow = false;
    bool mClosing = false;
};

/// A popup of which at most one lives at a time: `class DieLayer : public SinglePopup<DieLayer>`.
template <class T>
class SinglePopup : public PopupPanel {
public:
    /// The live one, which may be fading out.
    static Ref<T> Instance() { return *sInstance; }

protected:
    /// The live popup as it is, or else a new one from the template, which `fill(T&)` gets after `OnViewCreated`.
    template <class Fill>
    static T& Open(std::string_view path, Ref<Node> parent, const Fill& fill) {
        if (const Ref<T> live = Instance()) return *live;
        T& popup = Make<T>(path, parent);
        sInstance = popup;
        fill(popup);
        return popup;
    }

private:
    static inline Global<Ref<T>> sInstance;
};

}  // namespace core
