/*
 * Registers the turntable scene and its camera under the names that templates use.
 */
#include "engine/scene/templates.h"
#include "garage/car_scene.h"
#include "garage/showroom_camera.h"

namespace garage {

void RegisterComponents() {
    RegisterComponent<CarScene>("CarScene");
    RegisterComponent<ShowroomCamera>("ShowroomCamera");
}

}  // namespace garage
