#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/child.h"
#include "vehicles/vehicles.h"

namespace vehicles {

/// The two-bar health display over an AI car. Hidden until the first hit.
class BloodGroove : public Component {
public:
    static BloodGroove& Create(Node& parent, float hp);

    /// The front bar drops at once; the one behind it catches up.
    void BeAttacked(float ap);

private:
    void FadeOut();

    Child<SpriteRenderer> ccBloodGroove{this, "BloodGroove"};
    Child<SpriteRenderer> ccCur1{this, "Cur1"};
    Child<SpriteRenderer> ccCur2{this, "Cur2"};
    float HP = 0, TotalHP = 0;
};

}  // namespace vehicles
