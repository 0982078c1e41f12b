/*
 * Checks that preferences survive restarts, damage, failed writes and a killed process. Tests set
 * values through PrefsStore and compare them with what OnDisk() loads from the data directory.
 * That directory outlasts the engine, so a test can stop the engine, replace the file and start
 * again.
 */
#include "engine/store/prefs_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class Store : public EngineTest {
protected:
    // Appends to the file name without a separator, so ".tmp" gives prefs.json.tmp.
    fs::path File(std::string_view suffix = "") const { return (mDataDir.Path() / "prefs.json") += suffix; }
    PrefsValues OnDisk() const { return PrefsFile(mDataDir.Path()).Load(); }

    void RestartWithFile(std::string_view content) {
        // The engine goes first, since quitting writes unsaved values and could replace the
        // content. The stream closes at the end of its statement, before the restart reads the
        // file.
        mEngine.reset();
        std::ofstream(File()) << content;
        Restart();
    }
};

TEST_F(Store, KeepsValuesAndTheirTypesAcrossRuns) {
    PrefsStore::SetInt("int", -7);
    PrefsStore::SetFloat("whole float", 2);
    PrefsStore::SetFloat("float", 0.1f);
    PrefsStore::SetString("text", "两行\n\"quoted\"");
    Restart();
    EXPECT_EQ(PrefsStore::GetInt("int"), -7);
    EXPECT_EQ(PrefsStore::GetFloat("whole float"), 2);
    EXPECT_EQ(PrefsStore::GetFloat("float"), 0.1f);
    EXPECT_EQ(PrefsStore::GetString("text"), "两行\n\"quoted\"");
    // 2 was stored as a float and stays one, so asking for an int gives the fallback.
    EXPECT_EQ(PrefsStore::GetInt("whole float", 9), 9);
    EXPECT_EQ(PrefsStore::GetString("int", "fallback"), "fallback");

    RestartWithFile(R"({"huge": 99999999999, "list": [1], "good": 1})");
    EXPECT_EQ(OnDisk(), (PrefsValues{{"good", 1}}));
}

TEST_F(Store, ReachesTheDiskUnasked) {
    Resources::Provide("Scenes/Empty", "json", "{}");
    // With game time stopped, the save after a second has to go by real time.
    Time::SetScale(0);
    const std::pair<const char*, std::function<void()>> occasions[] = {
        {"a second later", [&] { RunFor(1); }},
        {"focus loss", [&] { mEngine->SetFocus(false); }},
        {"scene switch", [&] { Scenes::Load("Empty"), Frames(); }},
        {"quit", [&] { mEngine.reset(); }},
    };
    for (const auto& [key, happen] : occasions) {
        PrefsStore::SetInt(key, 1);
        EXPECT_FALSE(OnDisk().contains(key)) << key;
        happen();
        EXPECT_TRUE(OnDisk().contains(key)) << key;
    }
}

TEST_F(Store, WritesABatchWholeAndAtOnce) {
    {
        const PrefsStore::Batch batch;
        PrefsStore::SetInt("paid", 1);
        PrefsStore::Save();
        EXPECT_TRUE(OnDisk().empty());
        PrefsStore::SetInt("delivered", 1);
    }
    EXPECT_EQ(OnDisk().size(), 2u);
}

TEST_F(Store, SetsEachDamagedFileAsideAndUsesTheCopyBefore) {
    for (const int level : {1, 2}) {
        PrefsStore::SetInt("level", level);
        PrefsStore::Save();
    }
    const LogCapture log(LogLevel::Warning);
    // The first text is cut off, the second is valid JSON but not an object. Level 2 was in the
    // damaged file, so the copy before it gives 1. The second damaged file gets a number of its
    // own and leaves the first in place.
    for (const auto& [damage, keptAs] : {std::pair{R"({"level": )", ".damaged-1"}, {"[]", ".damaged-2"}}) {
        RestartWithFile(damage);
        EXPECT_EQ(PrefsStore::GetInt("level"), 1);
        RunFor(1);
        EXPECT_EQ(ReadFile(File(keptAs)), damage);
        EXPECT_THAT(*ReadFile(File()), HasSubstr("\"level\": 1"));
    }
    EXPECT_TRUE(log.Contains("previous copy"));
}

TEST_F(Store, ReportsAFailedWriteOnceAndTriesAgain) {
    // A directory under the name of the temporary file makes each write fail until it is removed.
    fs::create_directory(File(".tmp"));
    PrefsStore::SetInt("cash", 50);
    RunFor(5);
    EXPECT_THAT(mErrors.Take(), testing::ElementsAre(HasSubstr("could not be saved")));
    fs::remove(File(".tmp"));
    RunFor(1);
    EXPECT_EQ(OnDisk(), (PrefsValues{{"cash", 50}}));
}

TEST_F(Store, IsWholeWheneverTheGameIsKilled) {
    const auto saveRound = [](int round) {
        PrefsStore::SetInt("a", round);
        // The padding makes a write long enough for the kill to land in it. A file mixed from two
        // rounds would show as a and z that differ.
        PrefsStore::SetString("padding", std::string(200'000, 'x'));
        PrefsStore::SetInt("z", round);
        PrefsStore::Save();
    };
    // Gives the file a first content, so that a and z are there even if a child dies before it has
    // saved.
    saveRound(0);
    const LogCapture warnings(LogLevel::Warning);
    for (int attempt = 0; attempt < 25; ++attempt) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (int round = 1;; ++round) saveRound(round);
        // Goes from 1 to 17.8 milliseconds, so the kills land at different points of a save.
        usleep(1000 + attempt * 700);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const PrefsValues values = OnDisk();
        ASSERT_EQ(values.at("a"), values.at("z"));
    }
    // A warning here would mean that a load had met damage, even if the values came out right.
    EXPECT_THAT(warnings.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
