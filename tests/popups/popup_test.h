#pragma once

#include "core/text/string_template.h"
#include "core/ui/popup_panel.h"
#include "engine/platform/input.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "popups/results/die_layer.h"
#include "popups/results/finish_layer.h"
#include "vehicles/road_test.h"

namespace popups {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Popups on the canvas of a recording battle scene, under a real finger.
class PopupTest : public RoadTest {
protected:
    static constexpr float kSlowAdvert = 8;  ///< seconds: longer than any wait of a popup

    PopupTest() { popups::RegisterComponents(); }

    /// Starts again on an empty store.
    void FreshInstall() {
        mSettings.dataDir /= "again";
        NewRoad();
        mCalls.clear();
    }

    static Node& Ui() { return VexaUtils::RootCanvas()->GetNode(); }
    static Node& Part(std::string_view path) {
        if (const Ref<Node> part = Ui().FindPath(path)) return *part;
        throw Error("there is no \"{}\"", path);
    }
    static bool Shows(std::string_view path) { return Ui().FindPath(path) && IsVisible(Part(path)); }
    static std::string TextOf(std::string_view path) { return Part(path).Get<Text>()->GetText(); }

    void Press(std::string_view path) {
        Input::FingerDown(ScreenRect(Part(path)).value().Center());
        Frames();
    }
    void Lift() {
        Input::FingerUp();
        Frames();
    }
    void Tap(std::string_view path) {
        Press(path);
        Lift();
    }
    /// Runs until the button has come in and takes presses.
    void Await(std::string_view path) {
        EXPECT_TRUE(RunUntil([&] { return Shows(path); })) << path;
        RunFor(0.3f);
    }

    /// A callback that writes its name into `mCalls`.
    Callback<> Note(const std::string& name) {
        return {*mScene, [this, name] { mCalls.push_back(name); }};
    }
    /// Of the analytics events since they were last taken, those that the popups send themselves.
    static std::vector<std::string> TakePopupEvents() {
        std::vector<std::string> events = TakeEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("UEvent_"); });
        return events;
    }

    template <class Popup>
    static Ref<Popup> Offer(Popup& popup) {
        popup.doPanelClickedAction(PopupPanel::eFadeAndScale);
        return popup;
    }
    /// The results of a level whose gift box stood at 40 % and is now as `box` says.
    void Win(std::string box, int bonus = 0, bool native = false) {
        mLevelBefore.Box = "40,cash";
        mLevelWon.Box = std::move(box);
        FinishLayer::Create(Ui(), native, &mLevelBefore, mLevelWon, bonus, Note("advert"), Note("plain"))
            .doPanelClickedAction(PopupPanel::eNormalFade);
    }
    void Die(bool native = false) {
        DieLayer::Create(Ui(), native, Note("revive"), Note("restart")).doPanelClickedAction(PopupPanel::eNormalFade);
    }

    std::vector<std::string> mCalls;

private:
    LevelInfoTemplate mLevelBefore, mLevelWon;
};

}  // namespace popups
