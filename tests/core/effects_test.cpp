/*
 * Plays the effects found in the resources and checks that their particle layers become visible,
 * and that flying cash gets close to its target. The fixture registers the core components before
 * an effect is instantiated.
 */
#include "core/core.h"
#include "core/ui/particle_system_target.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace core {
namespace {

class Effects : public EngineTest {
protected:
    Effects() { core::RegisterComponents(); }
};

TEST_F(Effects, EveryLayerOfEveryEffectShowsSomethingWhileItTravels) {
    for (const std::string& path : Resources::List("Effect", "json")) {
        if (Resources::Exists(path, "png")) continue;  // an atlas
        Node& effect = Instantiate(path);
        std::vector<Ref<ParticleSystem>> unseen = effect.GetAllInChildren<ParticleSystem>();
        // A layer without sprites has nothing to draw, so it is not waited for.
        std::erase_if(unseen, [](const Ref<ParticleSystem>& layer) { return layer->settings.sprites.empty(); });
        if (const Ref<ParticleSystem> root = effect.Get<ParticleSystem>()) root->Play();
        // Moves the effect on at each step, which gives layers that emit by distance their chance.
        // A layer is struck off once its bounds are not empty, so the layers need not all be
        // visible at the same moment.
        RunUntil(
            [&] {
                effect.SetPosition(effect.Position() + kForward * 0.5f);
                std::erase_if(unseen, [](const Ref<ParticleSystem>& layer) { return !layer->WorldBounds().Empty(); });
                return unseen.empty();
            },
            1);
        EXPECT_TRUE(unseen.empty()) << path;
        effect.DestroyNow();
    }
}

TEST_F(Effects, CashReachesItsCounterBeforeItVanishes) {
    Node& counter = Node::Create("Counter");
    counter.SetPosition({-250, 900, 0});
    Node& cash = Instantiate("Effect/Currency/cash");
    cash.Get<ParticleSystemTarget>()->Target = counter;
    RunFor(0.9f);
    // Reads a living particle, so the 0.9 seconds must end before the cash vanishes.
    EXPECT_THAT(cash.Get<ParticleSystem>()->Particles().front().position, IsNear(counter.Position(), 60));
}

}  // namespace
}  // namespace core
