/*
 * Binds component classes to the names that templates use for them, so it has to run before a
 * template that uses one is instantiated.
 */
#include "engine/scene/templates.h"
#include "vehicles/car/car_body.h"
#include "vehicles/car/center_of_mass.h"
#include "vehicles/car/suspension.h"
#include "vehicles/debug/camera_controller.h"
#include "vehicles/debug/detail_map_applier.h"
#include "vehicles/debug/gui_parameters.h"
#include "vehicles/debug/spring_skeleton.h"
#include "vehicles/vehicles.h"
#include "vehicles/weapons/weapon_helper.h"

namespace vehicles {

void RegisterComponents() {
    // The name is a separate string: renaming a class does not affect the templates, but changing
    // the string does.
    RegisterComponent<CarBody>("CarBody");
    RegisterComponent<CenterOfMassRuntimeChanger>("CenterOfMassRuntimeChanger");
    RegisterComponent<SuspensionSportcar>("SuspensionSportcar");
    RegisterComponent<WeaponSoundEffect>("WeaponSoundEffect");

    // These are the components from the debug folder.
    RegisterComponent<CameraController>("CameraController");
    RegisterComponent<DebugShapes>("DebugShapes");
    RegisterComponent<DetailMapApplier>("DetailMapApplier");
    RegisterComponent<GUI_Parameters>("GUI_Parameters");
    RegisterComponent<SpringSkeleton>("SpringSkeleton");
}

}  // namespace vehicles
