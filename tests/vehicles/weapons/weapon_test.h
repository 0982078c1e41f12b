#pragma once

#include "engine/physics/rigid_body.h"
#include "vehicles/road_test.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {

/// Cars that stand where the test puts them and take any damage, with the real weapons on them.
class WeaponTest : public RoadTest {
protected:
    static constexpr float kSturdy = 100000;  // hit points

    struct Hit {
        float time;  ///< since the start of the recording
        float damage;
    };

    static const WeaponTemplate& Row(std::string_view weapon) { return WeaponTemplate::Require(weapon); }
    static float Beat(std::string_view weapon) { return LevelValue(Row(weapon).CD, 1); }

    /// The player's car at the origin, with that weapon alone.
    CarHost& AddArmedHost(std::string_view weapon = {}) {
        CarHost& host = AddHost();
        for (const StoreTemplate* offer : StoreTemplate::Lis())
            if (offer->Weapon->key == weapon) host.RefreshWeapon(offer->Slot, offer->Index);
        Pin(host);
        return host;
    }
    CarAI& AddTarget(Vec3 position, std::string_view kind = "scout") {
        CarAI& ai = AddAI(kind, position);
        Pin(ai);
        return ai;
    }
    static void Pin(Car& car) {
        car.HP = kSturdy;
        car.mainRigidbody().SetKinematic(true);
    }
    static bool IsHurt(const Car& car) { return car.HP < kSturdy; }
    static WeaponHelper& WeaponOn(const Car& car, std::string_view zone) {
        return *car.GetNode().Find<WeaponHelper>(zone);
    }

    /// Presses the skill button, as the battle scene does.
    static void Fire(CarHost& host) {
        float resumeTime = 0, duration = 0;
        host.TopWeaponHelper->SetHintTargets(true);
        host.ActivityWeaponAttack(resumeTime, duration);
    }

    /// Runs for that long, and lists what the car loses in each frame.
    std::vector<Hit> Record(Car& car, float seconds) {
        std::vector<Hit> hits;
        float time = 0, hp = car.HP;
        Watch(seconds, [&] {
            time += 1 / mFrameRate;
            if (car.HP != hp) hits.push_back({time, hp - car.HP});
            hp = car.HP;
        });
        return hits;
    }
};

}  // namespace vehicles
