#pragma once

#include "core/ui/popup_panel.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_check.h"
#include "support/app_test.h"

namespace app {

inline constexpr std::array kSystemLanguages{"English", "ChineseSimplified", "ChineseTraditional", "Japanese",
                                             "Korean"};

/// Adds a real finger, and ways to look at the root canvas, to `AppTest` or a fixture derived from it.
template <class Base>
class ViewTest : public Base {
protected:
    static constexpr float kSlowAdvert = 8;  ///< seconds: longer than any wait of a popup

    static Node& Ui() { return VexaUtils::RootCanvas()->GetNode(); }
    static Node& Part(std::string_view path) {
        if (const Ref<Node> part = Ui().FindPath(path)) return *part;
        throw Error("there is no \"{}\"", path);
    }
    static bool Shows(std::string_view path) { return Ui().FindPath(path) && IsVisible(Part(path)); }
    static std::string TextOf(std::string_view path) { return Part(path).template Get<Text>()->GetText(); }

    void Press(std::string_view path) {
        Input::FingerDown(ScreenRect(Part(path)).value().Center());
        this->Frames();
    }
    void Lift() {
        Input::FingerUp();
        this->Frames();
    }
    void Tap(std::string_view path) {
        Press(path);
        Lift();
    }
    /// Runs until the button has come in and takes presses.
    void Await(std::string_view path) {
        EXPECT_TRUE(this->RunUntil([&] { return Shows(path); })) << path;
        this->RunFor(0.3f);
    }

    template <class Popup>
    static Ref<Popup> Offer(Popup& popup) {
        popup.doPanelClickedAction(PopupPanel::eFadeAndScale);
        return popup;
    }
    /// A callback that writes its name into `mCalls`.
    Callback<> Note(const std::string& name) {
        return {Ui(), [this, name] { mCalls.push_back(name); }};
    }

    /// On the squarest, the usual and the tallest screen, its texts fit and a finger reaches its buttons.
    /// Returns how many of those it shows.
    int ExpectFitsEveryScreen(const Node& view) {
        int buttons = 0;
        for (const Vec2i size : {Vec2i(720, 960), Vec2i(540, 960), Vec2i(420, 980)}) {
            Screen::SetSize(size);
            this->Frames();
            EXPECT_THAT(FindTextFaults(view), testing::IsEmpty());
            buttons = 0;
            for (const Ref<CustomButton>& button : view.GetAllInChildren<CustomButton>()) {
                const Node& node = button->GetNode();
                if (!IsVisible(node)) continue;
                ++buttons;
                const Ref<Node> hit = HitTest(ScreenRect(node)->Center());
                EXPECT_TRUE(hit && hit->IsWithin(node)) << node.Name() << " is covered or off the screen";
            }
        }
        return buttons;
    }

    std::vector<std::string> mCalls;
};

}  // namespace app
