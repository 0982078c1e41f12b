#pragma once

#include "core/config/table.h"

// Of the columns that come in threes (_1, _2, _3) the game reads only the first.
namespace core {

/// A figure that rides on a car or works a weapon.
struct CharacterTemplate : Table<CharacterTemplate> {
    std::string PrefabsName;
    std::string AniLayerName;  ///< the animation layer that gets full weight
    std::string Trans;         ///< transform cell

    void Read(Cells& cells) override { cells(PrefabsName, AniLayerName, Trans); }
};

/// Where the health bar hangs over an AI car.
struct BloodGrooveTemplate : Table<BloodGrooveTemplate> {
    Vec3 pos, scale;

    void Read(Cells& cells) override { cells(pos, scale); }
};

/// Where an AI car's emoji bubble hangs, and the size that it grows to.
struct EmojiTemplate : Table<EmojiTemplate> {
    Vec3 pos, scale;
    float play = 0;  ///< seconds that it stays
    float cd = 0;    ///< seconds before it may show again

    void Read(Cells& cells) override { cells(pos, scale, play, cd); }
};

/// Where the marker hangs over an AI car that carries diamonds.
struct SpecificTemplate : Table<SpecificTemplate> {
    Vec3 pos, scale;

    void Read(Cells& cells) override { cells(pos, scale); }
};

/// A car's body, the player's or an AI's.
struct CarTemplate : Table<CarTemplate> {
    static constexpr int kOpenedByReward = 2;

    int Index = 0;
    std::string Name;  ///< text key
    std::string Icon, ChallengeIcon;
    int OpenType = 0;   ///< `kOpenedByReward`, or anything else for a car that a gift box opens
    int OpenLevel = 0;  ///< 0 or less: open from the start
    int UnlockAds = 0;  ///< rewarded adverts that unlock it once it is open
    std::string PrefabsName;
    std::string accelerateEffect, driveEffect;      ///< names under "Effect/ITO/"
    const CharacterTemplate* Characters = nullptr;  ///< the driver
    const CharacterTemplate* Passengers = nullptr;
    std::vector<const CharacterTemplate*> CharactersList, PassengersList;
    const BloodGrooveTemplate* BGroove = nullptr;
    std::vector<const BloodGrooveTemplate*> BGrooveList;
    const EmojiTemplate* Eji = nullptr;
    std::vector<const EmojiTemplate*> EjiList;
    const SpecificTemplate* Scf = nullptr;
    std::vector<const SpecificTemplate*> ScfList;
    float CharacterFlyOutScale = 0;
    int Star = 0;
    float HP_1 = 0, HP_2 = 0, HP_3 = 0;
    float Power_1 = 0, Power_2 = 0, Power_3 = 0;

    /// The player's car of that index, from 1. It must exist.
    static const CarTemplate& ByIndex(int index) { return Require(fmt::format("H{:04}", index)); }

    void Read(Cells& cells) override {
        cells(Index, Name, Icon, ChallengeIcon, OpenType, OpenLevel, UnlockAds, PrefabsName);
        cells(accelerateEffect, driveEffect, References{Characters, CharactersList},
              References{Passengers, PassengersList});
        cells(References{BGroove, BGrooveList}, References{Eji, EjiList}, References{Scf, ScfList});
        cells(CharacterFlyOutScale, Star, HP_1, HP_2, HP_3, Power_1, Power_2, Power_3);
    }
};

/// How one of the player's cars drives.
struct HostTemplate : Table<HostTemplate> {
    const CarTemplate* car = nullptr;
    std::vector<const CarTemplate*> carList;
    std::string WL, WR, WF, WB, WT;  ///< unused: the player's weapons come from the store
    float HPScale = 0;
    float mcf_accelerate_sprintForce = 0;
    float mcf_accelerate_duration = 0;  ///< seconds
    float mcf_idle_drive_rpm = 0, mcf_accelerate_max_rpm = 0, mcf_max_rpm = 0;
    float mcf_max_motorTorque = 0, mcf_accelerate_max_motorTorque = 0, mcf_max_brakeTorque = 0;

    /// The row of the car of that index, from 1. It must exist.
    static const HostTemplate& ByIndex(int index) { return Require(fmt::format("{:04}", index)); }

    void Read(Cells& cells) override {
        cells(References{car, carList}, WL, WR, WF, WB, WT, HPScale, mcf_accelerate_sprintForce);
        cells(mcf_accelerate_duration, mcf_idle_drive_rpm, mcf_accelerate_max_rpm, mcf_max_rpm);
        cells(mcf_max_motorTorque, mcf_accelerate_max_motorTorque, mcf_max_brakeTorque);
    }
};

/// A kind of AI car.
struct AITemplate : Table<AITemplate> {
    const CarTemplate* car = nullptr;
    std::vector<const CarTemplate*> carList;
    std::string VehicleType;  ///< "0" plain, "1" diamond carrier, "2" diamond dropper, "3" passenger car
    /// Empty, or a `CarStuffTemplate` key, ',' and the base attack power. AI cars mount nothing in front or behind.
    std::string WL, WR, WF, WB, WT;
    float HPBase_1 = 0, HPBase_2 = 0, HPBase_3 = 0;
    float waitingDistance = 0;
    float mcf_accelerate_duration = 0;  ///< seconds
    float approachDistance = 0, approachSpeed = 0;
    float radarCastDistance = 0;
    // For each way of keeping up with the player: the lead along z at which it applies, and the factor on the speed.
    float waitDistance = 0, waitScale = 0;
    float idlingDistance = 0, idlingScale = 0;
    float pursuitDistance = 0, pursuitScale = 0;
    float sprintDistance = 0, sprintScale = 0;

    void Read(Cells& cells) override {
        cells(References{car, carList}, VehicleType, WL, WR, WF, WB, WT, HPBase_1, HPBase_2, HPBase_3);
        cells(waitingDistance, mcf_accelerate_duration, approachDistance, approachSpeed, radarCastDistance);
        cells(waitDistance, waitScale, idlingDistance, idlingScale);
        cells(pursuitDistance, pursuitScale, sprintDistance, sprintScale);
    }
};

/// The banner of a combo, one row a step.
struct CombKillTemplate : Table<CombKillTemplate> {
    std::string icon, numbericon;
    std::string soundKey;

    void Read(Cells& cells) override { cells(icon, numbericon, soundKey); }
};

}  // namespace core
