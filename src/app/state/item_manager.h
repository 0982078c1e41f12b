#pragma once

#include <vector>

#include "app/state/w_info.h"
#include "core/config/progress_tables.h"

namespace app {

/// The catalogue: the garage's offers and the themes, in order. Built once at start-up, and never changed.
class ItemManager {
public:
    static ItemManager& Instance() { return Service<ItemManager>(); }
    void Initialize();

    std::vector<WInfo> wfrInfos, wlrInfos, wtInfos;
    std::vector<const ThemeTemplate*> ThemesInfo;
    int TotalLevel = 0;  ///< of all those themes

private:
    bool mIsInitialized = false;
};

}  // namespace app
