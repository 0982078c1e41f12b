#pragma once

#include <string>

#include "app/app.h"
#include "core/config/progress_tables.h"
#include "core/util/helpers.h"

namespace app {

class LevelInfoHelper : public Helpers {
public:
    /// How the gift box fills over one level, in percent.
    struct BoxProgress {
        float curRatio = 0;
        float nextRatio = 0;
        std::string boxTag;  ///< "car", "WFR", "WLR", "WT", "cash" or "diamond"

        bool IsFull() const { return nextRatio >= kFull; }
    };
    static constexpr float kFull = 100;

    /// The gift that this level's box gives; empty unless the level fills it.
    static std::string GetBoxTag(const LevelInfoTemplate& level);
    /// `previous` is null before the first level.
    static BoxProgress GetBoxTag(const LevelInfoTemplate* previous, const LevelInfoTemplate& current);
    static bool IsBonus(const LevelInfoTemplate& level) { return level.LevelType == "2"; }
};

}  // namespace app
