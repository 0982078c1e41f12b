#pragma once

#include "engine/scene/node.h"
#include "engine/scene/roster.h"

namespace engine {

/// Takes its node's subtree away from the cameras: it is drawn after them, by a pass of its own.
class Overlay : public Component {
public:
    Overlay() { Roster<Overlay>::Join(*this); }
};

}  // namespace engine
