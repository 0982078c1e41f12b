#include "engine/scene/templates.h"
#include "popups/popups.h"

namespace popups {

void RegisterComponents() {}

}  // namespace popups
