#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "popups/popups.h"

namespace popups {

/// What the templates of the results and death popups tell their code, on their root.
class UserData final : public Component {
public:
    /// The scale at which the parts that pop in come to rest.
    float FinishLayer_GlobleLocalScale = 1;
    float DieLayer_GlobleLocalScale = 1;
    /// Canvas units by which the counted row makes way for the multiplier bar.
    float FinishLayer_NCashBGPosOffsetY = 180;

    void Describe(Fields& fields) override {
        fields("FinishLayer_GlobleLocalScale", FinishLayer_GlobleLocalScale);
        fields("DieLayer_GlobleLocalScale", DieLayer_GlobleLocalScale);
        fields("FinishLayer_NCashBGPosOffsetY", FinishLayer_NCashBGPosOffsetY);
    }
};

}  // namespace popups
