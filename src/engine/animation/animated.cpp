#include "engine/animation/animated.h"

#include "engine/base/error.h"

namespace engine {
namespace {

Global<std::vector<Ref<Animated>>> sAnimated;

}  // namespace

void Animated::OnCreate() {
    sAnimated->emplace_back(this);
}

void Animated::AnimateAll() {
    std::vector<Ref<Animated>>& all = *sAnimated;
    for (size_t i = 0, count = all.size(); i < count; ++i)
        if (Animated* animated = all[i].Get()) Guard("animation", [&] { animated->Animate(); });
    EraseDead(all);
}

}  // namespace engine
