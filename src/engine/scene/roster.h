#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/service.h"

namespace engine {

/// Every `T` in existence, in creation order, for work that visits them all without walking the scene.
template <class T>
class Roster {
public:
    /// Called by `T`'s constructor.
    static void Join(T& member) {
        std::vector<Ref<T>>& members = Service<Roster>().mMembers;
        // Keeps the list from growing without end in a run that never reads it.
        if (members.size() == members.capacity()) EraseDead(members);
        members.emplace_back(member);
    }

    /// Good until one is made or destroyed.
    static const std::vector<Ref<T>>& All() {
        std::vector<Ref<T>>& members = Service<Roster>().mMembers;
        EraseDead(members);
        return members;
    }

private:
    std::vector<Ref<T>> mMembers;
};

}  // namespace engine
