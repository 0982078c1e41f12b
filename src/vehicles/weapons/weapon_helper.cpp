// Mounting, levels, opening and closing.

#include "vehicles/weapons/weapon_helper.h"

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/util/pemba_helper.h"
#include "core/util/vexa_utils.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "vehicles/car/car.h"
#include "vehicles/weapons/attack_area.h"

namespace vehicles {
namespace {

constexpr float kDoublingPower = 4000;  // a car of this power doubles the damage of its weapons

}  // namespace

// The fields are filled before `Init` because it reads the row, and adding an area reads
// `ignoreObject`. `RefreshAttributes` comes after `Init`, as it needs the template, the level and,
// where there is one, the attack area. An error in either step makes `Guard` return false, and the
// half-built weapon is taken down again.
bool WeaponHelper::Mount(const CarStuffTemplate& row, Ref<Node> ownBody, float carPower, bool isHost) {
    mCarStuffInfo = &row;
    ignoreObject = ownBody;
    CarPower = carPower;
    IsHost = isHost;
    const bool mounted = Guard(row.key, [this] {
        Init();
        RefreshAttributes();
    });
    if (mounted) return true;
    // The object is a sibling of the zone, so removing the helper would leave it standing. It is
    // null when the error came before it was built.
    if (WeaponObj) WeaponObj->DestroyNow();
    RemoveNow();
    return false;
}

void WeaponHelper::Init() {
    Node& zone = GetNode();
    // The zone must already hang below a `Car`, for the result is used without a check.
    const Car& car = *zone.GetInParents<Car>();
    mCarTrans = car.GetNode();
    mGameWorldMap = car.gameWorldMap;
    mTemplate = mCarStuffInfo->Weapon;
    Type = mTemplate->Type;
    // The level has to be known before `GetFloat` below picks the duration for it.
    WeaponLevel = CarStuffsHelper::GetLevel(mTemplate->key);
    ResumeTime = mTemplate->ResumeTime;
    TargetRadius = mTemplate->TargetRaidus;
    Duration = GetFloat(mTemplate->Duration);
    mShowTriggers = ReadShowTriggers(mTemplate->ShowTriggers);

    const Transform place = PembaHelper::GetTransform(mCarStuffInfo->Trans);
    zone.SetLocal(PembaHelper::GetTransform(mCarStuffInfo->Zone));
    WeaponObj = VexaUtils::Instantiate(mTemplate->PrefabsName, zone.Parent(), place);
    WeaponAni = WeaponObj->Get<Animator>();
    WeaponSound = WeaponObj->GetOrAdd<WeaponSoundEffect>();
}

Node& WeaponHelper::Part(std::string_view name) const {
    const Ref<Node> part = WeaponObj->Find(name);
    // While mounting, this error ends in the `Guard` of `Mount`, so a misnamed node costs the
    // weapon and not the game.
    if (!part) throw Error("{} has no node \"{}\"", mTemplate->PrefabsName, name);
    return *part;
}

std::vector<Vec3> WeaponHelper::ReadFireRotates() const {
    std::vector<Vec3> rotations;
    // Rotations are separated by "_", so a cell with one "_" yields two.
    for (const std::string& cell : Split(mTemplate->FireRotate, "_"))
        rotations.push_back(PembaHelper::GetVector3(cell));
    return rotations;
}

Figures WeaponHelper::FiguresAt(const WeaponTemplate& weapon, int level) {
    return {LevelValue(GameManager::GetWeaponTemplateHP(weapon), level),
            LevelValue(GameManager::GetWeaponTemplatePower(weapon), level)};
}

void WeaponHelper::RefreshAttributes() {
    const Figures figures = FiguresAt(*mTemplate, WeaponLevel);
    HP = figures.HP;
    Power = figures.Power;
    // HP and power count even for a weapon without an attack area, such as a bumper with no attack
    // power.
    if (!mWeapon) return;
    mWeapon->CD = GetFloat(mTemplate->CD);
    mWeapon->AP = AttackPower();
}

float WeaponHelper::AttackPower() const {
    // An AI car's value is taken as it is, without the scaling by car power.
    return AIAP > 0 ? AIAP : GetAPByPower(GameManager::GetWeaponTemplateAP(*mTemplate));
}

float WeaponHelper::GetAPByPower(std::string_view levelList) const {
    // With 100 in the table, a car of power 2000 deals 100 * (0.5 + 1) = 150, and one of power
    // 4000 deals 200.
    return GetFloat(levelList) * (CarPower / kDoublingPower + 1);
}

// Both values must be set before the refresh, which passes them on to the attack area. The level
// that `Init` looked up is overwritten.
void WeaponHelper::InitAPByBase(float aiAP) {
    AIAP = aiAP;
    WeaponLevel = 1;
    RefreshAttributes();
}

void WeaponHelper::AddLevel() {
    ++WeaponLevel;
    RefreshAttributes();
}

bool WeaponHelper::IsOnLeft(const Car& other) const {
    return other.Position().x < mCarTrans->Position().x;
}

void WeaponHelper::DoOpen() {
    SetOpen(true);
}

void WeaponHelper::DoClose() {
    SetOpen(false);
}

void WeaponHelper::SetOpen(bool open) {
    // Repeated calls end here, so opening an open skill does not run `OnOpen` again or prolong it
    // through `RunFor`.
    if (Open == open) return;
    Open = open;
    if (mWeapon) mWeapon->SetOpen(open);
    // The hooks come last and so find `Open` and the attack area already switched.
    open ? OnOpen() : OnClose();
}

void WeaponHelper::DisabledHelper() {
    // The area is a component of its own and must be disabled separately. `Open` keeps its value,
    // and `OnClose` does not run.
    if (mWeapon) mWeapon->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace vehicles
