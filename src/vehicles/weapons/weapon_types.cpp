#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {

Ref<WeaponHelper> WeaponHelperUtils::Create(int, Node&, const CarStuffTemplate&, Ref<Node>, float, bool) {
    return nullptr;
}

}  // namespace vehicles
