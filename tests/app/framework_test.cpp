/*
 * Tests the HTTP queue, the text conversions and the state machine apart from the rest of the
 * game. The queue talks to a loopback server that echoes each body, so a reply's text names the
 * request it belongs to; results and failures go into one list that shows their order. The state
 * machine's hooks write to a similar list, which the fixture's Ask returns after two updates.
 */
#include <latch>
#include <nlohmann/json.hpp>

#include "app/framework/http_manager.h"
#include "app/framework/scene_mode_proxy.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Reads back the "path" that an Ask sent. The using line keeps the base's other overloads visible,
// which the override would otherwise hide.
struct Reply : HttpRevPackage {
    std::string text;
    using HttpRevPackage::SerializeFromJson;
    void SerializeFromJson(const Json& json) override { text = json.at("path").get<std::string>(); }
};

struct Ask : HttpSendPackage {
    explicit Ask(std::string path) : path(std::move(path)) {}
    std::string MessageAPI() const override { return path; }
    // The inner pair starts with a string, so it becomes an object with the key "path" and not an
    // array.
    Json ToJson() const override { return {{"path", path}}; }
    std::shared_ptr<HttpRevPackage> RelevantRevPackage() override { return std::make_shared<Reply>(); }
    std::string path;
};

struct JsonConvertor : IHttpDataConvertor {
    std::string ConvertSendNetDataToBytes(HttpSendPackage& package, HttpHeaders& /*headers*/) override {
        // Fails before anything is sent, so this request gives a failure without reaching the
        // server.
        if (package.MessageAPI() == "/unwritable") throw Error("cannot be written");
        return package.ToJson().dump();
    }
    std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> package, const std::string& text,
                                                   const HttpHeaders& headers) override {
        // Shows that the response's own headers are handed on together with its text.
        EXPECT_EQ(headers.at("Content-Length"), std::to_string(text.size()));
        package->SerializeFromJson(text);
        return package;
    }
};

/// Stops "/refused" on its way out, and the results of "/hushed" and "/missing" on their way back.
struct Censor : IHttpResponser {
    static HttpResponseResult Unless(bool stop) {
        return stop ? HttpResponseResult::BREAK : HttpResponseResult::CONTINUE;
    }
    HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) override {
        return Unless(package.MessageAPI() == "/refused");
    }
    HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) override {
        return Unless(session.SendPackage->MessageAPI() == "/hushed");
    }
    HttpResponseResult OnNotifyResponseFailed(const std::string&, HttpSendPackage& package) override {
        return Unless(package.MessageAPI() == "/missing");
    }
};

class HttpQueue : public EngineTest {
protected:
    // The manager's settings are static, so each test points them at its own server and convertor.
    HttpQueue() {
        HttpManager::HTTP_HOST_IP = mServer.Url("");
        HttpManager::HTTPHeader = {{"Content-Type", "application/json"}};
        HttpManager::DataConvertor = std::make_shared<JsonConvertor>();
    }

    void Post(std::initializer_list<const char*> paths) {
        // Both outcomes go into mResults. The cast to Reply holds because Ask names Reply as its
        // answer.
        for (const char* path : paths)
            HttpManager::POST(std::make_shared<Ask>(path),
                              {mOwner, [this](auto reply) { mResults.push_back(static_cast<Reply&>(*reply).text); }},
                              {mOwner, [this](const std::string& error) { mResults.push_back("failed: " + error); }});
    }
    void AwaitResults(size_t count) {
        // Runs frames until at least count results are in, so a test must know how many to expect.
        AwaitNetwork([&] { Frames(); }, [&] { return mResults.size() >= count; });
    }
    std::string Served() const {
        std::string paths;
        // Targets begin with a slash and can be joined without a separator.
        for (const auto& request : mServer.Requests()) paths += request.target;
        return paths;
    }

    Node& mOwner = Node::Create("Owner");
    std::vector<std::string> mResults;
    // Holds back the answer to "/flying" until it is counted down, so a test that posts that path
    // has to release it. Declared before the server, it outlives the server that waits on it.
    std::latch mMayLand{1};
    LoopbackServer mServer{[this](const LoopbackServer::Request& request) -> LoopbackServer::Answer {
        if (request.target == "/flying") mMayLand.wait();
        // A wrong content type is refused as well, so a success also proves that the common header
        // was sent.
        if (request.target == "/missing" || request.contentType != "application/json") return {.status = 404};
        return {.body = request.target == "/unreadable" ? "<html>" : request.body};
    }};
};

TEST_F(HttpQueue, RequestsRunInOrderAndNoFailureBlocksTheRest) {
    Post({"/a", "/missing", "/unwritable", "/unreadable", "/b"});
    AwaitResults(5);
    EXPECT_THAT(mResults,
                ElementsAre("/a", "failed: HTTP status 404", "failed: cannot be written", StartsWith("failed"), "/b"));

    // Without a convertor both requests must still end, each with a failure, and neither reaches
    // the server.
    HttpManager::DataConvertor = nullptr;
    Post({"/c", "/d"});
    AwaitResults(7);
    EXPECT_EQ(mResults.size(), 7u);
    EXPECT_THAT(TakeErrors(), HasSubstr("请在HttpManager中配置一个数据转化器"));
    EXPECT_EQ(Served(), "/a/missing/unreadable/b");
}

TEST_F(HttpQueue, KilledAndScreenedRequestsEndSilently) {
    HttpManager::HttpResponser = std::make_shared<Censor>();
    Post({"/flying", "/waiting"});
    // Waits until the first request is at the server, held there by the latch, while the second is
    // still queued. KillAllSession thus meets one of each kind.
    AwaitNetwork([&] { Frames(); }, [&] { return Served() == "/flying"; });
    HttpManager::KillAllSession();
    // Lets the answer come after the kill, when it must be dropped.
    mMayLand.count_down();
    Post({"/killed", "/refused", "/hushed", "/missing", "/killed", "/last"});
    // Removes both requests of that name, the one behind "/missing" included.
    HttpManager::KillSession("/killed");
    AwaitResults(1);
    EXPECT_THAT(mResults, ElementsAre("/last"));
    // "/hushed" and "/missing" were sent and had just their results stopped, while "/refused" and
    // the killed ones did not go out.
    EXPECT_EQ(Served(), "/flying/hushed/missing/last");
}

TEST(Packages, ConvertTextOrRaiseAnError) {
    using Package = StringConvertPackege;
    // Leading space and capitals are accepted, 255 is the largest byte, and 5000000000 does not
    // fit in 32 bits.
    EXPECT_EQ(std::tuple(Package::To_bool(" True"), Package::To_byte("255"), Package::To_long("5000000000")),
              std::tuple(true, 255, 5'000'000'000));
    EXPECT_THROW(Package::To_bool("1"), Error);
    // One above the largest byte raises an error instead of wrapping round to 0.
    EXPECT_THROW(Package::To_byte("256"), Error);
    EXPECT_THROW(Package::To_double("x"), Error);
}

class StateMachine : public EngineTest {
protected:
    StateMachine() {
        for (const char* name : {"Home", "Race"}) mMachine.Add(name, Note("enter"), Note("update"), Note("exit"));
    }
    LiteFSM::Hook Note(std::string what) {
        return {mMachine, [=, this](LiteFSMState& state) { mCalls.push_back(what + " " + state.Name); }};
    }
    /// Asks for the states, updates twice, and gives what was called.
    std::string Ask(std::initializer_list<const char*> names) {
        // Requests made before an update replace one another, so the last one counts.
        for (const char* name : names) mMachine.SetNextState(name);
        // The two steps differ in length so that a state's TickTime shows which of them it was
        // given.
        mMachine.Update(0.5f);
        mMachine.Update(0.25f);
        return Join(std::exchange(mCalls, {}), ", ");
    }

    LiteFSM mMachine;
    std::vector<std::string> mCalls;
};

TEST_F(StateMachine, AChangeTakesOneUpdateAndCanBeWithdrawnOrLockedOut) {
    EXPECT_EQ(Ask({"Home"}), "enter Home, update Home");
    // Asking for Home again withdraws the change to Race, so both updates go to the current state.
    EXPECT_EQ(Ask({"Race", "Home"}), "update Home, update Home");
    EXPECT_EQ(Ask({"Race"}), "exit Home, enter Race, update Race");
    EXPECT_EQ(Ask({"Home"}), "exit Race, enter Home, update Home");
    const LiteFSMState& home = *mMachine.CurState();
    // The first update, of 0.5, went into the change. Home has therefore had one loop, of 0.25.
    EXPECT_EQ(std::tie(home.LastState, home.TickTime, home.LoopTimes), std::tuple("Race", 0.25f, 1));

    mMachine.StateLocked = true;
    EXPECT_EQ(Ask({"None"}), "update Home, update Home");
    mMachine.StateLocked = false;
    // "None" leaves the machine without a state, so the second update calls nothing.
    EXPECT_EQ(Ask({"None", "None"}), "exit Home");
}

TEST_F(StateMachine, AnUnknownStateIsReportedOnceAndTheCurrentOneKept) {
    Ask({"Home"});
    // The failed change uses up the first update, and the second goes to Home as before.
    EXPECT_EQ(Ask({"Shop"}), "update Home");
    EXPECT_THAT(TakeErrors(), HasSubstr("Shop"));
    EXPECT_THROW(mMachine.Add("Home", {}, {}, {}), Error);
}

TEST_F(StateMachine, AStateMayDriveAModeAndClearItsOwnMachine) {
    auto& mode = Node::Create("Scene").Add<SceneModeProxy<Node>>();
    mMachine.SetIntParam("laps", 3);
    mMachine.Add("Last", {mode, [&](LiteFSMState& state) { mode.OnModeEnter(state); }},
                 {mode,
                  [](LiteFSMState& state) {
                      // Clears the machine from within one of its own hooks. The state must live
                      // until the hook returns, since its name is read afterwards.
                      state.Performer->Clear();
                      EXPECT_EQ(state.Name, "Last");
                  }},
                 {});
    Ask({"Last"});
    EXPECT_TRUE(mode.IsRunning);
    EXPECT_EQ(mMachine.CurState(), nullptr);
    // Parameters survive Clear. Whole and float ones are kept apart, so "laps" is unknown as a
    // float and gives the default.
    EXPECT_EQ(mMachine.GetIntParam("laps", 0), 3);
    EXPECT_EQ(mMachine.GetFloatParam("laps", -1), -1);
}

}  // namespace
}  // namespace app
