/*
 * Defines the namespace's RegisterComponents, whose empty body registers nothing.
 */
#include "engine/scene/templates.h"
#include "progression/progression.h"

namespace progression {

void RegisterComponents() {}

}  // namespace progression
