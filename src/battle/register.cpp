#include "battle/battle.h"
#include "engine/scene/templates.h"

namespace battle {

void RegisterComponents() {}

}  // namespace battle
