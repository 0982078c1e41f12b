/*
 * Drives the game with text commands and checks what comes back. Execute runs one command on the
 * driver and returns a JSON answer, in which a refused command has a false "ok"; RunShell reads a
 * whole stream of them and returns one verdict. Commands act on the same running game, so
 * preferences and Java answers that start-up reads are set before "boot". Answers compared through
 * dump() must match as text, down to the order of their fields.
 */
#include "playtest/driver/shell.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "journeys/journey.h"

namespace playtest {
namespace {

using Shell = Journey;

TEST_F(Shell, AnswersEachCommandOnALine) {
    // One session, in which each line rests on those before it. The tag set first makes "boot"
    // stop at the terms, so the popup is listed, the logo does not show within its half second,
    // and no event has been sent by the end.
    const std::pair<const char*, const char*> script[] = {
        {R"(set app_tag "Nuvra_an_hwgame")", R"({"ok":true})"},
        {"set share 0.1", R"({"ok":true})"},
        {"get share", R"({"ok":true,"value":0.1})"},
        {"get absent", R"({"ok":true,"value":null})"},
        {"boot", R"({"ok":true})"},
        {"node nothing here", R"({"ok":true,"exists":false,"visible":false,"text":null,"rect":null})"},
        {"node SplashNode/Canvas",
         R"({"ok":true,"exists":true,"visible":true,"text":null,"rect":[0.0,0.0,540.0,960.0]})"},
        {"tap attNode", R"({"ok":true})"},
        {"state",
         R"({"ok":true,"scene":"BootScene","loading":false,"timeScale":1.0,"popups":["MessageAgree"],"quit":false})"},
        {"until brenvikLogo 0.5", R"({"ok":false,"error":"\"brenvikLogo\" did not show within 0.5 s"})"},
        {"tap disagree", R"({"ok":true})"},
        {"events", R"({"ok":true,"events":[],"sounds":["1002"]})"},
    };
    for (const auto& [command, answer] : script) EXPECT_EQ(Execute(*mGame, command).dump(), answer) << command;

    // Missing, negative, surplus and mistyped arguments, and unknown names. The java commands are
    // refused here because this fixture leaves mOptions.phone unset; PhoneShell runs the same
    // kinds of command with success.
    for (const char* wrong : {"dance", "wait", "wait -1", "down 3", "set key [1]", "ads often", "tap nothing",
                              "java fault Login", "java answer GetTag x", "java calls"})
        EXPECT_EQ(Execute(*mGame, wrong)["ok"], false) << wrong;
}

class PhoneShell : public Journey {
protected:
    // The base constructor has already built a driver without the phone, so the option takes
    // effect only through another Relaunch.
    PhoneShell() {
        mOptions.phone = true;
        Relaunch();
    }
};

TEST_F(PhoneShell, JavaRefusesAMethodThatNoStandInHasAndPlantsNothing) {
    // The second line puts two valid names before the wrong one: names have to be checked as a
    // whole before a fault is planted for the first of them.
    const std::pair<const char*, const char*> script[] = {
        {"java fault ShowInterstitialAd",
         R"({"ok":false,"error":"neither stand-in class has a method \"ShowInterstitialAd\""})"},
        {"java fault GetTag Login ShowInterstitialAd",
         R"({"ok":false,"error":"neither stand-in class has a method \"ShowInterstitialAd\""})"},
        {"java answer GetChanel android_oppo",
         R"({"ok":false,"error":"neither stand-in class has a method \"GetChanel\""})"},
        {"java answer", R"({"ok":false,"error":"an argument is missing"})"},
        {"java often", R"({"ok":false,"error":"expected one of: fault, ok, answer, calls"})"},
        {"boot", R"({"ok":true})"},
    };
    for (const auto& [command, answer] : script) EXPECT_EQ(Execute(*mGame, command).dump(), answer) << command;

    // The valid names of the refused line were called at start-up, and none of those calls failed.
    const std::map<std::string, Phone::Tally> tally = mGame->TakeJavaTally();
    // Having no failures means something only for a method that was called.
    for (const char* method : {"GetTag", "Login"}) EXPECT_GT(tally.at(method).calls, 0) << method;
    for (const auto& [method, counts] : tally) EXPECT_EQ(counts.failed, 0) << method;
    EXPECT_FALSE(IsShown("OppoEnter")) << "GetChannel answered a channel though it was refused";
}

TEST_F(PhoneShell, JavaAnswersAsToldAndListsTheCallsThatReachedIt) {
    const auto run = [&](const char* command) { return Execute(*mGame, command); };
    // Has to come before "boot", as GetChannel is the first call that start-up makes into Java.
    EXPECT_EQ(run("java answer GetChannel android_oppo").dump(), R"({"ok":true})");
    run("boot");
    const Json calls = run("java calls")["calls"];
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], "GetChannel()");
    EXPECT_EQ(run("node OppoEnter")["visible"], true);
    EXPECT_EQ(run("tap OppoEnter").dump(), R"({"ok":true})");
    // The j delimiter is needed because the text holds a bracket followed by a quote, which would
    // end a plain raw string. Listing the calls also empties the list, as the next line shows.
    EXPECT_EQ(run("java calls").dump(), R"j({"ok":true,"calls":["TapticImpactLight()","JumpLeisureSubject()"]})j");
    EXPECT_EQ(run("java calls").dump(), R"({"ok":true,"calls":[]})");

    // A call that a planted fault failed is listed too, and counted as failed.
    mGame->TakeJavaTally();
    EXPECT_EQ(run("java fault TapticImpactLight").dump(), R"({"ok":true})");
    run("tap OppoEnter");
    EXPECT_EQ(run("java calls").dump(), R"j({"ok":true,"calls":["TapticImpactLight()","JumpLeisureSubject()"]})j");
    // The failed vibration does not stop the tap: the call after it still reaches Java and
    // succeeds.
    const std::map<std::string, Phone::Tally> tally = mGame->TakeJavaTally();
    EXPECT_EQ(tally.at("TapticImpactLight").failed, 1);
    EXPECT_EQ(tally.at("JumpLeisureSubject").failed, 0);
}

TEST_F(Shell, AutoplayDeclinesWhatCoversTheRoadAndStateFollowsTheRun) {
    const auto run = [&](const char* command) { return Execute(*mGame, command); };
    EXPECT_EQ(run("autoplay")["ok"], false);
    run("set LevelIndex 11");
    run("boot");
    ASSERT_TRUE(IsShown("GuideLayer"));
    EXPECT_EQ(run("state")["playing"], false);

    // The guide still covers the road here, so autoplay has to clear it before it can drive. Six
    // seconds are too short to end the run, hence "timeout" and a state that is still playing.
    const Json played = run("autoplay 6");
    EXPECT_EQ(played["result"], "timeout");
    EXPECT_NEAR(played["seconds"].get<float>(), 6, 0.1);
    const Json state = run("state");
    EXPECT_EQ(state["playing"], true);
    for (const char* field : {"progress", "hp", "z", "speed"}) EXPECT_GT(state.at(field).get<float>(), 0) << field;
}

TEST_F(Shell, NodeTellsTheStateOfEachLayerOfAnAnimator) {
    const auto run = [&](const char* command) { return Execute(*mGame, command); };
    run(R"(set UsedCarStuffs_001 "3_0_0")");
    run("boot");
    EXPECT_EQ(
        run("node TwinGuns").dump(),
        R"({"ok":true,"exists":true,"visible":true,"text":null,"rect":null,"states":{"Base":"rest","Fire":"idle"}})");
    // A finger held on the road, halfway across the 540 wide canvas, starts the run, and both
    // layers leave their resting states within the second.
    run("down 270 288");
    run("wait 1");
    EXPECT_EQ(run("node TwinGuns")["states"], Json::parse(R"({"Base": "ready", "Fire": "fire"})"));
}

TEST_F(Shell, FailsTheRunForAFailedCommandOrALoggedError) {
    const auto run = [&](const char* commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        const bool clean = RunShell(*mGame, in, out);
        // Relaunch quits the old driver, which fails the test if an error is still logged, so the
        // expected ones are taken out first.
        mGame->Errors().Take();
        Relaunch();
        return clean;
    };
    EXPECT_TRUE(run("# a comment\n\nwait 1\n"));
    // The good command after the bad one does not redeem the run.
    EXPECT_FALSE(run("dance\nwait 1\n"));
    // Logged before the shell starts, yet it still counts against the run.
    Log::Error("something that should never happen");
    EXPECT_FALSE(run("wait 1\n"));
}

}  // namespace
}  // namespace playtest
