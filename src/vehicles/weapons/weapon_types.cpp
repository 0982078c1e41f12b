// The one place that knows every type of weapon.

#include "vehicles/weapons/ai_turret.h"
#include "vehicles/weapons/axe.h"
#include "vehicles/weapons/bomber.h"
#include "vehicles/weapons/club.h"
#include "vehicles/weapons/flamethrower.h"
#include "vehicles/weapons/guns.h"
#include "vehicles/weapons/hammer.h"
#include "vehicles/weapons/hen.h"
#include "vehicles/weapons/launcher.h"
#include "vehicles/weapons/plough.h"
#include "vehicles/weapons/ram.h"
#include "vehicles/weapons/saw.h"

namespace vehicles {
namespace {

using Factory = Ref<WeaponHelper> (*)(Node&, const CarStuffTemplate&, Ref<Node>, float, bool);

// Maps type numbers to the `Create` instance of each helper class, all of which share one
// signature. A new weapon needs its header above and an entry here. The order is free, but a
// number must not appear twice, because the first match wins.
constexpr std::pair<int, Factory> kTypes[] = {
    {1, WeaponHelper::Create<Weapon_T1_Helper>},     {2, WeaponHelper::Create<Weapon_T2_Helper>},
    {3, WeaponHelper::Create<Weapon_T3_Helper>},     {4, WeaponHelper::Create<Weapon_T4_Helper>},
    {6, WeaponHelper::Create<Weapon_T6_Helper>},     {100, WeaponHelper::Create<Weapon_T100_Helper>},
    {200, WeaponHelper::Create<Weapon_T200_Helper>}, {230, WeaponHelper::Create<Weapon_T230_Helper>},
    {300, WeaponHelper::Create<Weapon_T300_Helper>}, {301, WeaponHelper::Create<Weapon_T301_Helper>},
    {302, WeaponHelper::Create<Weapon_T302_Helper>}, {330, WeaponHelper::Create<Weapon_T330_Helper>},
    {331, WeaponHelper::Create<Weapon_T331_Helper>}, {332, WeaponHelper::Create<Weapon_T332_Helper>},
};

}  // namespace

// Searches the table in order and lets the matching factory add its helper to the zone and mount
// it. Type 301, for instance, builds a `Weapon_T301_Helper`. A null result can also come from the
// factory itself, when mounting fails, so callers can't tell the two cases apart by it.
Ref<WeaponHelper> WeaponHelperUtils::Create(int type, Node& zone, const CarStuffTemplate& row, Ref<Node> ignoreObject,
                                            float carPower, bool isHost) {
    for (const auto& [number, create] : kTypes)
        if (number == type) return create(zone, row, ignoreObject, carPower, isHost);
    // For a number that is not listed, such as 5, nothing has been added to the zone.
    return nullptr;
}

}  // namespace vehicles
