#include "playtest/driver/shell.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "journeys/journey.h"

namespace playtest {
namespace {

using Shell = Journey;

TEST_F(Shell, AnswersEachCommandOnALine) {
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

    for (const char* wrong : {"dance", "wait", "wait -1", "down 3", "set key [1]", "ads often", "tap nothing"})
        EXPECT_EQ(Execute(*mGame, wrong)["ok"], false) << wrong;
}

TEST_F(Shell, AutoplayDeclinesWhatCoversTheRoadAndStateFollowsTheRun) {
    const auto run = [&](const char* command) { return Execute(*mGame, command); };
    EXPECT_EQ(run("autoplay")["ok"], false);
    run("set LevelIndex 11");
    run("boot");
    ASSERT_TRUE(IsShown("GuideLayer"));
    EXPECT_EQ(run("state")["playing"], false);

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
    run("down 270 288");
    run("wait 1");
    EXPECT_EQ(run("node TwinGuns")["states"], Json::parse(R"({"Base": "ready", "Fire": "fire"})"));
}

TEST_F(Shell, FailsTheRunForAFailedCommandOrALoggedError) {
    const auto run = [&](const char* commands) {
        std::istringstream in(commands);
        std::ostringstream out;
        const bool clean = RunShell(*mGame, in, out);
        mGame->Errors().Take();
        Relaunch();
        return clean;
    };
    EXPECT_TRUE(run("# a comment\n\nwait 1\n"));
    EXPECT_FALSE(run("dance\nwait 1\n"));
    Log::Error("something that should never happen");
    EXPECT_FALSE(run("wait 1\n"));
}

}  // namespace
}  // namespace playtest
