#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/config/weapon_tables.h"
#include "engine/scene/fields.h"
#include "vehicles/car_world.h"

namespace engine {
class Animator;
}

namespace vehicles {

class AttackArea;

/// HP and power: those of a car, or what a weapon adds to them.
struct Figures {
    float HP = 0, Power = 0;
};

/// The sound keys of a weapon, on the root of its template. An empty one is silence.
class WeaponSoundEffect : public Component {
public:
    std::string OpenEffect, IdleEffect, FireEffect, HitEffect;

    void Describe(Fields& fields) override;
};

/// One mounted weapon. It sits on the car's zone for that mount, builds the weapon's object, opens and closes it, and
/// plays its animations, effects and sounds. Its `AttackArea` does the hitting. See docs/adding-a-weapon.md.
class WeaponHelper : public Component {
public:
    /// None when the row or the template is malformed: the error is logged and the zone stays empty.
    template <class T>
    static Ref<WeaponHelper> Create(Node& zone, const CarStuffTemplate& row, Ref<Node> ignoreObject, float carPower,
                                    bool isHost) {
        WeaponHelper& helper = zone.Add<T>();
        return helper.Mount(row, ignoreObject, carPower, isHost) ? &helper : nullptr;
    }

    Ref<Node> mCarTrans;      ///< the car that carries it
    Ref<Node> WeaponObj;      ///< what is seen of it; a sibling of the zone
    Ref<Animator> WeaponAni;  ///< its own, or that of the rider who wields it
    bool IsHost = false;
    bool Open = false;
    int Type = 0;
    int WeaponLevel = 1;
    /// 0 for a skill that needs a marked target, 1 for one that strikes an area.
    int HintType = 0;
    /// Seconds that a contact weapon stays open after its zone has emptied, or that a skill takes to recharge.
    float ResumeTime = 0;
    float Duration = 0;       ///< seconds that a skill lasts; a later change of level leaves it as it is
    float HP = 0, Power = 0;  ///< what it adds to the player's car

    /// What a weapon at that level adds to the player's car from a mount of its own.
    static Figures FiguresAt(const WeaponTemplate& weapon, int level);

    /// For an AI car: level 1, and exactly that damage a hit.
    void InitAPByBase(float aiAP);
    void AddLevel();

    /// Each does nothing when the weapon is that way already.
    virtual void DoOpen();
    void DoClose();
    /// Stops it for good, as its car explodes.
    virtual void DisabledHelper();

    /// Restarts a skill's attack clock from its head start.
    virtual void RefreshTime() {}
    /// Marks or unmarks what a skill would hit. Called every frame while one is charged or running.
    virtual void SetHintTargets(bool /*show*/) {}
    /// A skill has just been charged.
    virtual void HelperActive() {}

    /// Whether that car is to the left of its own.
    bool IsOnLeft(const Car& other) const;

    /// Shows the weapon off with the animator triggers of its row.
    void ShowTriggerOn();

protected:
    static constexpr float kEffectTime = 2;  // seconds until a muzzle or a hit effect is removed

    /// Builds and places the object. An override calls this first, then finds its nodes and adds its attack area.
    virtual void Init();
    /// Takes the values of `WeaponLevel`.
    virtual void RefreshAttributes();
    virtual void OnOpen() {}
    virtual void OnClose() {}

    /// A node of the weapon's object; a missing one raises an error.
    Node& Part(std::string_view name) const;
    template <class T>
    T& AddArea(Node& node) {
        T& area = node.Add<T>();
        area.AddIgnoreObject(ignoreObject, *this);
        mWeapon = area;
        return area;
    }
    template <class T>
    T& AddArea() {
        return AddArea<T>(Part(mTemplate->AttackArea));
    }

    float GetFloat(std::string_view levelList) const { return LevelValue(levelList, WeaponLevel); }
    /// The damage of one hit.
    float AttackPower() const;
    /// The row's "FireRotate", of which there may be several.
    std::vector<Vec3> ReadFireRotates() const;

    /// Nothing for an empty trigger, or without an animator.
    void Animate(std::string_view trigger) const;
    static void PlaySound(std::string_view key);
    /// Unless it is still sounding.
    static void SustainSound(std::string_view key);
    static void StopSound(std::string_view key);
    /// The row's fire effect at a muzzle.
    void ShowMuzzle(Node& firePos, Vec3 degrees) const;
    /// The row's hit effect at a world point, from where it rides along with the car.
    void ShowHit(const Car& car, Vec3 point) const;
    /// The same, with the hit sound.
    void ShowBlow(const Car& car, Vec3 point) const;
    /// The same, in silence, where a ray meets a car's body. False when it meets none.
    bool ShowHitAlong(const Car& car, Vec3 origin, Vec3 direction, float reach) const;

    const WeaponTemplate* mTemplate = nullptr;
    float TargetRadius = 0;  ///< squared
    Ref<CarWorld> mGameWorldMap;
    Ref<WeaponSoundEffect> WeaponSound;
    Ref<AttackArea> mWeapon;

private:
    struct ShowStep {
        std::string trigger;
        float time = 0;   // until the next step
        float delay = 0;  // only that of the first step counts
    };

    bool Mount(const CarStuffTemplate& row, Ref<Node> ownBody, float carPower, bool isHost);
    void SetOpen(bool open);
    float GetAPByPower(std::string_view levelList) const;
    static std::vector<ShowStep> ReadShowTriggers(std::string_view cell);
    void ShowTriggerStep();
    void ShowTriggerOff();

    const CarStuffTemplate* mCarStuffInfo = nullptr;
    Ref<Node> ignoreObject;
    float CarPower = 0;
    float AIAP = 0;  // above 0 it replaces the table's attack power
    std::vector<ShowStep> mShowTriggers;
    size_t mShowStep = 0;
};

class WeaponHelperUtils {
public:
    /// Mounts a weapon of that `WeaponTemplate::Type` on a zone. `ignoreObject` holds the colliders of its own car.
    /// None for an unknown type or a malformed row.
    static Ref<WeaponHelper> Create(int type, Node& zone, const CarStuffTemplate& row, Ref<Node> ignoreObject,
                                    float carPower, bool isHost);
};

}  // namespace vehicles
