#pragma once

#include "engine/physics/contacts.h"
#include "vehicles/weapons/skill_weapon.h"

namespace vehicles {

using DelegateVector3 = Callback<Vec3>;

/// A falling bomb. It explodes once, at its first contact.
class DropBoom01 : public Component, public ContactListener {
public:
    /// Throws it forward. The two effects are resource paths; `callback` is told where it explodes.
    void AddBullet(std::string_view trail, std::string explosion, DelegateVector3 callback);

private:
    void OnTriggerEnter(Collider& other) override;

    std::string ExplodeName;
    DelegateVector3 ExplodeCallback;
    bool isExplode = false;
};

/// Sits on the airplane, and asks for a bomb on every beat of its flight.
class Weapon_T302 : public BlastArea {
public:
    Callback<Blast> DropOneBoom;

private:
    void OnUpdate() override {
        if (Beat()) DropOneBoom(MakeBlast());
    }
};

/// Type 302: calls in an airplane, which overtakes the car and lays a row of bombs along the road.
class Weapon_T302_Helper : public AreaSkillHelper {
    void RefreshAttributes() override;
    void OnOpen() override;
    void OnClose() override { Animate("attackOff"); }
    void AddAirPlane();
    void DropOneBoom(const Blast& blast);

    Ref<Node> AirPlane;
    int BoomCount = 0;  // bombs left after the next
};

}  // namespace vehicles
