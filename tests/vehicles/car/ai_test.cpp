/*
 * Lets AI cars drive on a test road and checks how they keep up with the host car, get round
 * obstacles, and park. Each test adds a host, starts it, adds AI cars through AddDrivingAI and
 * then lets time pass, either until a condition holds or while a callback gathers extremes. Limits
 * are given in seconds and road units rather than in frames, so that they mean the same at any
 * frame rate.
 */
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "vehicles/road_test.h"

namespace vehicles {
namespace {

class AIDriver : public RoadTest {
protected:
    // Protection is set before the car is released, so it is in place from the first frame that
    // the car drives.
    CarAI& AddDrivingAI(std::string_view key, Vec3 position) {
        CarAI& ai = AddAI(key, position);
        ai.IsProtect = true;
        ai.ToDynamic();
        return ai;
    }
};

TEST_F(AIDriver, APackStaysInTheFightAndNoneGetsStuck) {
    for (const float frameRate : {30.f, 60.f, 144.f}) {
        SCOPED_TRACE(frameRate);
        NewRoad(frameRate);
        CarHost& host = AddHost();
        host.IsProtect = true;
        host.StartDrive();
        // `near` and the two crawl fields count seconds; the others hold the greatest distance or
        // speed seen so far.
        struct Record {
            CarAI& ai;
            float near = 0, crawling = 0, longestCrawl = 0, widest = 0, highest = 0, fastest = 0;
        };
        std::vector<Record> pack;
        for (const auto& [key, x, z] : {std::tuple{"scout", -3.f, 5.4f},
                                        {"sawyer", 3.f, 5.4f},
                                        {"boxer", -1.f, 32.f},
                                        {"gunner", 1.f, 48.f},
                                        {"brawler", 4.f, -14.f}})
            pack.push_back({AddDrivingAI(key, {x, 0, z})});

        constexpr float kSeconds = 60;
        float untilChange = 0;
        Watch(kSeconds, [&] {
            // Starts at zero, so the first call already picks a target. From then on the host
            // changes lane every half to two seconds, and about one choice in seven lets it idle.
            if ((untilChange -= 1 / frameRate) < 0) {
                untilChange = Random::Range(0.5f, 2.f);
                host.targetX = Random::Range(-7.f, 7.f);
                host.idlingDrive = Random::Value() < 0.15f;
            }
            for (Record& record : pack) {
                const Vec3 position = record.ai.Position();
                if (std::abs(position.z - host.Position().z) < 20) record.near += 1 / frameRate;
                // Falls back to zero as soon as the car does 5 or more, so longestCrawl is the
                // longest unbroken stretch and not the sum of many short ones.
                record.crawling = record.ai.mainRigidbody().Velocity().z < 5 ? record.crawling + 1 / frameRate : 0;
                record.longestCrawl = std::max(record.longestCrawl, record.crawling);
                record.fastest = std::max(record.fastest, record.ai.mainRigidbody().Velocity().z);
                record.widest = std::max(record.widest, std::abs(position.x));
                record.highest = std::max(record.highest, std::abs(position.y));
            }
        });
        EXPECT_GT(host.Position().z, 1200);
        EXPECT_EQ(mWorld->stragglers, 0);
        for (const Record& record : pack) {
            SCOPED_TRACE(record.ai.aiTemplate->key);
            // 48 of the 60 seconds within 20 of the host, ahead of it or behind.
            EXPECT_GT(record.near, 0.8f * kSeconds);
            EXPECT_LT(record.longestCrawl, 1);
            EXPECT_LT(record.widest, kHalfWidth - 0.5f);
            EXPECT_LT(record.highest, 0.5f) << "it rode up on another car";
            EXPECT_LT(record.fastest, 45) << "it was squeezed out between others";
        }
    }
}

TEST_F(AIDriver, ClosesInOnThePlayerFromTheSide) {
    CarHost& host = AddHost();
    host.StartDrive();
    const CarAI& ai = AddDrivingAI("scout", {4.5f, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return ai.StateName == DriveState::approaching; }, 1));
    EXPECT_TRUE(RunUntil([&] { return ai.Position().x - host.Position().x < 2.1f; }, 5));
}

TEST_F(AIDriver, SwervesRoundAnObstacleTowardTheSideWithMoreRoom) {
    AddHost({-6, 0, -30}).StartDrive();
    const CarAI& ai = AddDrivingAI("scout", {2, 0, 0});
    // Two wide around x = 2, so it fills 1 to 3, right in the lane of the car. The road reaches
    // equally far to both sides of zero, which leaves more room on the left.
    AddBox("Obstacle", {2, 1, 50}, {2, 2, 2});
    ASSERT_TRUE(RunUntil([&] { return ai.Position().z > 50; }, 6));
    EXPECT_LT(ai.Position().x, 0.2f);
}

TEST_F(AIDriver, GetsGoingAgainAfterLandingOnACarOrRunningIntoARock) {
    CarHost& host = AddHost();
    host.StartDrive();
    const CarAI& rider = AddDrivingAI("scout", {0, 4, 0});
    EXPECT_TRUE(RunUntil([&] { return rider.IsGrounded() && rider.mainRigidbody().Velocity().z > 15; }, 3));

    // Measured only now, since the host has driven on during the first half of the test. The
    // rock's near face is at z + 2.2 and its far one at z + 4.2, so reaching z + 10 means having
    // got round it.
    const float z = host.Position().z + 10;
    AddBox("Obstacle", {4, 1, z + 3.2f}, {2, 2, 2});
    const CarAI& blocked = AddDrivingAI("scout", {4, 0, z});
    EXPECT_TRUE(RunUntil([&] { return blocked.Position().z > z + 10; }, 4));
}

TEST_F(AIDriver, IsBroughtBackFromFarBehindAndWaitsFarAhead) {
    CarHost& host = AddHost({0, 0, 100});
    host.StartDrive();
    AddDrivingAI("scout", {0, 0, 40});
    CarAI& leader = AddDrivingAI("scout", {0, 0, 200});
    // Far above its usual pace, so that a speed below 20 a tenth of a second later shows that it
    // was braked and did not merely roll out.
    leader.mainRigidbody().SetVelocity(kForward * 60.f);
    RunFor(0.1f);
    // One of the two counts: the car 60 behind the host, not the one 100 ahead.
    EXPECT_EQ(mWorld->stragglers, 1);
    EXPECT_LT(leader.mainRigidbody().Velocity().z, 20);
    EXPECT_EQ(leader.mcf_max_rpm, host.mcf_idle_drive_rpm);
}

TEST_F(AIDriver, StopsASecondAfterBeingParkedAndDrivesOnWhenReleased) {
    AddHost().StartDrive();
    CarAI& ai = AddDrivingAI("scout", {3, 0, 10});
    RunFor(2);
    ai.ToStatic(1);
    // Just past the one second given to ToStatic, so the car has to be at rest from here on.
    RunFor(1.1f);
    const Vec3 parked = ai.Position();
    RunFor(1);
    EXPECT_THAT(ai.Position(), IsNear(parked, 0.1f));
    ai.ToDynamic();
    RunFor(1);
    EXPECT_GT(ai.Position().z, parked.z + 5);
}

TEST_F(AIDriver, AParkedCarIsHeldAlongTheRoadButRollsOutSidewaysAndShowsNoDrivingEffects) {
    CarHost& host = AddHost();
    host.StartDrive();
    CarAI& ai = AddDrivingAI("scout", {3, 0, 10});
    RunFor(2);
    host.Place({-3, 0, -50});  // or it would run into the parked car
    host.StopDrive();
    ai.StartAccelerate(5, 1);
    Frames();
    const auto playing = [&] {
        return std::ranges::count_if(ai.GetNode().GetAllInChildren<ParticleSystem>(Search::All),
                                     [](const ParticleSystem& effect) { return effect.IsPlaying(); });
    };
    // Without effects playing before, finding none after parking would prove nothing.
    ASSERT_GT(playing(), 0);
    RigidBody& body = ai.mainRigidbody();
    body.SetVelocity(body.Velocity() - kRight * 8.f);  // knocked as it is parked
    ai.ToStatic(0);
    Frames();
    EXPECT_EQ(playing(), 0);
    // The sideways push of 8 must survive the parking, at least in part.
    EXPECT_LT(body.Velocity().x, -1);
    const Vec3 parked = body.Position();
    RunFor(1);
    // In the same second the car may slip 0.02 along the road but has to roll more than half a
    // unit to the left.
    EXPECT_NEAR(body.Position().z, parked.z, 0.02f);
    EXPECT_LT(body.Position().x, parked.x - 0.5f);
}

}  // namespace
}  // namespace vehicles
