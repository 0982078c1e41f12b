#pragma once

#include "app/framework/lite_fsm.h"

namespace app {

/// One mode of a scene whose controller is a `T`. The callbacks of a `LiteFSM` state are meant to drive it.
template <class T>
class SceneModeProxy : public Component {
public:
    Ref<T> Main;
    bool IsRunning = false;

    virtual void Initialize() { IsRunning = false; }
    virtual void OnModeEnter(LiteFSMState& /*state*/) { IsRunning = true; }
    virtual void OnModeUpdate(LiteFSMState& /*state*/) {}
    virtual void OnModeExit(LiteFSMState& /*state*/) { IsRunning = false; }
};

}  // namespace app
