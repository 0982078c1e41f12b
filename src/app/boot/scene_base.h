#pragma once

#include "app/app.h"

namespace app {

/// The controller of a scene, on its root. The whole tree exists by the time its creation hook runs.
class SceneBase : public Component {};

}  // namespace app
