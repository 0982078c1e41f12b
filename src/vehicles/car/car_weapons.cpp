// Mounting weapons, on the player's car and on AI cars.

#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "core/util/pemba_helper.h"
#include "core/util/vexa_utils.h"
#include "engine/animation/animator.h"
#include "engine/base/strings.h"
#include "vehicles/car/car_ai.h"
#include "vehicles/car/car_body.h"
#include "vehicles/car/car_host.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {
namespace {

/// The mounts of the player's car, the slot of each, and its share of what the weapon there gives the car: the two
/// side mounts carry one weapon between them.
struct MountRow {
    char mount;
    int slot;
    float share;
};
// A side weapon worth 40 HP counts 40 * 0.5 on each side, 40 in all. One in the FR slot counts in
// full at both ends, so 40 each at front and rear make 80.
constexpr std::array<MountRow, 5> kMounts{{
    {'F', kSlotFR, 1},
    {'B', kSlotFR, 1},
    {'L', kSlotLR, 0.5f},
    {'R', kSlotLR, 0.5f},
    {'T', kSlotT, 1},
}};

}  // namespace

// Switches off the weapon colliders and remembers which. What an earlier call held is released
// first, so holding twice doesn't lose the first list.
void Car::HoldFire(bool hold) {
    for (const Ref<Collider>& collider : std::exchange(mHeldWeaponColliders, {}))
        if (collider) collider->SetEnabled(true);
    if (!hold) return;
    const LayerMask weaponLayers = Layers::Mask({"WeaponZone", "MeleeWeapon"});
    for (Collider& collider : GetNode().GetAllInChildren<Collider>(Search::All)) {
        // One that is already off isn't recorded, so the release doesn't switch on something that
        // was disabled for another reason.
        if (!collider.IsEnabled() || (MaskOf(collider.GetNode().Layer()) & weaponLayers) == 0) continue;
        collider.SetEnabled(false);
        mHeldWeaponColliders.emplace_back(collider);
    }
}

// Clears the mount, then fits the weapon of that row. A null row, or one without a weapon, leaves
// the mount empty and gives null.
Ref<WeaponHelper> Car::Mount(Node& zone, const CarStuffTemplate* row) {
    if (const auto old = zone.Get<WeaponHelper>()) {
        // The body lets go of the old weapon while it still exists.
        mCarBody->RemoveWeapons(old);
        if (old->WeaponObj) old->WeaponObj->DestroyNow();
        // Removed at once, because Fit adds up the mounts right after this and would otherwise
        // still find the old helper on the zone.
        old->RemoveNow();
    }
    if (row == nullptr || row->Weapon == nullptr) return nullptr;
    const float carPower = GameManager::GetCarTemplatePower(*mCarTemplate);
    const Ref<WeaponHelper> weapon = WeaponHelperUtils::Create(row->Weapon->Type, zone, *row, mBody, carPower, IsHost);
    if (weapon) mCarBody->AddWeapons(weapon);
    return weapon;
}

// ---- The player's car ----

void CarHost::AddWeapon() {
    if (const int idx = CarStuffsHelper::GetUsedFR(); idx > 0) RefreshWeapon(idx, "FR", false);
    if (const int idx = CarStuffsHelper::GetUsedLR(); idx > 0) RefreshWeapon(idx, "LR", false);
    if (const int idx = CarStuffsHelper::GetUsedT(); idx > 0) RefreshWeapon(idx, "T", false);
    // RefreshWeapon has done this for every slot in use; the call here is for a car with no weapon
    // at all.
    ResetTotalHP();
}

// An unknown type fits nothing, but TotalHP is still reset.
void CarHost::RefreshWeapon(int idx, std::string_view type, bool needShowTrigger) {
    if (type == "FR") {
        AddWeaponFront(idx);
        AddWeaponRear(idx);
        mKit[kSlotFR] = idx;
    } else if (type == "LR") {
        AddWeaponLeft(idx, needShowTrigger);
        AddWeaponRight(idx, needShowTrigger);
        mKit[kSlotLR] = idx;
    } else if (type == "T") {
        AddWeaponTop(idx, needShowTrigger);
        mKit[kSlotT] = idx;
    }
    // HP still carries the damage taken: a car with 70 of 100 HP that gains a weapon of 20 comes
    // out with 90 of 90.
    ResetTotalHP();
}

void CarHost::RefreshWeapon(int slot, int idx) {
    // Any number other than 1 or 2 means the front and rear slot.
    RefreshWeapon(idx, slot == 2 ? "T" : slot == 1 ? "LR" : "FR", false);
}

void CarHost::AddSlotLevel(int slot) {
    if (slot == kSlotFR) {
        AddWeaponLevelFront();
        AddWeaponLevelRear();
    } else if (slot == kSlotLR) {
        AddWeaponLevelLeft();
        AddWeaponLevelRight();
    } else {
        AddWeaponLevelTop();
    }
}

void CarHost::AddWeaponTop(int idx, bool needShowTrigger) {
    // Taken from Fit even when null, so that the skill isn't fired through the helper that Mount
    // has just removed.
    TopWeaponHelper = Fit(*WeaponZoneTop, 'T', idx, needShowTrigger);
}

Ref<WeaponHelper> CarHost::Fit(Node& zone, char mount, int idx, bool needShowTrigger) {
    // Has to be taken before Mount, which removes the old weapon and its figures. Say a car of 100
    // HP with a top weapon of 20 has lost 30 and stands at 90: a new one of 50 brings it to 90 +
    // 50 - 20 = 120, and the damage of 30 remains.
    const Figures before = Armament();
    const Ref<WeaponHelper> weapon = Mount(zone, CarStuffTemplate::ByMount(*mCarTemplate, mount, idx));
    Recount(before);
    if (weapon && needShowTrigger) weapon->ShowTriggerOn();
    return weapon;
}

// HP rises with the weapon and TotalHP doesn't, so a car at 100 of 100 whose top weapon gains 10
// stands at 110 of 100. AddHealth allows for that.
void CarHost::AddWeaponLevel(const Node& zone) {
    const auto weapon = zone.Get<WeaponHelper>();
    if (!weapon) return;
    const Figures before = Armament();
    weapon->AddLevel();
    Recount(before);
}

// ---- HP and power ----

Figures CarHost::FiguresOf(const HostTemplate& tem, const Kit& kit) {
    const Figures own = OwnFigures(tem);
    const Figures weapons = Armament([&](char mount, int slot) -> std::optional<Figures> {
        const CarStuffTemplate* row = CarStuffTemplate::ByMount(*tem.car, mount, kit.at(slot));
        // The same test as in Mount, so a mount that would stay empty adds nothing here either.
        if (row == nullptr || row->Weapon == nullptr) return std::nullopt;
        return WeaponHelper::FiguresAt(*row->Weapon, CarStuffsHelper::GetLevel(row->Weapon->key));
    });
    return {own.HP + weapons.HP, own.Power + weapons.Power};
}

Figures CarHost::OwnFigures(const HostTemplate& tem) {
    // The garage shows a car's figures as the table has them; a run scales its HP.
    const float scale = GameManager::getInstance().GetCarScene() ? 1 : tem.HPScale;
    return {GameManager::GetCarTemplateHP(*tem.car) * scale, GameManager::GetCarTemplatePower(*tem.car)};
}

// Both the forecast in FiguresOf and the count of mounted weapons go through this sum, so the
// mounts and shares have to be changed in kMounts only.
Figures CarHost::Armament(const std::function<std::optional<Figures>(char mount, int slot)>& weaponOn) {
    Figures sum;
    for (const MountRow& row : kMounts)
        if (const std::optional<Figures> weapon = weaponOn(row.mount, row.slot)) {
            sum.HP += weapon->HP * row.share;
            sum.Power += weapon->Power * row.share;
        }
    return sum;
}

Figures CarHost::Armament() const {
    const auto zoneOf = [this](char mount) -> const Ref<Node>& {
        switch (mount) {
            case 'F': return WeaponZoneFront;
            case 'B': return WeaponZoneRear;
            case 'L': return WeaponZoneLeft;
            case 'R': return WeaponZoneRight;
            default: return WeaponZoneTop;
        }
    };
    return Armament([&](char mount, int /*slot*/) -> std::optional<Figures> {
        const auto weapon = zoneOf(mount)->Get<WeaponHelper>();
        if (!weapon) return std::nullopt;
        return Figures{weapon->HP, weapon->Power};
    });
}

// In a run HP also carries the damage taken, so it goes by the difference.
void CarHost::Recount(const Figures& before) {
    const Figures now = Armament();
    // Adds the difference, which is negative when the new weapon gives less than the old one.
    HP += now.HP - before.HP;
    Power += now.Power - before.Power;
}

void CarHost::ResetTotalHP() {
    // Comes before any damage in a new car, so the total is then its own HP plus that of all its
    // weapons.
    TotalHP = HP;
    mCarBody->InitInfo(HP, VehicleType, 0, 1);
}

void CarHost::ActivityWeaponAttack(float& resumeTime, float& duration) {
    if (die || !TopWeaponHelper) return;
    resumeTime = TopWeaponHelper->ResumeTime;
    duration = TopWeaponHelper->Duration;
    TopWeaponHelper->DoOpen();
    TopWeaponHelper->RefreshTime();
}

float CarHost::GetActivityWeaponResumeTime() const {
    return TopWeaponHelper ? TopWeaponHelper->ResumeTime : 0;
}

// ---- AI cars ----

void CarAI::AddWeapon() {
    AddWeaponLeft(aiTemplate->WL);
    AddWeaponRight(aiTemplate->WR);
    AddWeaponTop(aiTemplate->WT);
}

// A cell holds the key of a weapon row and its base attack, parted by a comma. With fewer than two
// parts the mount is left as it is.
void CarAI::Arm(Node& zone, std::string_view cell) {
    const std::vector<std::string> parts = Split(cell, ",");
    if (parts.size() < 2) return;
    float baseAP = 0;
    // The attack is worked out before mounting, so when Guard gives false the mount isn't touched.
    if (!Guard(aiTemplate->key, [&] { baseAP = GameManager::GetAITemplateABTString(parts[1]); })) return;
    const CarStuffTemplate* row = CarStuffTemplate::Tem(parts[0]);
    const Ref<WeaponHelper> weapon = Mount(zone, row);
    // Tem's result goes to Mount unchecked, as Mount copes with null. A weapon here means that row
    // and row->Weapon both exist, and the lines below rely on it.
    if (!weapon) return;

    weapon->InitAPByBase(baseAP * GetAPRatio());
    // On the top mount the character is placed on the weapon; on a side mount the weapon is placed
    // in the character's hand.
    if (WeaponZoneTop == &zone)
        ReaddCharacterToWeapon(*weapon->WeaponObj, row->Weapon->Characters);
    else
        ReaddWeaponToCharacter(*weapon, row->Trans, *row->Weapon);
}

float CarAI::GetAPRatio() const {
    // A straight line over the level: with APP1 = 0.1 and APP2 = 1, a level parameter of 5 gives
    // 1.5 times the base attack.
    return static_cast<float>(GameManager::getInstance().GetLevelParam()) * APP1 + APP2;
}

void CarAI::ReaddWeaponToCharacter(WeaponHelper& weapon, std::string_view transInfo, const WeaponTemplate& weaponInfo) {
    const Ref<Node> gunner = InitCharacter(weaponInfo.Characters, mCharacters);
    // Without a gunner the weapon stays where Mount put it.
    if (!gunner) return;
    // The gunner's model has to contain a node named "Point_R", which becomes the weapon's parent;
    // transInfo gives the weapon's place on it.
    VexaUtils::AddChild(*weapon.WeaponObj, *gunner->Find("Point_R"), PembaHelper::GetTransform(transInfo));
    weapon.WeaponAni = gunner->Get<Animator>();
}

void CarAI::ReaddCharacterToWeapon(Node& weaponObj, const CharacterTemplate* row) {
    InitCharacter(row, mCharacters, weaponObj);
}

}  // namespace vehicles
