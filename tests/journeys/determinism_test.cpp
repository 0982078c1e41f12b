#include "journeys/battle_journey.h"

namespace playtest {
namespace {

/// What can be seen of a run at one moment: the player's car and the state the shell reports, and where every object
/// of the scene is.
struct Moment {
    Json state;
    int objects = 0;
    Vec3 positions{0};

    bool operator==(const Moment&) const = default;
};

class Determinism : public BattleJourney {
protected:
    static constexpr float kStep = 0.25f;  ///< seconds between two looks

    /// A fresh install on this seed, whose first level the bot plays to its end.
    std::vector<Moment> PlayFirstLevel(uint64_t seed) {
        mOptions.seed = seed;
        mOptions.dataDir = mDataDir.Path() / fmt::format("run{}", ++mRuns);
        Relaunch();
        mGame->Boot();
        std::vector<Moment> moments;
        Bot bot(*mGame);
        for (float played = 0; played < Bot::kUsualPatience; played += kStep) {
            const Bot::Result result = bot.Play(kStep).result;
            moments.push_back(Look());
            if (result != Bot::Result::timeout) break;
        }
        return moments;
    }

private:
    static Moment Look() {
        Moment moment{.state = GameState()};
        Scenes::Root().Walk([&](const Node& node) {
            ++moment.objects;
            moment.positions += node.Position();
        });
        return moment;
    }

    int mRuns = 0;
};

TEST_F(Determinism, TheSameSeedAndFingerPlayTheSameRunFrameByFrame) {
    const std::vector<Moment> first = PlayFirstLevel(7), second = PlayFirstLevel(7);
    ASSERT_GT(first.size(), 20u);
    EXPECT_EQ(first.back().state["won"], true);
    ASSERT_EQ(first.size(), second.size());
    for (size_t step = 0; step < first.size(); ++step)
        ASSERT_EQ(first[step], second[step]) << "first apart " << step * kStep << " s in: " << first[step].state.dump()
                                             << " against " << second[step].state.dump();

    EXPECT_NE(PlayFirstLevel(8), first) << "another seed should make another run, or this test could not fail";
}

}  // namespace
}  // namespace playtest
