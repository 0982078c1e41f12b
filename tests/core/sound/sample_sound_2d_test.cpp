/*
 * Checks sounds played by key: effects, background music, mute flags and failures. SampleSound2D
 * takes the key and hands it on through its OnKey2Audio hook, while the Sound2D component on the
 * App node owns the AudioPlayers whose state the tests inspect. StartSound has to run before the
 * first sound, and again after a Restart.
 */
#include "core/sound/sample_sound_2d.h"

#include "core/config/sound_template.h"
#include "core/sound/sound_2d.h"
#include "core/sound/sound_2d_key2audio_proxy.h"
#include "engine/store/prefs_store.h"
#include "support/engine_test.h"

namespace core {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Sounds : public EngineTest {
protected:
    Sounds() { StartSound(); }
    void StartSound() {
        mApp = Node::Create("App").Add<Sound2D>().GetNode();
        Sound2DKey2AudioProxy::Install();
    }
    // Tests rely on the order of this list: the player that was started first is at the front,
    // which is the music wherever music was started before an effect.
    std::vector<Ref<AudioPlayer>> Players() const { return mApp->GetAll<AudioPlayer>(); }

    Ref<Node> mApp;
};

TEST_F(Sounds, EveryKeyPlaysAClipAndIsReported) {
    std::string reported;
    SampleSound2D::OnPlayed->Add(mApp, [&](std::string_view key) { reported = key; });
    ASSERT_FALSE(SoundTemplate::Lis().empty());
    for (const SoundTemplate* row : SoundTemplate::Lis()) {
        SampleSound2D::PlayEffect(row->key);
        EXPECT_TRUE(SampleSound2D::IsEffectPlaying(row->key)) << row->key;
        EXPECT_EQ(SampleSound2D::QueryEffect(row->key)->volume, row->volume);
        EXPECT_EQ(reported, row->key);
    }
}

TEST_F(Sounds, AKeyMeansItsLatestEffectAndStopAllSparesTheMusic) {
    SampleSound2D::PlayBackground("1001", 1, 1);
    SampleSound2D::PlayEffect("flame_loop");
    // Kept because the key is about to stand for a second player, after which it no longer leads
    // to this one.
    const Ref<AudioPlayer> first = SampleSound2D::QueryEffect("flame_loop");
    SampleSound2D::PlayEffect("flame_loop");
    RunFor(5);
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("flame_loop"));
    SampleSound2D::StopEffect("flame_loop");
    // The key now answers for the stopped player, although the earlier one with the same key still
    // sounds.
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("flame_loop"));
    EXPECT_TRUE(first->IsPlaying());

    SampleSound2D::StopAllEffect();
    // Stopping all effects also reaches the player that its key had lost.
    EXPECT_FALSE(first->IsPlaying());
    EXPECT_TRUE(Players().front()->IsPlaying());
}

TEST_F(Sounds, AReusedPlayerNoLongerAnswersToItsOldKey) {
    SampleSound2D::PlayEffect("1002");
    // Stops the player itself, not by way of its key, so that it is idle and free for the next
    // effect.
    SampleSound2D::QueryEffect("1002")->Stop();
    SampleSound2D::PlayEffect("9020");
    EXPECT_EQ(Players().size(), 1u);
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("1002"));
    // The old key must not silence the effect that has taken over its player.
    SampleSound2D::StopEffect("1002");
    EXPECT_TRUE(SampleSound2D::IsEffectPlaying("9020"));
}

TEST_F(Sounds, MusicCrossFadesEvenInAPauseAndTheSameMusicGoesOn) {
    SampleSound2D::PlayBackground("1001", 1, 1);
    RunFor(2);
    SampleSound2D::PlayBackground("1001", 1, 1);
    ASSERT_EQ(Players().size(), 1u);
    const Ref<AudioPlayer> home = Players().front();
    // Asking for the same music again neither adds a player nor starts the clip over.
    EXPECT_NEAR(home->Position(), 2, 1e-3);

    // The fade must not depend on scaled time, or it would stand still here.
    Time::SetScale(0);
    SampleSound2D::PlayBackground("1001_b", 1, 1);
    const Ref<AudioPlayer> battle = Players().back();
    RunFor(0.5f);
    // Halfway through the one-second fade the old music is at 0.5 squared, 0.25, and the new one
    // at the remaining 0.75, so the fade is not linear.
    EXPECT_NEAR(home->volume, 0.25f * SoundTemplate::Require("1001").volume, 1e-3);
    EXPECT_NEAR(battle->volume, 0.75f * SoundTemplate::Require("1001_b").volume, 1e-3);
    RunFor(0.5f);
    // Once the fade is complete, the old music's player is gone from the node.
    EXPECT_THAT(Players(), ElementsAre(battle));
}

TEST_F(Sounds, MuteFlagsActAtOnceAndAreKept) {
    SampleSound2D::PlayBackground("1001", 0, 0);
    SampleSound2D::PlayEffect("flame_loop");
    const auto muted = [&] { return std::pair{Players()[0]->mute, Players()[1]->mute}; };
    SampleSound2D::SetSoundEffectMute(true);
    EXPECT_EQ(muted(), std::pair(false, true));
    SampleSound2D::SetBackgroundMute(true);
    EXPECT_EQ(muted(), std::pair(true, true));

    // After the restart no flag is set again, so the new players can only be muted from stored
    // values.
    Restart();
    StartSound();
    SampleSound2D::PlayBackground("1001", 0, 0);
    SampleSound2D::PlayEffect("flame_loop");
    EXPECT_EQ(muted(), std::pair(true, true));
    SampleSound2D::SetBackgroundMute(false);
    EXPECT_EQ(muted(), std::pair(false, true));
    // The default of -1 tells a stored 0 from a flag that was never written.
    EXPECT_EQ(PrefsStore::GetInt("IsBackgroundMute", -1), 0);
    EXPECT_EQ(PrefsStore::GetInt("IsSoundEffectMute"), 1);
}

TEST_F(Sounds, AMissingKeyClipOrHookPlaysNothing) {
    EXPECT_THROW(SampleSound2D::PlayEffect("no such key"), Error);
    // A missing clip does not throw as a missing key does; the value returned simply is not
    // playing.
    EXPECT_FALSE(Sound2D::IsEffectPlaying(Sound2D::PlayEffect("Sounds/no_such_clip")));
    SampleSound2D::OnKey2Audio = nullptr;
    SampleSound2D::PlayEffect("1002");
    EXPECT_THAT(TakeErrors(), HasSubstr("Key转audio"));
    EXPECT_FALSE(SampleSound2D::IsEffectPlaying("1002"));
}

}  // namespace
}  // namespace core
