#include "engine/animation/animated.h"

#include "engine/base/error.h"
#include "engine/scene/roster.h"

namespace engine {

void Animated::OnCreate() {
    Roster<Animated>::Join(*this);
}

void Animated::AnimateAll() {
    // Over a copy, since a pose may switch on a node that makes or destroys another.
    for (const Ref<Animated>& animated : std::vector(Roster<Animated>::All()))
        if (animated) Guard("animation", [&] { animated->Animate(); });
}

}  // namespace engine
