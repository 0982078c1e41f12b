#pragma once

#include <string_view>
#include <vector>

#include "battle/battle.h"
#include "core/ui/view.h"

namespace battle {

/// A dot for every AI car of the level. Each kill marks the next one.
class KillLayer final : public View {
public:
    static KillLayer& Create(Node& parent, int count);

    /// Call it once the kill has been counted.
    void RefreshKillLayer(std::string_view vehicleType);

private:
    void UpdatePanel();

    int AllCount = 0;
    std::vector<Ref<Node>> KillDots;

    Child<> ccLayer{this, "Layer"};
};

}  // namespace battle
