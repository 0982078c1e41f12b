#pragma once

#include "core/config/vehicle_tables.h"

namespace core {

/// A weapon. A level list is a comma list by weapon level: read it with `LevelValue`.
struct WeaponTemplate : Table<WeaponTemplate> {
    static constexpr int kFree = 0;
    static constexpr int kSoldForDiamonds = 1;

    std::string StoreIcon, GiftIcon;
    std::string Intro;  ///< text key
    std::string PrefabsName;
    const CharacterTemplate* Characters = nullptr;  ///< who works it on an AI car
    std::vector<const CharacterTemplate*> CharactersList;
    std::string AttackArea;  ///< the node that gets the attack component
    int OpenLevel = 0;       ///< 0 or less: open from the start
    int Type = 0;            ///< selects the weapon's class
    int UnlockType = 0;      ///< `kFree`, `kSoldForDiamonds`, or anything else for cash
    int UnlockCost = 0;
    std::string UpgradeCost_1, UpgradeCost_2, UpgradeCost_3;  ///< level lists
    float TargetRaidus = 0;                                   ///< squared
    float ResumeTime = 0;                                     ///< seconds to recharge
    /// Level lists of seconds: the attack timer's head start, the time it stays open, the time between attacks.
    std::string AddtionTime, Duration, CD;
    /// Level lists: its attack power, and the power and HP that it adds to its car.
    std::string AP_1, AP_2, AP_3, Power_1, Power_2, Power_3, HP_1, HP_2, HP_3;
    std::string FireEffect, MissileEffect, HitEffect;  ///< names under "Effect/Weapon/"
    std::string FireRotate;                            ///< "(x,y,z)", in degrees
    std::string ShowTriggers;                          ///< "(trigger,seconds[,delay])" joined by '_'

    void Read(Cells& cells) override {
        cells(StoreIcon, GiftIcon, Intro, PrefabsName, References{Characters, CharactersList}, AttackArea);
        cells(OpenLevel, Type, UnlockType, UnlockCost, UpgradeCost_1, UpgradeCost_2, UpgradeCost_3);
        cells(TargetRaidus, ResumeTime, AddtionTime, Duration, CD);
        cells(AP_1, AP_2, AP_3, Power_1, Power_2, Power_3, HP_1, HP_2, HP_3);
        cells(FireEffect, MissileEffect, HitEffect, FireRotate, ShowTriggers);
    }
};

/// One weapon on one mount of one car.
struct CarStuffTemplate : Table<CarStuffTemplate> {
    const WeaponTemplate* Weapon = nullptr;
    std::vector<const WeaponTemplate*> WeaponList;
    std::string Trans, Zone;  ///< transform cells of the weapon and of its zone

    /// `mount` is 'F', 'B', 'L', 'R' or 'T'. Null when the car cannot carry that weapon there.
    static const CarStuffTemplate* ByMount(const CarTemplate& car, char mount, int storeIndex) {
        return Tem(fmt::format("{}_W{}{:04}", car.key, mount, storeIndex));
    }

    void Read(Cells& cells) override { cells(References{Weapon, WeaponList}, Trans, Zone); }
};

/// A weapon on offer in the garage. Its key is the group ("WFR", "WLR" or "WT") and a number from 1.
struct StoreTemplate : Table<StoreTemplate> {
    int Slot = 0;   ///< 0 front and rear, 1 left and right, 2 top
    int Index = 0;  ///< within the slot, from 1
    const WeaponTemplate* Weapon = nullptr;
    std::vector<const WeaponTemplate*> WeaponList;

    void Read(Cells& cells) override { cells(Slot, Index, References{Weapon, WeaponList}); }
};

}  // namespace core
