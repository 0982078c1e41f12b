#pragma once

#include "app/state/weapon_groups.h"
#include "core/util/helpers.h"

namespace app {

/// Which weapon the home screen offers to lend, and how often.
class WeaponTrialHelper : public Helpers {
public:
    /// One that is on sale but not owned, from the side and the top weapons in turn; null when there is none.
    static const StoreTemplate* GetWepaon();
    /// No offer has been made on this level yet.
    static bool GetCanPop();
    static void SetLastPopLevelIndex();
    /// Counts the turns: an even one is the side weapons'.
    static int GetTrialIndex();
    static void AddTrialIndex();
};

}  // namespace app
