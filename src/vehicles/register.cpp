#include "engine/scene/templates.h"
#include "vehicles/vehicles.h"

namespace vehicles {

void RegisterComponents() {}

}  // namespace vehicles
