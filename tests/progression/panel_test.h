#pragma once

#include "app/state/car_helpers.h"
#include "core/text/string_template.h"
#include "engine/store/prefs_file.h"
#include "progression/challenge/challenge_prize.h"
#include "support/view_test.h"

namespace progression {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Panels on the canvas of a recording battle scene.
class PanelTest : public ViewTest<AppTest> {
protected:
    PanelTest() { AddBattleScene(); }

    /// Starts again on an empty store.
    void FreshInstall(const std::function<void()>& prepare = [] {}) {
        mSettings.dataDir /= "again";
        Relaunch(prepare);
        AddBattleScene();
        mCalls.clear();
    }

    /// What a crash at this moment would leave of an int.
    int OnDisk(const std::string& key) const {
        const PrefsValues values = PrefsFile(mSettings.dataDir).Load();
        return values.contains(key) ? std::get<int>(values.at(key)) : 0;
    }

    static ChallengeManager& Challenge() { return ChallengeManager::instance(); }
    /// A challenge run with that many levels won. Nine end it.
    static void Clear(int levels) {
        Challenge().Start();
        for (int won = 0; won < levels; ++won) Challenge().Complete();
    }
};

}  // namespace progression
