/*
 * Plays one urgent task twice, missing its target and passing it, and checks the mark, the payout
 * and the report.
 */
#include "progression/panel_test.h"
#include "progression/urgent/urgent_task_panel.h"

namespace progression {
namespace {

using UrgentTasks = PanelTest;

TEST_F(UrgentTasks, OnlyAReachedTargetPaysAndEitherWayIsReported) {
    const int reward = UrgentTaskTemplate::Require("beat5").gemRewardCount;
    struct Case {
        int kills;
        int diamonds;
        std::string report;
    };
    // The target is 5: 2 kills give 2 / 5 = 0.4, and 7 are reported as 5/5.
    for (const Case& run : {Case{2, 0, "result=fail percentage=0.4 percentage_desc=2/5"},
                            {7, reward, "result=success percentage=1 percentage_desc=5/5"}}) {
        FreshInstall();
        UrgentTaskPanel& panel = UrgentTaskPanel::Create(UrgentTaskTemplate::Require("beat5"));
        // Events count while the banner is still up.
        panel.Excute(UrgentTaskType::hitObstacle);
        // The obstacle hit must not count, or the first case would report 3/5.
        for (int kill = 0; kill < run.kills; ++kill) panel.Excute(UrgentTaskType::beat);
        Await("thumbnail");
        EXPECT_FALSE(Shows("entry"));
        EXPECT_EQ(Part("getted").Get<RawImage>()->Alpha(), run.diamonds > 0 ? 1 : 0);

        // Called in both cases: a failed task pays nothing but still reports.
        panel.TakeRewards();
        EXPECT_EQ(Game().GetDiamondCount(), run.diamonds);
        EXPECT_THAT(TakeEvents(), Contains("zv_urgent_task " + run.report));
        EXPECT_FALSE(Shows("thumbnail"));
    }
}

}  // namespace
}  // namespace progression
