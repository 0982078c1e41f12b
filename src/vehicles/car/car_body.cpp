/*
 * Breaks a car into loose physics debris, in steps while it is being damaged and completely when
 * it explodes. InitInfo turns the full hit points into a cost per break, and UpdateInfo feeds each
 * loss to the wear counters, which say how many parts, diamonds or passengers go now. Explosion
 * throws what the car still carries, apart from breakable parts that never came off. Nearly
 * everything thrown ends in RigidbodyForce, which gives it the car's velocity and a push. The
 * car's own velocity is the source for all of them, so its body must be thrown last.
 */
#include "vehicles/car/car_body.h"

#include "app/state/game_manager.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "vehicles/car/car.h"
#include "vehicles/car/center_of_mass.h"
#include "vehicles/car/suspension.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {
namespace {

constexpr float kDebrisDrag = 0.3f;
constexpr float kDebrisMass = 200;
constexpr float kDebrisHeadStart = 1.3f;  // times the car's velocity, which keeps it in view of the camera behind
constexpr float kEffectTime = 2;
constexpr int kScrewBursts = 3;

// Pushes are applied at points of the map's own space, near the start line. So far from the part, they set it spinning.
constexpr Vec3 kPartPoint{0, 0.3f, -1.5f};
constexpr Vec3 kWeaponPoint{0, 7.5f, -30};
constexpr Vec3 kFigurePoint{0, 13, -50};
constexpr Vec3 kCarPoint{0, 0, -1.5f};

Node& MapRoot() {
    return *GameManager::getInstance().RootParent3D;
}

RigidBody& Loosen(Node& part) {
    // Under the map the part no longer moves with the car, and it outlives the car's node.
    part.SetParent(MapRoot());
    part.Add<BoxCollider>();
    return part.GetOrAdd<RigidBody>();
}

void AddBlast(Node& part) {
    GameManager::PlayITOEffect("baozha02", part, kEffectTime);
}

}  // namespace

// With a period of 100 and 30 already lost, a loss of 250 gives 2 breaks and carries 80 over. The
// result is capped at `left`, so callers can take that many from their lists. A period of zero
// means no breaks at all.
int CarBody::Wear::Add(float lostHP, int left) {
    if (!(period > 0)) return 0;
    lost += lostHP;
    if (lost < period) return 0;
    const int breaks = ToInt(lost / period);
    // The floor of zero absorbs rounding in the subtraction.
    lost = std::max(0.f, lost - static_cast<float>(breaks) * period);
    return std::min(breaks, left);
}

void CarBody::Describe(Fields& fields) {
    fields("Bodys", Bodys);
    fields("BreakableStuffs", BreakableStuffs);
    fields("Wheels", Wheels);
}

void CarBody::InitInfo(float hp, std::string_view vehicleType, int breakCount, float characterFlyOutScale) {
    VehicleType = vehicleType;
    CharacterFlyOutScale = characterFlyOutScale;
    // 1000 hit points and 5 parts make one break per 200. With no parts the period is zero, which
    // also avoids dividing by zero.
    mPartWear.period = BreakableStuffs.empty() ? 0 : hp / static_cast<float>(BreakableStuffs.size());
    // A dropper with a break count of zero gets no diamonds set up. Passengers are counted plus
    // one so that the last leaves before the car dies: with 3 of them and 400 hit points, they go
    // at 100, 200 and 300 lost.
    if (VehicleType == vehicle_type::kDiamondDropper && breakCount > 0)
        InitDiamonds(hp, breakCount);
    else if (VehicleType == vehicle_type::kDiamondCarrier)
        AddDiamonds();
    else if (VehicleType == vehicle_type::kPassengerCar)
        mPassengerWear.period = hp / static_cast<float>(Get<Car>()->mPassengers.size() + 1);
}

void CarBody::UpdateInfo(float lostHP) {
    // The number of breaks is fixed before the loop, while the list shrinks inside it.
    for (int n = mPartWear.Add(lostHP, static_cast<int>(BreakableStuffs.size())); n > 0; --n) BreakBodysByLoseHp();
    if (VehicleType == vehicle_type::kDiamondDropper) ShedDiamonds(lostHP);
    if (VehicleType != vehicle_type::kPassengerCar) return;
    const auto passengers = static_cast<int>(Get<Car>()->mPassengers.size());
    for (int n = mPassengerWear.Add(lostHP, passengers); n > 0; --n) BreakPassengersByLoseHp();
}

void CarBody::BreakBodysByLoseHp() {
    Node& part = *BreakableStuffs.front();
    BreakableStuffs.erase(BreakableStuffs.begin());
    // The smoke goes on the part's parent, so it has to be made before ThrowPart moves the part
    // under the map.
    GameManager::PlayITOEffect("SmokeDarkSoftTrail", *part.Parent(), 0).SetPosition(part.Position());
    // The offset drives a part outward from its own side: 0.5 to the right with a random 1 gives a
    // push of 4.5 to the right.
    ThrowPart(part, Velocity(), {(OffsetX(part) + Random::Range(-2.f, 2.f)) * 3, 13, 7});
}

void CarBody::BreakPassengersByLoseHp() {
    std::vector<Ref<Node>>& passengers = Get<Car>()->mPassengers;
    ExplosionCharacter(*passengers.front());
    // Taken off the list so that Explosion does not throw the same figure again.
    passengers.erase(passengers.begin());
}

void CarBody::Explosion() {
    Car& car = *Get<Car>();
    // These are switched off first so that they stop acting on a body that is now flying free. A
    // car may lack some of them.
    for (const Ref<Component>& driver :
         std::initializer_list<Ref<Component>>{Get<SuspensionSportcar>(), car, Get<CenterOfMassRuntimeChanger>()})
        if (driver) driver->SetEnabled(false);
    if (DiamondLights) DiamondLights->SetActive(false);
    for (int i = 0; i < kScrewBursts; ++i)
        GameManager::PlayITOEffect("screw", GetNode(), kEffectTime).SetPosition(car.Position());
    SampleSound2D::PlayEffect("9020");

    ExplosionWheel();
    ExplosionBodys();
    ExplosionWeapons();
    if (VehicleType == vehicle_type::kDiamondCarrier) ExplosionDiamonds();
    for (Node& figure : car.mCharacters) ExplosionCharacter(figure);
    for (Node& figure : car.mPassengers) ExplosionCharacter(figure);
    // This raises the velocity of the car's own body, which the calls above read through
    // Velocity().
    ExplosionMainBody();
}

void CarBody::ExplosionWheel() {
    // The random factor scales the whole push, so wheels differ in speed more than in direction.
    for (Node& wheel : Wheels) ThrowPart(wheel, Velocity(), Vec3(OffsetX(wheel) * 3, 13, 7) * Random::Range(0.5f, 1.f));
}

void CarBody::ExplosionBodys() {
    // The parts stay listed after they are thrown, because FirstBody and RemoveCarBodys still need
    // them.
    for (Node& part : Bodys) {
        ThrowPart(part, Velocity(), {OffsetX(part) + Random::Range(-2.f, 2.f), 13, 7});
        AddBlast(part);
    }
}

void CarBody::ExplosionWeapons() {
    // Weapons destroyed earlier leave dead references, which the loop below could not use.
    EraseDead(Weapons);
    for (WeaponHelper& weapon : Weapons) {
        weapon.DisabledHelper();
        if (!weapon.WeaponObj) continue;
        Node& part = *weapon.WeaponObj;
        RigidbodyForce(Loosen(part), Velocity(), {OffsetX(part) * 5, 15, 15}, kWeaponPoint);
        AddBlast(part);
    }
}

// Turns an animated figure into a ragdoll. The animator goes off first, since it would keep posing
// the limbs. Each limb gets the car's velocity, but only the pelvis gets the push, so every figure
// needs a body of that name.
void CarBody::ExplosionCharacter(Node& figure) {
    figure.SetParent(MapRoot());
    figure.SetLocalScale(figure.LocalScale() * CharacterFlyOutScale);
    figure.Get<Animator>()->SetEnabled(false);
    for (RigidBody& limb : figure.GetAllInChildren<RigidBody>()) {
        limb.SetKinematic(false);
        limb.interpolate = true;
        limb.SetVelocity(Velocity());
        if (const auto collider = limb.Get<Collider>()) collider->SetEnabled(true);
    }
    RigidbodyForce(*figure.Find<RigidBody>("Bip001 Pelvis"), Velocity(), {Random::Range(-5.f, 5.f), 25, 30},
                   kFigurePoint);
}

void CarBody::ExplosionMainBody() {
    RigidBody& body = *Get<RigidBody>();
    // Replaces the constraints for driving or parking, leaving the wreck free to move and tumble
    // but not to spin about its vertical axis.
    body.SetConstraints(Freeze::RotationY);
    RigidbodyForce(body, Velocity(), {0, 18, 13}, kCarPoint);
}

void CarBody::RemoveCarBodys() {
    for (const auto* parts : {&Bodys, &BreakableStuffs, &Wheels})
        for (const Ref<Node>& part : *parts)
            if (part) part->Destroy();
}

void CarBody::ThrowPart(Node& part, Vec3 carVelocity, Vec3 force) {
    RigidbodyForce(Loosen(part), carVelocity, force, kPartPoint);
}

void CarBody::RigidbodyForce(RigidBody& body, Vec3 carVelocity, Vec3 force, Vec3 point) {
    body.GetNode().SetLayer(Layers::Named("ExplosionStuffs"));
    // Release must come before the push: a kinematic body ignores forces, and setting the velocity
    // afterwards would wipe the push out. A car at 20 with a forward push of 7 throws a part at 20
    // x 1.3 + 7 = 33. Mass plays no part in a velocity change.
    Release(body, kDebrisMass, carVelocity * kDebrisHeadStart);
    body.AddForceAtPosition(force, MapRoot().TransformPoint(point), ForceMode::VelocityChange);
}

void CarBody::Release(RigidBody& body, float mass, Vec3 velocity) {
    body.SetKinematic(false);
    body.SetMass(mass);
    body.drag = kDebrisDrag;
    body.interpolate = true;
    body.SetVelocity(velocity);
}

}  // namespace vehicles
