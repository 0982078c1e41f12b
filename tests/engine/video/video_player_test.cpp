/*
 * Plays a short test video into a small render texture and tells the moment of playback by the
 * picture's colour. The second test feeds the player broken files and counts the warnings.
 */
#include "engine/video/video_player.h"

#include "engine/scene/resources.h"
#include "engine/store/durable_file.h"
#include "support/engine_test.h"
#include "support/test_video.h"

namespace engine {
namespace {

class Video : public EngineTest {
protected:
    VideoPlayer& mPlayer = Node::Create("Screen").Add<VideoPlayer>();
    std::shared_ptr<RenderTexture> mPicture = RenderTexture::Temporary({21, 21});
};

TEST_F(Video, PlaysOnRealTimeCroppedToItsTargetAndLoops) {
    // With game time stopped, only a player that runs on real time gets any further.
    Time::SetScale(0);
    mPlayer.loop = true;
    mPlayer.Play(TestVideo(), mPicture);
    EXPECT_EQ(ColourOf(*mPicture), "red");
    // Each colour lasts 0.5 s. Starting at 0.05 s puts the checks at 0.45 and 0.55 s, then 0.95
    // and 1.05 s, on either side of each change.
    RunFor(0.05f);
    for (const char* colour : {"green", "blue", "red", "green", "blue", "red"}) {
        RunFor(0.4f);
        EXPECT_NE(ColourOf(*mPicture), colour) << "too early";
        RunFor(0.1f);
        EXPECT_EQ(ColourOf(*mPicture), colour);
    }

    mPlayer.loop = false;
    RunFor(2);
    EXPECT_FALSE(mPlayer.IsPlaying());
    EXPECT_EQ(ColourOf(*mPicture), "blue");
    // The player has let go of the target, so only the test still holds it.
    EXPECT_EQ(mPicture.use_count(), 1);
}

TEST_F(Video, AFileThatIsNoWholeMp4CostsAWarning) {
    const std::string whole = *ReadFile(TestVideo());
    const std::filesystem::path file = mSettings.dataDir / "bad.mp4";
    WriteFileDurably(mSettings.dataDir / "other.mp4", whole);
    std::string blanked = whole;
    // Stops four bytes before "moov", where that box's length stands, so the boxes stay whole and
    // only the media data is lost.
    std::fill(&blanked[whole.find("mdat") + 4], &blanked[whole.find("moov") - 4], '\0');
    const std::string playlist = "ffconcat version 1.0\nfile other.mp4\n";

    for (const std::string& content : {std::string(), whole.substr(0, 100), blanked, playlist}) {
        WriteFileDurably(file, content);
        const LogCapture warnings(LogLevel::Warning);
        mPlayer.Play(file, mPicture);
        Frames(5);
        EXPECT_FALSE(mPlayer.IsPlaying());
        EXPECT_EQ(warnings.Lines().size(), 1u);
    }
}

}  // namespace
}  // namespace engine
