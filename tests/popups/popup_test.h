#pragma once

#include "core/text/string_template.h"
#include "popups/results/die_layer.h"
#include "popups/results/finish_layer.h"
#include "support/view_test.h"
#include "vehicles/road_test.h"

namespace popups {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Popups on the canvas of a recording battle scene, under a real finger.
class PopupTest : public ViewTest<RoadTest> {
protected:
    PopupTest() { popups::RegisterComponents(); }

    /// Starts again on an empty store.
    void FreshInstall() {
        mSettings.dataDir /= "again";
        NewRoad();
        mCalls.clear();
    }

    /// Of the analytics events since they were last taken, those that the popups send themselves.
    static std::vector<std::string> TakePopupEvents() {
        std::vector<std::string> events = TakeEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("UEvent_"); });
        return events;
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

private:
    LevelInfoTemplate mLevelBefore, mLevelWon;
};

}  // namespace popups
