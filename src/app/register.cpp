#include "app/app.h"
#include "engine/scene/templates.h"

namespace app {

void RegisterComponents() {}

}  // namespace app
