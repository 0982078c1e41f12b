#include "garage/garage_test.h"

namespace playtest {
namespace {

#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// Long runs through the real game: what a player does for an afternoon must leave it as it was.
class Soak : public GarageTest {
protected:
    struct Census {
        int objects;
        double rssMb;
    };
    Census Count() {
        const Json report = mGame->TakeStats().Report();
        return {report["objects"].get<int>(), report["rssMb"].get<double>()};
    }

    /// Home, the garage, home again, and a run left for home by the pause menu: three scene switches. Returns the
    /// objects in the garage.
    int GoRound() {
        Choose("CarSceneBtn");
        Arrive(kCarScene);
        mGame->Wait(0.6f);
        const int inGarage = Count().objects;
        Choose("BackBtn");
        Arrive(kGameScene);
        mGame->Down(Road());
        mGame->Wait(0.5f);
        mGame->Up();
        mGame->Tap("GameSettingBtn");
        Choose("GameSetting/HomeBtn");
        AwaitReload();
        mGame->Until("HomeLayer");
        mGame->Wait(0.6f);
        return inGarage;
    }
};

TEST_F(Soak, TwoHundredSceneSwitchesLeaveTheObjectsAndMemoryFlat) {
    SkipLessons();
    constexpr int kRounds = 67;  // 201 switches
    constexpr int kWarmUp = 3;   // caches filled, pools grown
    int garage = 0;
    for (int round = 0; round < kWarmUp; ++round) garage = GoRound();
    const Census start = Count();
    std::vector<int> atHome, inGarage;
    for (int round = 0; round < kRounds; ++round) {
        inGarage.push_back(GoRound());
        atHome.push_back(Count().objects);
    }
    const Census end = Count();
    RecordProperty("objects", fmt::format("{} then {}; in the garage {}", start.objects, end.objects, garage));
    RecordProperty("rssMb", fmt::format("{:.1f} then {:.1f}", start.rssMb, end.rssMb));
    EXPECT_THAT(atHome, testing::Each(start.objects)) << "the home screen should be the same each time round";
    EXPECT_THAT(inGarage, testing::Each(garage));
    // Under the address sanitizer freed memory waits in quarantine, hundreds of megabytes of it, and its leak checker
    // looks for what was lost instead.
    if (!kSanitized) EXPECT_LT(end.rssMb - start.rssMb, 24) << start.rssMb << " MB, then " << end.rssMb;
}

}  // namespace
}  // namespace playtest
