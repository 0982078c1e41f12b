#include "engine/scene/templates.h"
#include "garage/garage.h"

namespace garage {

void RegisterComponents() {}

}  // namespace garage
