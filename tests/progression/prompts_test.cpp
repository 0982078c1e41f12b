/*
 * Answers each prompt more than once and checks that only the first press counts, in its
 * callbacks, its events or the saved diamonds.
 */
#include "progression/panel_test.h"
#include "progression/prompts/content_info_box.h"
#include "progression/prompts/rate_panel.h"
#include "progression/prompts/reward_box.h"

namespace progression {
namespace {

using Prompts = PanelTest;

TEST_F(Prompts, TheRatePromptTakesOneAnswer) {
    std::vector<bool> answers;
    RatePanel::Create(Ui(), {Ui(), [&](bool like) { answers.push_back(like); }});
    for (const char* button : {"unlike", "like", "unlike"}) Tap(button);
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(TakeEvents(), ElementsAre("UEvent_Rate result=unlike"));
}

TEST_F(Prompts, TheOfferShowsItsCloseButtonLateAndActsOnce) {
    Offer(ContentInfoBox::Create(1500, "Title", "Text", "Go", Note("feature"), Note("closed")));
    // Brackets the delay of the close button: hidden at 1.9 seconds, shown at 2.1.
    RunFor(1.9f);
    EXPECT_EQ(TextOf("count"), "1.5k");
    EXPECT_FALSE(Shows("close"));
    RunFor(0.2f);
    EXPECT_TRUE(Shows("close"));
    for (const char* button : {"feature", "feature", "close"}) Tap(button);
    // Taking the offer also closes it, so "closed" follows "feature" once and the later close
    // press adds nothing.
    EXPECT_THAT(mCalls, ElementsAre("feature", "closed"));
    EXPECT_THAT(TakeEvents(), ElementsAre("UEvent_TrackCollect type=setting"));
}

TEST_F(Prompts, TheGiftIsSavedWithItsMarkAtThePress) {
    Offer(RewardBox::Create(1500, Note("closed")));
    Await("get");
    Tap("get");
    // Gift and mark must reach the disk together: the gift alone could be taken again after a
    // crash, the mark alone would lose it.
    EXPECT_EQ(OnDisk("DiamondCount"), 1500);
    EXPECT_EQ(OnDisk("attGiftpackRewardsGetted"), 1);
    Tap("get");
    RunFor(2);
    EXPECT_EQ(Game().GetDiamondCount(), 1500);
    EXPECT_THAT(mCalls, ElementsAre("closed"));
}

}  // namespace
}  // namespace progression
