#pragma once

#include "core/core.h"

namespace core {

/// Pulls the particles of the system on its node toward a target, the harder the older they are.
class ParticleSystemTarget final : public Component {
public:
    /// Each frame a particle covers the share `Speed` x age ^ `SpeedSmoothness` of the way that is left.
    float Speed = 1;
    float SpeedSmoothness = 1;
    Ref<Node> Target;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

}  // namespace core
