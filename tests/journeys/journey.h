#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/state/game_manager.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/game_state.h"
#include "playtest/driver/node_query.h"

namespace playtest {

/// The whole game on a fresh install, not yet booted. A logged error fails the test.
class Journey : public testing::Test {
protected:
    Journey() { Relaunch(); }
    ~Journey() override { Quit(); }

    /// Quits, and gets ready to boot again on the same store, with `mOptions` as they are now.
    void Relaunch() {
        Quit();
        mGame.emplace(mOptions);
    }

    /// The names of the analytics events since they were last taken.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : mGame->TakeEvents()) names.push_back(event.name);
        return names;
    }

    TempFolder mDataDir;
    Options mOptions{.dataDir = mDataDir.Path()};
    std::optional<Driver> mGame;

private:
    void Quit() {
        if (!mGame) return;
        mGame->Quit();
        EXPECT_THAT(mGame->Errors().Lines(), testing::IsEmpty());
    }
};

}  // namespace playtest
