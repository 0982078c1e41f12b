#include <nlohmann/json.hpp>

#include "app/state/item_manager.h"
#include "data/data_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"
#include "vehicles/car/suspension.h"
#include "vehicles/road_test.h"
#include "vehicles/weapons/attack_area.h"
#include "vehicles/weapons/weapon_helper.h"
#include "vehicles/weapons/weapon_test.h"

namespace vehicles {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Ge;
using testing::Le;
using WeaponTables = DataTest;
using MountedWeapons = RoadTest;
using SidewaysSwings = WeaponTest;

constexpr int kFirstSkill = 300, kBomber = 302, kHammer = 330, kHen = 331;

TEST_F(WeaponTables, ReferToWhatExistsAndKeepTheirTimes) {
    for (const WeaponTemplate* weapon : WeaponTemplate::Lis()) {
        SCOPED_TRACE(weapon->key);
        const int type = weapon->Type;
        EXPECT_THAT(weapon->CharactersList, AreAllRows());
        EXPECT_THAT((std::array{weapon->FireEffect, weapon->MissileEffect, weapon->HitEffect}),
                    Each(IsEmptyOrIn(type == kHammer || type == kHen ? "Effect/Weapon/" : "Effect/ITO/")));
        const WeaponSoundEffect& sounds = *Instantiate(weapon->PrefabsName).Get<WeaponSoundEffect>();
        for (const std::string& key : {sounds.OpenEffect, sounds.IdleEffect, sounds.FireEffect, sounds.HitEffect})
            if (!key.empty()) EXPECT_THAT(key, IsASound());

        EXPECT_THAT(Numbers(weapon->CD), Each(testing::Gt(0)));
        for (const std::string& list : {weapon->AddtionTime, weapon->AP_1}) EXPECT_THAT(Numbers(list), Each(Ge(0)));
        if (type == kBomber) EXPECT_THAT(Numbers(weapon->Duration), Each(AllOf(Ge(3), Le(5))));
        if (type == kHammer) EXPECT_THAT(Numbers(weapon->Duration), Each(testing::FloatNear(6, 1)));
        if (type >= kFirstSkill) EXPECT_GE(weapon->TargetRaidus, 7 * 7) << "it is a squared distance";
    }
}

/// A zone must have woken its weapon before a car can touch the attack area, whether that has slid out or not.
void ExpectZonesToEncloseAreas(const Car& car) {
    for (const WeaponHelper& weapon : car.GetNode().GetAllInChildren<WeaponHelper>()) {
        SCOPED_TRACE(weapon.WeaponObj->Path());
        EXPECT_EQ(weapon.GetNode().Layer(), Layers::Named("WeaponZone"));
        const auto area = weapon.WeaponObj->Find<Collider>("AttackArea");
        if (!area) continue;
        EXPECT_TRUE(area->IsTrigger());
        EXPECT_EQ(area->GetNode().Layer(), Layers::Named("MeleeWeapon"));
        // Cars meet it from the side, so heights do not count.
        const Bounds inner = area->WorldBounds(), outer = weapon.Get<Collider>()->WorldBounds();
        for (const int axis : {0, 2})
            EXPECT_THAT((std::array{inner.min[axis], inner.max[axis]}),
                        Each(AllOf(Ge(outer.min[axis]), Le(outer.max[axis]))));
    }
}

TEST_F(MountedWeapons, FitEveryCarWithinTheirZones) {
    const auto check = [this](Car& car) {
        ExpectZonesToEncloseAreas(car);
        for (WeaponHelper& weapon : car.GetNode().GetAllInChildren<WeaponHelper>()) weapon.DoOpen();
        RunFor(0.2f);
        ExpectZonesToEncloseAreas(car);
    };
    for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index) {
        CarHost& host = AddHost({0, 0, 100.f * static_cast<float>(index)}, index);
        for (const StoreTemplate* offer : StoreTemplate::Lis()) {
            host.RefreshWeapon(offer->Slot, offer->Index);
            check(host);
        }
    }
    float z = 1000;
    for (const AITemplate* kind : AITemplate::Lis()) check(AddAI(kind->key, {0, 0, z += 100}));
}

// A weapon's zone and area would otherwise wake it for the road, the walls and every loose box.
TEST_F(WeaponTables, ZonesAndAreasMeetOnlyCarBodies) {
    const Json& meets = (*Resources::LoadJson("Settings/Physics"))["meets"];
    for (const char* layer : {"WeaponZone", "MeleeWeapon"}) {
        std::set<std::string> met;
        for (const auto& [name, others] : meets.items())
            for (const Json& other : others) {
                if (name == layer) met.insert(other.get<std::string>());
                if (other == layer) met.insert(name);
            }
        EXPECT_THAT(met, testing::ElementsAre("CarBody")) << layer;
    }
}

// The level goes on counting past the last row, and so does the foes' strength.
TEST_F(MountedWeapons, FoesGrowStrongerWithEveryLevelPlayedEvenWhenTheLevelsComeRound) {
    const int total = ItemManager::Instance().TotalLevel;
    float hp = 0, ap = 0;
    for (const int level : {1, 2, total, total + 1, 3 * total + 1}) {
        SCOPED_TRACE(level);
        Game().SetLevelIndex(level);
        const CarAI& foe = AddAI("brawler", {0, 0, 10.f * static_cast<float>(level)});
        const auto areas = foe.GetNode().GetAllInChildren<AttackArea>();
        ASSERT_THAT(areas, testing::Not(testing::IsEmpty()));
        EXPECT_GT(foe.HP, std::exchange(hp, foe.HP));
        EXPECT_GT(areas.front()->AP, std::exchange(ap, areas.front()->AP));
    }
}

// A ram or an axe hits only when its check point swings past the middle of its target, so on every car its swing
// must reach across a car that only just touches its attack area from outside.
TEST_F(SidewaysSwings, ReachPastTheMiddleOfACarThatOnlyTouchesTheArea) {
    constexpr float kTouching = 0.75f;  // from the area's outer edge to the middle of a car that is 2 wide
    std::vector<std::pair<std::string, int>> swings;  // a new road reloads the tables
    std::set<int> types;
    for (const StoreTemplate* offer : StoreTemplate::Lis()) {
        const int type = offer->Weapon->Type;
        if (type != 4 && type != 6) continue;
        swings.emplace_back(offer->Weapon->key, offer->Index);
        types.insert(type);
    }
    ASSERT_THAT(types, testing::ElementsAre(4, 6));
    const int cars = GlobalTemplate::Int("CarCount");
    for (const auto& [weapon, index] : swings) {
        for (int car = 1; car <= cars; ++car) {
            for (const float side : {-1.f, 1.f}) {
                SCOPED_TRACE(testing::Message() << weapon << " on car " << car << ", side " << side);
                NewRoad();
                CarHost& host = AddHost(kZero, car);
                host.RefreshWeapon(index, "LR", false);
                Pin(host);
                const WeaponHelper& helper = WeaponOn(host, side < 0 ? "WLeftZone" : "WRightZone");
                const Bounds area = helper.WeaponObj->Find<Collider>("AttackArea")->WorldBounds();
                const float edge = side < 0 ? area.min.x : area.max.x;
                CarAI& target = AddTarget({edge + side * kTouching, 0, (area.min.z + area.max.z) / 2});
                EXPECT_THAT(Record(target, 2 * Beat(weapon) + 0.5f), testing::Not(testing::IsEmpty()));
            }
        }
    }
}

// The camera, the mounts and the road's width are laid out for cars of this size.
TEST_F(MountedWeapons, EveryCarIsOfTheUsualSize) {
    using testing::FloatNear;
    for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index) {
        const CarHost& host = AddHost({0, 0, 100.f * static_cast<float>(index)}, index);
        SCOPED_TRACE(host.GetNode().Name());
        Bounds body;
        for (const Collider& collider : host.GetNode().GetAllInChildren<Collider>())
            if (!collider.IsTrigger() && collider.GetNode().Layer() == host.GetNode().Layer())
                body.Add(collider.WorldBounds());
        const Vec3 size = body.Size(), origin = host.GetNode().Position();
        EXPECT_THAT(size.x, FloatNear(2, 0.5f));
        EXPECT_THAT(size.z, AllOf(Ge(3.8f), Le(5.2f)));
        EXPECT_THAT(body.min.y - origin.y, FloatNear(0, 0.6f)) << "its origin is near the ground";
        EXPECT_THAT(host.CarWheels->GetAllInChildren<WheelCollider>(), testing::SizeIs(4));
    }
}

// Drive speeds are set for a wheel of radius 0.35, and the car scales them by the size of its driven wheels, which are
// the rear ones; so wheels may be of any size, as long as the physics wheel is the one that is seen.
TEST_F(MountedWeapons, EveryWheelRollsOnTheTyreThatIsSeen) {
    std::vector<Ref<Car>> cars;
    for (int index = 1; index <= GlobalTemplate::Int("CarCount"); ++index)
        cars.push_back(AddHost({0, 0, 100.f * static_cast<float>(index)}, index));
    float z = 1000;
    for (const AITemplate* kind : AITemplate::Lis()) cars.push_back(AddAI(kind->key, {0, 0, z += 100}));
    for (const Car& car : cars) {
        SCOPED_TRACE(car.GetNode().Name());
        const SuspensionSportcar& rig = *car.Get<SuspensionSportcar>();
        const float scale = car.GetNode().LocalScale().x;
        const std::pair<const SuspensionCorner&, const WheelCollider&> corners[] = {
            {rig.WheelFL, *rig.WheelColliderFL},
            {rig.WheelFR, *rig.WheelColliderFR},
            {rig.WheelRL, *rig.WheelColliderRL},
            {rig.WheelRR, *rig.WheelColliderRR}};
        for (const auto& [corner, collider] : corners) {
            Bounds tyre;
            for (const MeshRenderer& renderer : corner.Wheel->GetAllInChildren<MeshRenderer>())
                tyre.Add(renderer.WorldBounds());
            // A tyre is a polygon, whose flats lie a little inside the circle that the physics wheel rolls on.
            EXPECT_THAT(tyre.Size().y / 2 / (collider.radius * scale), AllOf(Ge(0.94f), Le(1.01f)))
                << corner.Wheel->Name();
        }
        EXPECT_EQ(rig.WheelColliderRL->radius, rig.WheelColliderRR->radius) << "the driven wheels differ";
    }
}

TEST_F(MountedWeapons, OnTheSidesAndTheRoofShowThemselvesOffAndComeToRest) {
    CarHost& host = AddHost();
    for (const StoreTemplate* offer : StoreTemplate::Lis()) {
        if (offer->Slot == 0) continue;
        SCOPED_TRACE(offer->Weapon->key);
        const bool top = offer->Slot == 2;
        host.RefreshWeapon(offer->Index, top ? "T" : "LR", true);
        const Animator& animator = *host.GetNode().Find<WeaponHelper>(top ? "WTopZone" : "WLeftZone")->WeaponAni;
        const std::string rest = animator.CurrentState().name;
        EXPECT_TRUE(RunUntil([&] { return animator.CurrentState().name == "show"; }, 1));
        EXPECT_TRUE(RunUntil([&] { return animator.CurrentState().name == rest; }, 3));
    }
}

}  // namespace
}  // namespace vehicles
