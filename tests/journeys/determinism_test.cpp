#include "engine/time/scheduler.h"
#include "journeys/battle_journey.h"

namespace playtest {
namespace {

/// What can be seen of a run at one moment: the player's car and the state the shell reports, and where every object
/// of the scene sits in its parent.
struct Moment {
    Json state;
    int objects = 0;
    Vec3 positions{0};

    bool operator==(const Moment&) const = default;
};

class Determinism : public BattleJourney {
protected:
    /// A fresh install on this seed, whose first level the bot plays to its end; a look at every frame.
    std::vector<Moment> PlayFirstLevel(uint64_t seed) {
        mOptions.seed = seed;
        mOptions.dataDir = mDataDir.Path() / fmt::format("run{}", ++mRuns);
        Relaunch();
        mGame->Boot();
        struct Watcher : Referable {
            std::vector<Moment> moments;
        } watcher;
        Service<Scheduler>().Schedule({.owner = watcher,
                                       .name = "look",
                                       .clock = Clock::Real,
                                       .due = Time::Now(Clock::Real),
                                       .interval = 0,
                                       .work = [&] { watcher.moments.push_back(Look()); }});
        EXPECT_EQ(Bot(*mGame).Play().result, Bot::Result::won);
        return std::move(watcher.moments);
    }

private:
    static Moment Look() {
        Moment moment{.state = GameState()};
        Scenes::Root().Walk([&](const Node& node) {
            ++moment.objects;
            moment.positions += node.LocalPosition();
        });
        return moment;
    }

    int mRuns = 0;
};

TEST_F(Determinism, TheSameSeedAndFingerPlayTheSameRunFrameByFrame) {
    const std::vector<Moment> first = PlayFirstLevel(7), second = PlayFirstLevel(7);
    ASSERT_GT(first.size(), 600u);
    ASSERT_EQ(first.size(), second.size());
    for (size_t frame = 0; frame < first.size(); ++frame)
        ASSERT_EQ(first[frame], second[frame]) << "first apart at frame " << frame << ": " << first[frame].state.dump()
                                               << " against " << second[frame].state.dump();

    EXPECT_NE(PlayFirstLevel(8), first) << "another seed should make another run, or this test could not fail";
}

}  // namespace
}  // namespace playtest
