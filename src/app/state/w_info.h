#pragma once

#include <string>

#include "app/app.h"
#include "core/config/weapon_tables.h"

namespace app {

/// The record of one weapon on offer in the garage.
struct WInfo {
    int mIndex = 0;
    std::string mKey;
    std::string mType;  ///< "FR", "LR" or "T"
    const StoreTemplate* mTemplate = nullptr;

    static WInfo Create(const std::string& key, const std::string& type) {
        const StoreTemplate& row = StoreTemplate::Require(key);
        return {row.Index, key, type, &row};
    }
};

}  // namespace app
