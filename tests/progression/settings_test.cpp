/*
 * Checks the two settings panels: the pause panel by quick taps on its switches and exits, the
 * home panel by the lines it shows for each store's channel and tag.
 */
#include "core/sound/sample_sound_2d.h"
#include "progression/panel_test.h"
#include "progression/settings/game_setting.h"
#include "progression/settings/home_setting.h"

namespace progression {
namespace {

using Settings = PanelTest;

TEST_F(Settings, APausedGamesSwitchesFollowQuickTapsAndItLeavesOneWayOnly) {
    // Stops game time as a pause does, so the panel has to open and move its flags without it.
    Time::SetScale(0);
    Offer(GameSetting::Create(Ui(), Note("home"), Note("back")));
    Await("ResumeBtn");
    const float on = Part("EffectFlag").LocalPosition().x;
    // Two presses bring the effects back to on, one mutes the background sound. The flags then get
    // a moment to slide, to x and -x.
    for (const char* toggle : {"EffectBase", "EffectBase", "SoundBase"}) Tap(toggle);
    RunFor(0.4f);
    EXPECT_FALSE(SampleSound2D::IsSoundEffectMute());
    EXPECT_TRUE(SampleSound2D::IsBackgroundMute());
    EXPECT_EQ(Part("EffectFlag").LocalPosition().x, on);
    EXPECT_EQ(Part("SoundFlag").LocalPosition().x, -on);

    for (const char* button : {"ResumeBtn", "HomeBtn", "CloseBtn"}) Tap(button);
    EXPECT_THAT(mCalls, ElementsAre("back"));
}

TEST_F(Settings, EachStoreGetsItsLinesAndItsTexts) {
    struct Store {
        std::string channel, tag;
        bool support;
        std::string privacyKey;  // empty without the agreement's entries
        float height;
    };
    // The height grows with the lines: 510 alone, 30 more for support, 40 more for the agreement's
    // entries, 580 with both.
    for (const Store& store : {Store{"ios_appstore", "", false, "", 510},
                               {"android_oppo", "", true, "", 540},
                               {"ios_appstore", "Kalvo_an_mi", false, "@9012", 550},
                               {"ios_appstore", "Nuvra_an_hwgame", true, "@9012_1", 580}}) {
        SCOPED_TRACE(store.height);
        FreshInstall();
        PrefsStore::SetString("channel", store.channel);
        PrefsStore::SetString("app_tag", store.tag);
        Offer(HomeSetting::Create(Ui(), {}));
        Await("CloseBtn");
        EXPECT_EQ(Shows("support"), store.support);
        EXPECT_EQ(RectTransform::Of(Part("Node")).Height(), store.height);
        // Stops the test on a mismatch, since the tap below needs the entry to be there.
        ASSERT_EQ(Shows("privacy"), !store.privacyKey.empty());
        if (store.privacyKey.empty()) continue;
        Tap("privacy");
        EXPECT_EQ(TextOf("MessageBox/Text"), StringTemplate::Text(store.privacyKey));
    }
}

}  // namespace
}  // namespace progression
