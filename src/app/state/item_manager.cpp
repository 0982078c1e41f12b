/*
 * Fills the catalogue from the config tables: the weapon offers of three slots, then the themes
 * and their total of levels.
 */
#include "app/state/item_manager.h"

#include "app/state/weapon_groups.h"
#include "core/config/global_template.h"

namespace app {
namespace {

std::vector<WInfo> Records(int slot, const std::string& type) {
    std::vector<WInfo> records;
    for (const StoreTemplate* offer : OffersOf(kWeaponGroups[slot])) records.push_back(WInfo::Create(offer->key, type));
    return records;
}

}  // namespace

void ItemManager::Initialize() {
    // The flag is set before the work, so a second call cannot append the themes again or double
    // TotalLevel.
    if (std::exchange(mIsInitialized, true)) return;
    wfrInfos = Records(kSlotFR, "FR");
    wlrInfos = Records(kSlotLR, "LR");
    wtInfos = Records(kSlotT, "T");
    for (int number = 1; number <= GlobalTemplate::Int("ThemeCount"); ++number) {
        // Theme 7 is looked up as T0007, so keys must run from T0001 to ThemeCount without a gap.
        const ThemeTemplate& theme = ThemeTemplate::Require(fmt::format("T{:04}", number));
        TotalLevel += static_cast<int>(theme.LevelsList.size());
        ThemesInfo.push_back(&theme);
    }
}

}  // namespace app
