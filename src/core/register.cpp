#include "core/core.h"
#include "engine/scene/templates.h"

namespace core {

void RegisterComponents() {}

}  // namespace core
