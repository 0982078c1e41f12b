#pragma once

#include "core/config/urgent_task_type.h"
#include "core/config/weapon_tables.h"

namespace core {

/// The optional task of a level.
struct UrgentTaskTemplate : Table<UrgentTaskTemplate> {
    std::string icon;
    std::string description;  ///< text key; "{0}" is `value`
    int gemRewardCount = 0;
    UrgentTaskType type = UrgentTaskType::None;
    int value = 0;  ///< the count that completes it

    void Read(Cells& cells) override { cells(icon, description, gemRewardCount, type, value); }
};

struct LevelInfoTemplate : Table<LevelInfoTemplate> {
    std::string JsonName;  ///< resource path of its map
    std::string TireEffectName, TraceEffectName;
    std::string AIs;           ///< `AITemplate` keys: waves joined by '_', their cars by ','
    std::string SpecificType;  ///< the vehicle type of each of those cars, all joined by '_'
    std::string AIsDirection;  ///< shaped like `AIs`: 1 ahead of the player, -1 behind, else by chance
    std::string SkyBox;        ///< name under "Entities/Map/Skybox/"
    std::string FogColor;      ///< "r_g_b", each 0 to 255
    std::string LevelType;     ///< "1" ordinary, "2" bonus, "3" passenger car
    const UrgentTaskTemplate* UrgentTask = nullptr;
    std::vector<const UrgentTaskTemplate*> UrgentTaskList;
    std::string Box;  ///< "percent,tag": how full the gift box is after this level, and what it holds

    void Read(Cells& cells) override {
        cells(JsonName, TireEffectName, TraceEffectName, AIs, SpecificType, AIsDirection, SkyBox, FogColor);
        cells(LevelType, References{UrgentTask, UrgentTaskList}, Box);
    }
};

struct ThemeTemplate : Table<ThemeTemplate> {
    std::string Icon;
    const LevelInfoTemplate* Levels = nullptr;
    std::vector<const LevelInfoTemplate*> LevelsList;  ///< in play order

    void Read(Cells& cells) override { cells(Icon, References{Levels, LevelsList}); }
};

/// The reward of one sign-in day, in file order.
struct SigninTemplate : Table<SigninTemplate> {
    std::string icon;  ///< shown for cash or diamonds
    const WeaponTemplate* weaponReward = nullptr;
    std::vector<const WeaponTemplate*> weaponRewardList;
    const CarTemplate* carReward = nullptr;
    std::vector<const CarTemplate*> carRewardList;
    int coinRewardCount = 0, gemRewardCount = 0;
    float iconScale = 0, yOffset = 0;

    void Read(Cells& cells) override {
        cells(icon, References{weaponReward, weaponRewardList}, References{carReward, carRewardList});
        cells(coinRewardCount, gemRewardCount, iconScale, yOffset);
    }
};

/// What one challenge level pays.
struct ActivityChallengeRewardTemplate : Table<ActivityChallengeRewardTemplate> {
    const CarTemplate* car = nullptr;
    std::vector<const CarTemplate*> carList;
    int gemReward = 0;

    void Read(Cells& cells) override { cells(References{car, carList}, gemReward); }
};

/// A challenge. Its lists have one entry a level.
struct ActivityChallengeTemplate : Table<ActivityChallengeTemplate> {
    const ActivityChallengeRewardTemplate* rewards = nullptr;
    std::vector<const ActivityChallengeRewardTemplate*> rewardsList;
    std::string levelParam;       ///< comma list of difficulties
    std::string unlimitedWeapon;  ///< comma list; "1" offers the unlimited skill
    const ThemeTemplate* theme = nullptr;
    std::vector<const ThemeTemplate*> themeList;

    void Read(Cells& cells) override {
        cells(References{rewards, rewardsList}, levelParam, unlimitedWeapon, References{theme, themeList});
    }
};

}  // namespace core
