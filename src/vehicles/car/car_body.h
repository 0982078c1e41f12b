#pragma once

#include <string>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "vehicles/vehicles.h"

namespace vehicles {

class Car;
class WeaponHelper;

/// Takes a car apart: piece by piece as it loses hit points, and all at once when it dies.
class CarBody : public Component {
public:
    static constexpr std::string_view kDiamondTemplate = "Entities/MapElement/Diamond/Diamonds";

    /// Sets how many hit points each break costs, from the car's full `hp`. `breakCount` is the number of times that a
    /// diamond dropper sheds diamonds; `characterFlyOutScale` enlarges the figures that are thrown out.
    void InitInfo(float hp, std::string_view vehicleType, int breakCount, float characterFlyOutScale);
    /// Breaks off what the loss of these hit points is worth.
    void UpdateInfo(float lostHP);
    void Explosion();

    void AddWeapons(Ref<WeaponHelper> weapon) { Weapons.push_back(weapon); }
    void RemoveWeapons(Ref<WeaponHelper> weapon) { std::erase(Weapons, weapon); }
    /// Destroys the body parts and wheels, wherever they have landed, and the parts that never broke off.
    void RemoveCarBodys();
    /// What the camera follows when the player's car is destroyed.
    Ref<Node> FirstBody() const { return Bodys.empty() ? nullptr : Bodys.front(); }

    /// Makes `part` loose debris under the map, with a box around its mesh: it leaves a little faster than a car at
    /// `carVelocity`, plus `force` as a change of velocity, and tumbles.
    static void ThrowPart(Node& part, Vec3 carVelocity, Vec3 force);
    /// Lets go of an object, with a collider of class `T`.
    template <class T>
    static void FlyOut(Ref<Node> object, Vec3 velocity) {
        constexpr float kMass = 10;
        if (!object) return;
        object->SetParent(nullptr);
        object->Add<T>();
        Release(object->GetOrAdd<RigidBody>(), kMass, velocity);
    }

    void Describe(Fields& fields) override;

private:
    /// Turns lost hit points into breaks, one for each period.
    struct Wear {
        float period = 0;  ///< nothing breaks without one
        float lost = 0;

        /// Returns the breaks that are due, of which no more than `left` can happen.
        int Add(float lostHP, int left);
    };

    static void Release(RigidBody& body, float mass, Vec3 velocity);
    static void RigidbodyForce(RigidBody& body, Vec3 carVelocity, Vec3 force, Vec3 point);
    float OffsetX(const Node& part) const { return part.Position().x - GetNode().Position().x; }
    Vec3 Velocity() const { return Get<RigidBody>()->Velocity(); }

    void BreakBodysByLoseHp();
    void BreakPassengersByLoseHp();
    void ExplosionWheel();
    void ExplosionBodys();
    void ExplosionWeapons();
    void ExplosionCharacter(Node& figure);
    void ExplosionMainBody();

    void InitDiamonds(float hp, int breakCount);
    void AddDiamonds();
    void ShedDiamonds(float lostHP);
    void BreakDiamondByLoseHp();
    void ExplosionDiamonds() { ThrowDiamonds(BreakableDiamonds.size()); }
    void ThrowDiamonds(size_t count);
    static void FlyDiamond(Node& diamond, Ref<Car> target);

    std::vector<Ref<WeaponHelper>> Weapons;
    std::vector<Ref<Node>> Bodys;
    std::vector<Ref<Node>> BreakableStuffs;  // in the order they break off
    std::vector<Ref<Node>> Wheels;
    std::vector<Ref<Node>> BreakableDiamonds;
    Ref<Node> DiamondLights;
    std::string VehicleType;
    float CharacterFlyOutScale = 1;

    Wear mPartWear, mDiamondWear, mPassengerWear;
    int DiamondBreakCount = 0;      // breaks left
    int BreakDiamondCountOnce = 0;  // diamonds that fly in each
    int DiamondCarAward = 0;        // diamonds that each is worth to the player
};

}  // namespace vehicles
