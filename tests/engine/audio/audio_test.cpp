/*
 * Tests sound at two depths. The first tests need no device: they follow the player's own clock
 * and inspect decoded samples. The Mix tests have the real mixer write a wave file and measure the
 * energy of what arrived there, so they take real time while the simulation stands still. All
 * share one fixture, which must divert the mixer before any output is opened.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/decoder.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr int kMixRate = 44100;

/// Has the mixer write a file of mono floats in place of driving a sound card. It reads its configuration only once in
/// a process, so this must come before any device is opened.
std::filesystem::path DivertMixer() {
    // Static, because the configuration is read once and the wave path in it must stay valid for
    // every later test in the process.
    static const TempFolder folder;
    const auto wave = folder.Path() / "mix.wav", config = folder.Path() / "mixer.conf";
    std::ofstream(config) << "drivers=wave\nchannels=mono\nsample-type=float32\nfrequency=" << kMixRate
                          << "\n[wave]\nfile=" << wave.string() << "\n";
    setenv("ALSOFT_CONF", config.c_str(), true);
    return wave;
}

class Audio : public EngineTest {
protected:
    void Choose(std::string_view clip) { mPlayer.SetClip(Resources::Load<AudioClip>(clip)); }

    // Members are initialised in order of declaration, so standing first puts the diversion ahead
    // of the listener and the player.
    const std::filesystem::path mWave = DivertMixer();
    Node& mNode = Node::Create("Speaker");
    AudioListener& mListener = mNode.Add<AudioListener>();
    AudioPlayer& mPlayer = mNode.Add<AudioPlayer>();
};

TEST_F(Audio, PlaybackEndsOnRealTimeWithNoSoundCard) {
    AudioOutput output("no such device");
    EXPECT_FALSE(output.IsOpen());
    Time::SetScale(0);
    Choose("Sounds/flame_loop");
    ASSERT_EQ(mPlayer.Clip()->seconds, 2);

    mPlayer.Play(0.5f);
    Frames(29);
    output.Update();
    EXPECT_TRUE(mPlayer.IsPlaying());
    EXPECT_FALSE(mPlayer.IsSounding());
    Frames(120);
    // The delay of 0.5 seconds takes 30 of the 149 frames run so far. The other 119 leave the two
    // second clip one frame short of its end.
    EXPECT_NEAR(mPlayer.Position(), 2 - 1 / 60.f, 1e-3);
    Frames();
    EXPECT_FALSE(mPlayer.IsPlaying());
}

TEST_F(Audio, ADamagedClipIsAnErrorThatNamesIt) {
    Resources::Provide("Test/Damaged", "ogg", Resources::Read("Sounds/button", "ogg").substr(0, 200));
    EXPECT_THAT([&] { Choose("Test/Damaged"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("Test/Damaged")));
}

TEST_F(Audio, NoClipReachesFullScaleAndTheMusicLoopsWithoutAClick) {
    const std::vector<std::string> paths = Resources::List("Sounds", "ogg");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        const auto clip = Resources::Load<AudioClip>(path);
        Decoder decoder(*clip);
        const std::vector<int16_t> samples = decoder.Read(decoder.Frames(), false);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // Negating a 16-bit sample promotes it to int, so the lowest value, -32768, becomes 32768
        // instead of overflowing.
        EXPECT_LT(std::max<int>(-lowest, highest), 32000) << path;
        if (!path.starts_with("Sounds/music")) continue;

        // The decoder stands at the end after the full read, so a looping read has to begin again
        // with the first samples.
        const std::vector<int16_t> again = decoder.Read(1000, true);
        EXPECT_TRUE(std::equal(again.begin(), again.end(), samples.begin())) << path;
        // Samples of the channels are interleaved, so stepping back by the channel count gives the
        // first channel of the last frame, to be compared with the first channel of the first
        // frame.
        EXPECT_NEAR(again.at(0), samples[samples.size() - decoder.Channels()], 1000) << path;
    }
}

/// Hears the real mixer.
class Mix : public Audio {
protected:
    /// Lets the mixer run that long while the simulation stands still.
    void Listen(AudioOutput& output, double seconds) const {
        // This assert leaves only the helper; the calling test goes on.
        ASSERT_TRUE(output.IsOpen());
        // Time is measured by what the mixer has written, not by a clock: 0.3 seconds are 0.3 *
        // 44100 * 4 = 52920 bytes.
        const double until = static_cast<double>(file_size(mWave)) + seconds * kMixRate * sizeof(float);
        do {
            // No engine frames run here, so the output has to be updated by hand.
            output.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (static_cast<double>(file_size(mWave)) < until);
    }

    /// Of all that was mixed, or of its last seconds.
    double Energy(double lastSeconds = 1000) const {
        const std::string bytes = ReadFile(mWave).value();
        // Skips the chunk's four-letter tag and its four-byte size. The sample count is taken from
        // the bytes really present.
        const size_t start = bytes.find("data") + 8;
        std::vector<float> samples((bytes.size() - start) / sizeof(float));
        std::memcpy(samples.data(), bytes.data() + start, samples.size() * sizeof(float));
        // Asking for more than was recorded takes everything, which is how the default of 1000
        // seconds works.
        const auto first = samples.end() - std::min<ptrdiff_t>(std::ssize(samples), ToInt(lastSeconds * kMixRate));
        // A sum of squares, so half the amplitude gives a quarter of the energy.
        return std::inner_product(first, samples.end(), first, 0.0);
    }
};

TEST_F(Mix, FollowsVolumeMuteAndTheListener) {
    Choose("Sounds/button");
    mPlayer.Play();
    const auto heard = [&] {
        {
            // The inner scope closes the output before the file is read. No frame runs between
            // calls, so the player does not advance and each new output plays the same stretch.
            AudioOutput output;
            Listen(output, 0.3);
        }
        return Energy();
    };
    const double full = heard();
    ASSERT_GT(full, 10);

    mPlayer.volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    // Two halvings leave a quarter of the amplitude, and its square is 1/16.
    EXPECT_NEAR(heard() / full, 1 / 16.0, 0.005);
    mPlayer.mute = true;
    EXPECT_LT(heard(), 1e-6);
    mPlayer.mute = false;
    mListener.SetEnabled(false);
    EXPECT_LT(heard(), 1e-6);
}

TEST_F(Mix, MusicStreamsOnAndFallsSilentWithoutTheFocusOrWhenStopped) {
    AudioOutput output;
    Choose("Sounds/music_battle");
    mPlayer.Play();
    const auto heardAfter = [&](double seconds) {
        Listen(output, seconds);
        // Only the last tenth of a second counts, so sound from before a change has time to pass
        // out of the measured part.
        return Energy(0.1) > 1e-3;
    };
    EXPECT_TRUE(heardAfter(2.5));  // longer than all its buffers
    mEngine->SetFocus(false);
    EXPECT_FALSE(heardAfter(0.4));
    mEngine->SetFocus(true);
    EXPECT_TRUE(heardAfter(0.4));
    mPlayer.Stop();
    EXPECT_FALSE(heardAfter(0.4));
}

}  // namespace
}  // namespace engine
