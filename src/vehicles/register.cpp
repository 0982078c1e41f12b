#include "engine/scene/templates.h"
#include "vehicles/car/car_body.h"
#include "vehicles/car/center_of_mass.h"
#include "vehicles/car/suspension.h"
#include "vehicles/vehicles.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {

void RegisterComponents() {
    RegisterComponent<CarBody>("CarBody");
    RegisterComponent<CenterOfMassRuntimeChanger>("CenterOfMassRuntimeChanger");
    RegisterComponent<SuspensionSportcar>("SuspensionSportcar");
    RegisterComponent<WeaponSoundEffect>("WeaponSoundEffect");
}

}  // namespace vehicles
