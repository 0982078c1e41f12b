#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A component that poses nodes once a frame: after the updates and tweens, whose triggers it so answers in the same
/// frame, and before the late updates, which see the finished pose.
class Animated : public Component {
public:
    static void AnimateAll();

protected:
    void OnCreate() override;

private:
    /// Called whether or not the component is live.
    virtual void Animate() = 0;
};

}  // namespace engine
