#pragma once

#include "vehicles/weapons/attack_area.h"

// What the six weapons for the roof share. They do nothing until the skill button opens them.
namespace vehicles {

class SkillWeaponHelper : public WeaponHelper {
public:
    void RefreshTime() override;

protected:
    static constexpr std::string_view kDoClose = "DoClose";

    void RefreshAttributes() override;
    /// Restarts the clock, and closes after that many seconds.
    void RunFor(float seconds);
};

/// Attacks the target that its helper gives it, once a beat. The helper shows each shot, and says when it lands.
class SkillArea : public AttackArea {
public:
    /// The completion, which deals the hit to whichever car is the target by then, and the shot's index in its volley.
    using AttackDelegate = Callback<Callback<>, int>;

    AttackDelegate AttackOnAnimation;

protected:
    void Attack();

    int AttackCount = 1;  ///< shots a volley
};

/// A skill that needs a target: the car that the map has marked, ahead of the player's and within `TargetRadius`.
class SkillTurretHelper : public SkillWeaponHelper {
public:
    void SetHintTargets(bool show) override;

protected:
    static constexpr float kFlightTime = 0.3f;  // of any projectile, in seconds
    static constexpr float kBlastTime = 3;      // until the effect of its landing is removed

    template <class T>
    T& AddSkillArea() {
        FirePosRotate = ReadFireRotates().front();
        T& area = AddArea<T>();
        area.AttackOnAnimation = {*this, [this](Callback<> hit, int idx) { AttackOnAnimation(std::move(hit), idx); }};
        return area;
    }
    virtual void AttackOnAnimation(Callback<> completion, int idx) = 0;

    /// The target, while it stands.
    Ref<Car> Target() const;
    /// Makes the marked car the target, and returns it. While none is marked the old target stays.
    Ref<Car> TakeMarkedTarget();
    /// Flies a projectile from where it is to a point on the car, however that moves.
    void Home(Node& missile, const Car& car, Vec3 localPoint, std::function<void()> landing);
    /// Returns an axis to its rest pose.
    static void SwingBack(Node& axis, Quat rest);

    Vec3 FirePosRotate;
};

/// The damage of a skill that strikes an area. It is a value, so that a bomb can take it along.
struct Blast {
    Ref<WeaponHelper> weapon;
    Ref<CarWorld> map;
    float AP = 0;
    float Radius = 0;  ///< squared

    /// Hits every AI car within reach of the point.
    void operator()(Vec3 point) const;
};

/// Attacks a place, not a car.
class BlastArea : public AttackArea {
public:
    Ref<CarWorld> mGameWorldMap;
    float Radius = 0;  ///< squared

protected:
    Blast MakeBlast() const { return {mWeaponHelper, mGameWorldMap, AP, Radius}; }
};

/// A skill that needs no target.
class AreaSkillHelper : public SkillWeaponHelper {
protected:
    AreaSkillHelper() { HintType = 1; }

    template <class T>
    T& AddBlastArea(Node& node) {
        T& area = AddArea<T>(node);
        area.mGameWorldMap = mGameWorldMap;
        area.Radius = TargetRadius;
        return area;
    }
};

}  // namespace vehicles
