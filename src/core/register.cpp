/*
 * Ties component classes of the interface kit to the strings by which a template can ask for them.
 */
#include "core/core.h"
#include "core/ui/custom_button.h"
#include "core/ui/fsm_clear_signals.h"
#include "core/ui/hyperlink_text.h"
#include "core/ui/particle_system_target.h"
#include "core/ui/screen_fit.h"
#include "core/ui/scroll_rect_drag.h"
#include "core/ui/scroll_rect_swapper_grid.h"
#include "core/ui/state_machine_behaviour_4_dot_x.h"
#include "core/ui/text_lines.h"
#include "core/ui/ui_event.h"
#include "core/ui/vector_grid.h"
#include "core/ui/view.h"
#include "engine/scene/templates.h"

namespace core {

// The strings equal the class names, but nothing derives one from the other: after a class is
// renamed, templates still find it under the string written here. A changed string, in turn, has
// to be changed in the templates that use it. A new component needs its own line before a template
// can name it.
void RegisterComponents() {
    RegisterComponent<CanvasScalerAdjust>("CanvasScalerAdjust");
    RegisterComponent<ChoiceGate>("ChoiceGate");
    RegisterComponent<CustomButton>("CustomButton");
    RegisterComponent<HyperlinkText>("HyperlinkText");
    RegisterComponent<LocalizedText>("LocalizedText");
    RegisterComponent<ParticleSystemTarget>("ParticleSystemTarget");
    RegisterComponent<ScreenAdapter>("ScreenAdapter");
    RegisterComponent<ScrollRectDrag>("ScrollRectDrag");
    RegisterComponent<ScrollRectSwapperGrid>("ScrollRectSwapperGrid");
    RegisterComponent<UIDeleteLine>("UIDeleteLine");
    RegisterComponent<UIEvent>("UIEvent");
    RegisterComponent<UIUnderLine>("UIUnderLine");
    RegisterComponent<FSMClearSignals>("FSMClearSignals");
    RegisterComponent<StateMachineBehaviour4DotX>("StateMachineBehaviour4DotX");
    RegisterComponent<VectorGrid>("VectorGrid");
    RegisterComponent<VectorGridForce>("VectorGridForce");
}

}  // namespace core
