#include "core/core.h"
#include "core/ui/fsm_clear_signals.h"
#include "core/ui/state_machine_behaviour_4_dot_x.h"
#include "engine/scene/templates.h"

namespace core {

void RegisterComponents() {
    RegisterComponent<FSMClearSignals>("FSMClearSignals");
    RegisterComponent<StateMachineBehaviour4DotX>("StateMachineBehaviour4DotX");
}

}  // namespace core
