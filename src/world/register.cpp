#include "engine/scene/templates.h"
#include "world/world.h"

namespace world {

void RegisterComponents() {}

}  // namespace world
