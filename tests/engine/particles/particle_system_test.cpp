/*
 * Builds particle systems from short JSON fields, moves simulated time on and counts the particles
 * alive. The tests get their systems from one helper, step with RunFor or Frames, and then read
 * the particle list. As only living particles are counted, a test must keep its lifetimes in mind.
 */
#include "engine/particles/particle_system.h"

#include "engine/time/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Particles : public EngineTest {
protected:
    static ParticleSystem& Emitter(std::string_view fields, Ref<Node> parent = nullptr) {
        return *Build(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields), parent)
                    .Get<ParticleSystem>();
    }
};

TEST_F(Particles, EmitTheSameAtAnyFrameRateAndEnd) {
    for (const float rate : {30.f, 60.f, 144.f}) {
        mFrameRate = rate;
        ParticleSystem& system = Emitter(R"("burst": 5, "rate": 20, "delay": 0.5, "lifetime": [2, 2])");
        RunFor(0.4f);
        EXPECT_TRUE(system.Particles().empty());
        RunFor(1.3f);
        // The burst gives 5 and a second of emission at 20 gives about 20 more; the first expires
        // only at 0.5 + 2 = 2.5 s, after this check at 1.7 s.
        EXPECT_NEAR(system.Particles().size(), 26, 1) << rate;
        EXPECT_FALSE(system.IsPlaying());
        RunFor(2);
        EXPECT_TRUE(system.Particles().empty());
    }
}

TEST_F(Particles, PlayAndStopReachTheLayersBelowAndOnlyAOneShotStartsAgain) {
    ParticleSystem& root = Emitter("");
    ParticleSystem& shot = Emitter(R"("burst": 1, "lifetime": [9, 9])", root.GetNode());
    ParticleSystem& loop = Emitter(R"("burst": 1, "loop": true, "lifetime": [9, 9])", root.GetNode());
    root.Stop();
    Frames();
    EXPECT_EQ(shot.Particles().size() + loop.Particles().size(), 0u);
    for (int i = 0; i < 3; ++i) {
        root.Play();
        Frames();
    }
    // Lifetimes of 9 s outlast the test, so these counts are of everything emitted so far.
    EXPECT_EQ(shot.Particles().size(), 3u);
    EXPECT_EQ(loop.Particles().size(), 1u);
    RunFor(1.5f);
    EXPECT_TRUE(root.IsPlaying());
    root.Stop();
    RunFor(2);
    EXPECT_EQ(loop.Particles().size(), 2u);
}

TEST_F(Particles, ATrailIsEvenlySpacedAndDoesNotBridgeAJump) {
    ParticleSystem& trail = Emitter(R"("space": "world", "loop": true, "rateOverDistance": 2)");
    for (const float z : {0.f, 1.25f, 3.f, 500.f}) {
        trail.GetNode().SetPosition({0, 0, z});
        Frames();
    }
    // At 2 per unit, the move to 1.25 leaves particles at 0.5 and 1 and carries 0.25 over; the
    // move to 3 adds 1.5, 2, 2.5 and 3. The jump to 500 adds none.
    ASSERT_EQ(trail.Particles().size(), 6u);
    float z = 0;
    for (const Particle& particle : trail.Particles())
        EXPECT_THAT(particle.position, IsNear(Vec3(0, 0, z += 0.5f), 1e-3f));
}

TEST_F(Particles, OnlyRealTimeOnesRunInAPauseAndNoneTouchesTheGamesChance) {
    // A copy of the shared generator: equal next draws at the end show that emitting drew nothing
    // from it.
    RandomSource untouched = Random::Source();
    Time::SetScale(0);
    ParticleSystem &game = Emitter(R"("burst": 3)"), &real = Emitter(R"("burst": 3, "realTime": true)");
    Frames();
    EXPECT_EQ(game.Particles().size(), 0u);
    EXPECT_EQ(real.Particles().size(), 3u);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

}  // namespace
}  // namespace engine
