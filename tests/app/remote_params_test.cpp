/*
 * Checks how the app gets its remote parameters from two local addresses: the country lookup picks
 * the name of a settings file, and the file's JSON object replaces the defaults. A try ends in one
 * of three signals, completed, failed or error, which the fixture records in mOutcomes. A failed
 * transfer is tried again later, while an answer that cannot be read is final.
 */
#include "app/services/build_settings.h"
#include "app/state/challenge_manager.h"
#include "engine/net/web_transfer.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

class RemoteParams : public AppTest {
protected:
    /// Launches the app against two real services, and waits for the first try to end.
    void LaunchAgainst(const Answer& file, const Answer& country = {.status = 500}) {
        // Captured by value, since retries are answered after this function has returned and its
        // arguments are gone.
        mServer.emplace(
            [=](const LoopbackServer::Request& request) { return request.target == "/country" ? country : file; });
        Relaunch([&] {
            BuildSettings& settings = BuildSettings::Get();
            settings.packageName = "game";
            settings.countryUrl = mServer->Url("/country");
            settings.configUrl = mServer->Url("");
        });
        // Cleared and subscribed anew at each launch, before AwaitOutcome pumps frames, or the
        // first outcome could be missed.
        mOutcomes.clear();
        Bridge().onGetRemoteParamsCompleted.Add(Game(), [this] { mOutcomes.push_back("completed"); });
        Bridge().onGetRemoteParamsFailed.Add(Game(), [this] { mOutcomes.push_back("failed"); });
        Bridge().onGetRemoteParamsError.Add(Game(), [this] { mOutcomes.push_back("error"); });
        AwaitOutcome();
    }

    /// With the game's clocks standing still.
    void AwaitOutcome() {
        // Only an outcome newer than this call counts, and frames of length 0 keep a planned retry
        // from falling due meanwhile.
        const size_t before = mOutcomes.size();
        ASSERT_TRUE(AwaitNetwork([&] { mEngine->Frame(0); }, [&] { return mOutcomes.size() > before; }));
    }
    std::string LastTarget() const { return mServer->Requests().back().target; }

    std::optional<LoopbackServer> mServer;
    std::vector<std::string> mOutcomes;
};

TEST_F(RemoteParams, WithoutAddressesNobodyIsAsked) {
    int requests = 0;
    Relaunch([&] {
        BuildSettings::Get().configUrl = BuildSettings::Get().countryUrl = "";
        WebTransfer::sStandIn = [&](const WebRequest&) { return ++requests, WebResponse{.error = "offline"}; };
    });
    RunFor(10);
    EXPECT_EQ(requests, 0);
}

TEST_F(RemoteParams, OnlyTwoLettersNameACountrysFile) {
    LaunchAgainst({.body = "{}"}, {.body = R"({"countryCode": "US"})"});
    EXPECT_EQ(LastTarget(), "/RemoteConfiguration/game.us.config?2024-01-01T12%3A00%3A00");
    // "/." has the right length but would change the path, and "é" is one letter but two bytes in
    // UTF-8, so counting bytes is not enough.
    for (const char* answer : {R"({"countryCode": "/."})", R"({"countryCode": "usa"})", R"({"countryCode": "é"})",
                               R"({"countryCode": 12})", "[]", "<html>"}) {
        LaunchAgainst({.body = "{}"}, {.body = answer});
        EXPECT_THAT(LastTarget(), HasSubstr("/game.config?")) << answer;
    }
}

TEST_F(RemoteParams, AFailedTransferIsTriedAgainForTheCommonFileEverLater) {
    const LogCapture log(LogLevel::Warning);
    LaunchAgainst({.status = 503}, {.body = R"({"countryCode": "de"})"});
    // Stops 0.1 s short to see the retry still waiting, then steps over the mark. The waits add up
    // to 1 + 2 + 4 = 7 s, the time in the last address. Only the first try asks for the file of
    // "de".
    for (const float delay : {1.f, 2.f, 4.f}) {
        RunFor(delay - 0.1f);
        EXPECT_TRUE(Bridge().IsScheduled("RequestRemoteParams")) << delay;
        Frames(6);
        AwaitOutcome();
    }
    EXPECT_THAT(LastTarget(), HasSubstr("/game.config?2024-01-01T12%3A00%3A07"));
    EXPECT_THAT(log.Lines(),
                ElementsAre("'game.de.config' Torvik云参数获取失败 1s 后重新获取",
                            HasSubstr("'game.config' Torvik云参数获取失败 2s"), HasSubstr(" 4s"), HasSubstr(" 8s")));
}

TEST_F(RemoteParams, LookupsTakeOnlyTheirOwnType) {
    // No value is converted: "false" in quotes is not a bool, 5.0 is not an int and 5 is not a
    // float. 2147483648 is one more than an int holds.
    LaunchAgainst({.body = R"({"ads": "false", "challengeCost": 5, "real": 5.0, "huge": 2147483648, "on": true})"});
    EXPECT_TRUE(Bridge().CanAdsByRemote);
    EXPECT_EQ(ChallengeManager::cost(), 5);
    EXPECT_EQ(Bridge().GetRemoteInt("real", 3), 3);
    EXPECT_EQ(Bridge().GetRemoteInt("huge", 3), 3);
    EXPECT_EQ(Bridge().GetRemoteFloat("real", 3), 5);
    EXPECT_EQ(Bridge().GetRemoteFloat("challengeCost", 3), 3);
    EXPECT_TRUE(Bridge().GetRemoteBool("on", false));
    EXPECT_EQ(Bridge().GetRemoteString("ads", "x"), "false");
    EXPECT_EQ(Bridge().GetRemoteString("on", "x"), "x");
}

TEST_F(RemoteParams, AnyObjectReplacesTheAdvertRulesAndMayEndTheApp) {
    for (const bool ends : {false, true}) {
        LaunchAgainst({.body = ends ? R"({"game_run": false, "ads": false})" : "{}"});
        EXPECT_THAT(mOutcomes, ElementsAre("completed"));
        // Even {} replaces the built-in rules, so the lookup gives back the default it was handed.
        for (const bool asked : {false, true})
            EXPECT_EQ(Game().GetCanRewardAds(eAdsTag::ad_reward_bonus, asked), asked) << "left out, so the default";
        EXPECT_EQ(Bridge().CanAdsByRemote, !ends);
        EXPECT_EQ(mEngine->QuitRequested(), ends);
    }
}

TEST_F(RemoteParams, AnythingElseLeavesTheDefaults) {
    for (const char* answer : {"<html>", "[1]", "null", ""}) {
        LaunchAgainst({.body = answer});
        EXPECT_THAT(mOutcomes, ElementsAre("error")) << answer;
        EXPECT_THAT(TakeErrors(), HasSubstr("json解析错误:"));
        // Asked with false it still says true, so the built-in rules are in place.
        EXPECT_TRUE(Game().GetCanRewardAds(eAdsTag::ad_reward_bonus, false));
        EXPECT_FALSE(Bridge().IsScheduled("RequestRemoteParams"));
    }
}

}  // namespace
}  // namespace app
