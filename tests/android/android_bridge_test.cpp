#include "app/bridge/vexa_application_android_imp.h"
#include "engine/store/prefs_store.h"
#include "playtest/phone/java_machine.h"
#include "support/engine_test.h"

namespace app {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;

// Interstitial and rewarded adverts report through the same messages, which is why several tests
// check that one advert does not take another's.
constexpr std::string_view kShow = "callback_didShowAdWithTag", kClose = "callback_didHideAdWithTag";
constexpr std::string_view kReward = "callback_didCompleteAdWithTag", kFail = "callback_didFailToCompleteAdWithTag";

class Android : public EngineTest {
protected:
    // Runs as the initializer of `mBridge`. The reset has to come first, since creating the bridge
    // already asks for the channel; the check then takes that call off the record, so that every
    // test starts with an empty one.
    static VexaApplication& Launch() {
        StandIn().Call("Reset");
        VexaApplication& bridge = Node::Create("").Add<VexaApplicationAndroidImp>();
        EXPECT_EQ(Calls(), "GetChannel()");
        return bridge;
    }
    /// The calls since the last time, joined by blanks rather than line feeds, to be read at a glance.
    static std::string Calls() {
        std::string calls = StandIn().CallString("TakeCalls");
        // Line feeds inside arguments are recorded escaped, so just the separators between calls
        // are replaced.
        std::ranges::replace(calls, '\n', ' ');
        return calls;
    }
    static void Answer(std::string_view method, std::string_view text) { StandIn().Call("SetAnswer", {method, text}); }
    // The frames run before it returns, so a test can check the effect of a message on its next
    // line.
    void Send(std::string_view message, std::string_view argument = "tag") {
        StandIn().Call("Send", {message, argument});
        Frames();
    }
    // Collects every result instead of keeping the last, so a callback that ran twice shows up as
    // an extra element.
    Callback<bool> Result() {
        return {mBridge, [this](bool earned) { mResults.push_back(earned); }};
    }
    // A count and not a flag, to catch a second completion.
    Callback<> Done() {
        return {mBridge, [this] { ++mDone; }};
    }

    VexaApplication& mBridge = Launch();
    std::vector<bool> mResults;
    int mDone = 0;
};

TEST_F(Android, ForwardsEachOperationToItsJavaMethod) {
    VexaApplication& b = mBridge;
    // Each case lists the exact calls expected, in order. Some guard a particular trap: a score of
    // 5000000000 does not fit in 32 bits, and analytics without parameters must reach Java as null
    // while an empty set of them arrives as ''.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { b.ShowAdDebugger(); }, "ShowAdDebugger()"},
        {[&] { b.ShowBanner(true), b.ShowBanner(false, "x"); }, "ShowBanner(true, 'Banner') ShowBanner(false, 'x')"},
        {[&] { b.ShowNativeAd(-7), b.HideNativeAd(); }, "ShowNativeAd(-7) HideNativeAd()"},
        {[&] { b.SendEmail("a", "b", ""); }, "SendEmail('a', 'b', '')"},
        {[&] { b.SetKeyValue2NativeCode("k", "v"); }, "SetKeyValue2NativeCode('k', 'v')"},
        {[&] { b.Login(), b.RateByUrl(), b.QuitApp(); }, "Login() RateByUrl() QuitApp()"},
        {[&] { b.Share("text", "/a.png"); }, "Share('/a.png')"},
        {[&] { b.WriteText2Pasteboard("车🚗"); }, "WritePasteboard('车🚗', 2)"},
        {[&] { b.AnalyticsCustom("e", {{"level", 3}, {"AppTag", "x"}}); },
         "AnalyticsCustom('e', 'level#%#3#%#AppTag#%#x')"},
        {[&] { b.AnalyticsCustom("e"), b.AnalyticsCustom("e", {}); },
         "AnalyticsCustom('e', null) AnalyticsCustom('e', '')"},
        {[&] { b.AnalyticsCustomSingleParam("e", 5); }, "AnalyticsCustomSingleParam('e', '5')"},
        {[&] { b.AnalyticsCustomWithEventToken("e", "t"); },
         "AnalyticsCustom('e', null) AnalyticsCustomWithEventToken('e', 't')"},
        {[&] { b.ReportScoreToLeaderboard(5'000'000'000, "top"); }, "ReportScoreToLeaderboard(5000000000, 'top')"},
        {[&] { EXPECT_TRUE(b.ShowLeaderboard()); }, "ShowLeaderboard() IsLeaderboardSupported()"},
        {[] { CallActivity("com.mervox.AppActivity", "JumpLeisureSubject"); }, "JumpLeisureSubject()"},
        {[&] { b.GetRealNameVerifiedInfo(); }, "GetRealNameVerifiedInfo()"},
        {[&] { b.RegisterAntiAddictionService(); }, "RegisterAntiAddictionService()"},
        {[&] {
             // Four values yield three calls, so one of them must send nothing.
             for (int type = 0; type < 4; ++type) b.TapticImpact(TapticImpactType(type));
         },
         "TapticImpactLight() TapticImpactMedium() TapticImpactHeavy()"},
        {[&] { b.SetTapticImpactOpened(false), b.TapticImpact(TapticImpactType::Heavy); }, ""},
    };
    // The cases share one bridge and run in order. The last one turns haptics off, so a haptic
    // case added after it would record nothing.
    for (const auto& [operation, calls] : cases) {
        operation();
        EXPECT_EQ(Calls(), calls);
    }
}

// The channel is kept from the first recognised answer on, whereas the tag and the id are fetched
// anew at each question.
TEST_F(Android, AsksForTheChannelUntilItKnowsOneAndForTheRestEveryTime) {
    // Neither answer may be kept, or the real one that follows would never be seen. That one is in
    // capitals, so the match must ignore case.
    for (const char* answer : {"none", "a_new_store"}) {
        Answer("GetChannel", answer);
        EXPECT_EQ(mBridge.channel(), Channel::none);
    }
    Answer("GetChannel", "ANDROID_OPPO");
    EXPECT_EQ(mBridge.channel(), Channel::android_oppo);
    Answer("GetChannel", "android_vivo");
    EXPECT_EQ(mBridge.channel(), Channel::android_oppo);

    EXPECT_EQ(mBridge.appTag() + mBridge.udid(), "");
    Answer("GetTag", "tag");
    Answer("GetUDID", "id");
    EXPECT_EQ(mBridge.appTag() + mBridge.udid(), "tagid");
}

// The stored "[AdsDisable]" stops banners, interstitials and native adverts but spares rewarded
// ones; CanAdsByRemote stops all four.
TEST_F(Android, TheTwoSwitchesStopAdvertsBeforeJavaIsAsked) {
    // Shows a banner first, so that its call, if it gets through, appears in the record next to
    // the three questions.
    const auto available = [&] {
        mBridge.ShowBanner(true);
        return std::array{mBridge.IsInterstitialAdAvailable(), mBridge.IsNativeAdReady(),
                          mBridge.IsIncentivizedAdAvailable()};
    };
    EXPECT_THAT(available(), ElementsAre(true, true, true));
    Calls();
    PrefsStore::SetInt("[AdsDisable]", 1);
    EXPECT_THAT(available(), ElementsAre(false, false, true));
    // The comparison is exact, so it also proves that Java was not asked about the other kinds.
    EXPECT_EQ(Calls(), "IsIncentivizedAdAvailableForTag('Incentivized')");
    // Back to 0 first, so that the next result is due to the remote switch alone.
    PrefsStore::SetInt("[AdsDisable]", 0);
    mBridge.CanAdsByRemote = false;
    EXPECT_THAT(available(), ElementsAre(false, false, false));
    mBridge.HideBanner();
    // Hiding still gets through. That it is the sole call shows that the questions just before it,
    // the rewarded one included, stopped short of Java.
    EXPECT_EQ(Calls(), "HideBanner()");
}

// The show message alone does not complete it, the first close does, and a repeated close is
// ignored.
TEST_F(Android, AnInterstitialCompletesOnceAtItsCloseOrAtOnceWithoutOne) {
    mBridge.ShowInterstitialAd(Done());
    EXPECT_THAT(Calls(), HasSubstr("ShowInterstitialAdForTag('Interstitial')"));
    Send(kShow);
    EXPECT_EQ(mDone, 0);
    Send(kClose);
    Send(kClose);
    EXPECT_EQ(mDone, 1);

    // With no advert to show, the callback runs inside the call itself, and the exact record below
    // shows that no attempt was made to show one.
    Answer("IsInterstitialAdAvailableForTag", "no");
    mBridge.ShowInterstitialAd(Done());
    EXPECT_EQ(mDone, 2);
    EXPECT_EQ(Calls(), "IsInterstitialAdAvailableForTag('Interstitial')");
}

// A paid result needs both the reward and the close, in either order. After a close without a
// reward the bridge waits the given 5 seconds for a late one before it reports unpaid, while a
// failure ends that wait.
TEST_F(Android, ARewardedAdvertGivesOneResultWhateverTheOrderOfItsMessages) {
    struct Case {
        std::vector<std::string_view> messages;  // a second apart
        int resultAt;                            // seconds after the first
        bool earned;
    };
    // For example, show, close, close come at seconds 0, 1 and 2: the wait runs from the first
    // close, so the result falls at 1 + 5 = 6, and a wait restarted by the second close would give
    // 7. With a late reward at second 3 the result comes right then.
    const Case cases[] = {
        {{kShow, kReward, kClose, kClose}, 2, true},          {{kClose}, 5, false},
        {{kShow, kClose, kClose, kReward, kReward}, 3, true}, {{kShow, kClose, kClose}, 6, false},
        {{kShow, kFail, kClose, kReward}, 2, false},          {{kShow, kClose, kFail}, 2, false},
    };
    for (const auto& [messages, resultAt, earned] : cases) {
        std::vector<std::pair<long, bool>> results;
        // Sending runs frames as well, so the times drift a little; rounding to whole seconds
        // absorbs that.
        const double start = Time::Now();
        mBridge.ShowIncentivizedAd(
            {mBridge, [&](bool paid) { results.emplace_back(std::lround(Time::Now() - start), paid); }}, 5);
        EXPECT_THAT(Calls(), HasSubstr("ShowIncentivizedAdForTag('Incentivized')"));
        for (const std::string_view message : messages) {
            Send(message);
            RunFor(1);
        }
        // Longer than the wait of 5 seconds, so a second result would also turn up before the
        // check.
        RunFor(10);
        EXPECT_THAT(results, ElementsAre(Pair(resultAt, earned))) << testing::PrintToString(messages);
    }
}

// The second request leaves out the wait and so gets the default of 2 seconds.
TEST_F(Android, ASecondRewardedAdvertEndsTheFirstUnpaidAndWaitsTwoSecondsUnlessTold) {
    std::vector<bool> first;
    mBridge.ShowIncentivizedAd({mBridge, [&](bool earned) { first.push_back(earned); }}, 1);
    Send(kClose);
    mBridge.ShowIncentivizedAd(Result());
    EXPECT_THAT(first, ElementsAre(false)) << "at once, not at the end of its wait";
    // Outlasts both waits with nothing closed: the first advert must not report again, and the
    // second must not start its wait before its own close.
    RunFor(3);
    Send(kClose);
    // Just short of 2 seconds after the close, then just past it.
    RunFor(1.9f);
    EXPECT_THAT(mResults, IsEmpty());
    RunFor(0.2f);
    EXPECT_THAT(mResults, ElementsAre(false));
    EXPECT_THAT(first, ElementsAre(false));
}

// The first advert's callback runs inside the call that shows the second and asks for a third
// there. The outer request has to win, or two adverts would be awaited at once.
TEST_F(Android, AnAdvertAskedForByTheOneItReplacesIsReplacedInTurn) {
    std::vector<std::string> results;
    const auto noted = [&](std::string name) {
        return Callback<bool>{
            mBridge, [&results, name](bool earned) { results.push_back(name + ": " + (earned ? "paid" : "unpaid")); }};
    };
    mBridge.ShowIncentivizedAd({mBridge,
                                [&](bool earned) {
                                    // Noted before the new request, so that the list keeps the
                                    // order in which the results came.
                                    noted("first")(earned);
                                    mBridge.ShowIncentivizedAd(noted("asked by the first"), 5);
                                }},
                               5);
    mBridge.ShowIncentivizedAd(noted("second"), 5);
    EXPECT_THAT(results, ElementsAre("first: unpaid", "asked by the first: unpaid"));
    for (const std::string_view message : {kShow, kReward, kClose}) Send(message);
    // Past the 5 second wait, so a late result from either replaced advert would show.
    RunFor(6);
    EXPECT_THAT(results, ElementsAre("first: unpaid", "asked by the first: unpaid", "second: paid"));
}

TEST_F(Android, AShowThatJavaFailedToMakeIsNoLongerAwaited) {
    // A pending one is still ended first, and the one that failed is neither paid by stray messages nor ended unpaid
    // by the next show.
    std::vector<bool> pending;
    mBridge.ShowIncentivizedAd({mBridge, [&](bool earned) { pending.push_back(earned); }}, 1);
    // Makes the Java method throw when it is called. For a rewarded show the error reaches the
    // caller, unlike a failed interstitial, which is logged and counts as completed.
    Answer("ShowIncentivizedAdForTag", "throw");
    EXPECT_THAT([&] { mBridge.ShowIncentivizedAd(Result(), 1); },
                ThrowsMessage<Error>(HasSubstr("UBridge.ShowIncentivizedAdForTag")));
    EXPECT_THAT(pending, ElementsAre(false));
    // A full set of messages that would pay an advert still awaited.
    for (const std::string_view message : {kShow, kReward, kClose}) Send(message);
    RunFor(2);
    EXPECT_THAT(mResults, IsEmpty());

    Answer("ShowIncentivizedAdForTag", "");
    // A list of its own, so that a result meant for the failed show would land in `mResults` and
    // be told apart.
    std::vector<bool> next;
    mBridge.ShowIncentivizedAd({mBridge, [&](bool earned) { next.push_back(earned); }}, 1);
    for (const std::string_view message : {kShow, kReward, kClose}) Send(message);
    RunFor(2);
    EXPECT_THAT(mResults, IsEmpty());
    EXPECT_THAT(next, ElementsAre(true));
    EXPECT_THAT(pending, ElementsAre(false));
}

// Two requests are open when the answer -3 arrives, yet just one result comes, and the later 1
// finds nobody waiting.
TEST_F(Android, AVerificationIsAnsweredOnce) {
    std::vector<RealNameVerifiedResult> results;
    for (int ask = 0; ask < 2; ++ask)
        mBridge.DealRealNameVerified({mBridge, [&](auto result) { results.push_back(result); }});
    Send("callback_realNameVerified", "-3");
    Send("callback_realNameVerified", "1");
    EXPECT_THAT(results, ElementsAre(RealNameVerifiedResult::FailNet));
}

// On any other channel the configuration is empty even though Java has one to give, and starting
// it does not call back.
TEST_F(Android, OnlyOneChannelHasAnAdvertConfiguration) {
    Answer("GetAvidlyAdConfigWithPlacementID", R"({"name": "x", "times": 3})");
    mBridge.InitAvidlyAdConfigWithGameAccountId("me", true, 1, Done());
    EXPECT_THAT(mBridge.GetAvidlyAdConfigWithPlacementID("p"), IsEmpty());
    RunFor(2);

    // No channel has been recognised so far, so the bridge asks again and takes this one.
    Answer("GetChannel", "android_avidly");
    for (int ask = 0; ask < 2; ++ask) mBridge.InitAvidlyAdConfigWithGameAccountId("me", true, 1, Done());
    EXPECT_THAT(Calls(), HasSubstr("InitAvidlyAdConfigWithGameAccountId('me', true, 1, '', '', -1)"));
    RunFor(0.9f);
    // Also covers the request made before the channel was known, whose callback must not have run
    // either.
    EXPECT_EQ(mDone, 0);
    RunFor(2);
    EXPECT_EQ(mDone, 1);
    EXPECT_THAT(mBridge.GetAvidlyAdConfigWithPlacementID("p"), ElementsAre(Pair("name", "x"), Pair("times", "3")));
    // Empty text, a list instead of an object, and an object cut short: each gives an empty result
    // and not an error.
    for (const char* answer : {"", "[1]", R"({"name": )"}) {
        Answer("GetAvidlyAdConfigWithPlacementID", answer);
        EXPECT_THAT(mBridge.GetAvidlyAdConfigWithPlacementID("p"), IsEmpty()) << answer;
    }
}

// While a Java exception is pending, most JNI calls are not allowed, so the bridge has to clear it
// before raising its own error. The ordinary question at the end shows that it did.
TEST_F(Android, AFaultInJavaIsAnErrorAndLeavesTheMachineUsable) {
    EXPECT_THAT([] { StandIn().Call("Reset", {1}); }, ThrowsMessage<Error>(HasSubstr("NoSuchMethod")));
    EXPECT_THAT([] { JavaClass("com.mervox.Missing"); }, ThrowsMessage<Error>(HasSubstr("NoClassDefFound")));
    Answer("GetTag", "tag");
    EXPECT_EQ(mBridge.appTag(), "tag");
}

TEST_F(Android, WhenJavaFailsTheGameGoesOnAsWithoutThatService) {
    // Every method fails: what only sends is dropped, and a question gets the answer that means none.
    VexaApplication& b = mBridge;
    // An empty name plants the fault in every method.
    StandIn().Call("Fault", {""});
    const LogCapture errors;
    const std::function<void()> sends[] = {
        [&] { b.ShowAdDebugger(), b.ShowBanner(true), b.HideBanner(), b.ShowNativeAd(3), b.HideNativeAd(); },
        [&] { b.AnalyticsCustom("e", {{"level", 3}}), b.AnalyticsCustomSingleParam("e", 5); },
        [&] { b.AnalyticsCustomWithEventToken("e", "t"), b.SetKeyValue2NativeCode("k", "v"); },
        [&] { b.TapticImpact(TapticImpactType::Heavy), b.RateByUrl(), b.Share("text", "/a.png"); },
        [&] { b.SendEmail("a", "b", "c"), b.WriteText2Pasteboard("x"), b.QuitApp(); },
        [&] { b.Login(), b.ReportScoreToLeaderboard(1, "top"), b.GetRealNameVerifiedInfo(); },
        [&] { b.RegisterAntiAddictionService(); },
        [] { CallActivity("com.mervox.AppActivity", "JumpLeisureSubject"); },
    };
    // The second round repeats every failure, to show that the log does not grow with it.
    for (int round = 0; round < 2; ++round) {
        for (const auto& send : sends) EXPECT_NO_THROW(send());
        // Each answer is false, so `||` does not stop early and every question is really asked.
        EXPECT_FALSE(b.IsInterstitialAdAvailable() || b.IsIncentivizedAdAvailable() || b.IsNativeAdReady());
        EXPECT_FALSE(b.leaderboardSupported() || b.ShowLeaderboard());
        EXPECT_EQ(b.channel(), Channel::none);
        EXPECT_EQ(b.appTag() + b.udid(), "");
    }
    // Each failing method is named once, however often it is called.
    const std::string calls = Calls();
    // Takes the names from the recorded calls. Splitting at blanks also cuts argument lists apart:
    // "ShowBanner(true, 'Banner')" leaves a piece "'Banner')", which has no bracket to open and is
    // skipped.
    std::set<std::string> methods;
    for (const std::string& call : Split(calls, " "))
        if (const size_t open = call.find('('); open != std::string::npos && open > 0)
            methods.insert(call.substr(0, open));
    // Samples from different parts of the list, so that the counts below cannot pass on a record
    // that is nearly empty.
    EXPECT_TRUE(methods.contains("AnalyticsCustomWithEventToken") && methods.contains("GetUDID") &&
                methods.contains("JumpLeisureSubject"))
        << calls;
    EXPECT_EQ(errors.Lines().size(), methods.size());
    // The dot and the colon around the name keep AnalyticsCustom from also matching the line about
    // AnalyticsCustomWithEventToken.
    for (const std::string& method : methods)
        EXPECT_EQ(std::ranges::count_if(
                      errors.Lines(),
                      [&](const std::string& line) { return line.find("." + method + ":") != std::string::npos; }),
                  1)
            << method;
    EXPECT_TRUE(errors.Contains("a planted fault"));

    // Once Java answers again, so does the bridge; a method that fails after that is named again.
    StandIn().Call("Heal");
    Answer("GetChannel", "android_vivo");
    EXPECT_EQ(b.channel(), Channel::android_vivo);
    b.Login();
    // The channel is asked for again because none was recognised while Java was failing.
    EXPECT_EQ(Calls(), "GetChannel() Login()");
    StandIn().Call("Fault", {"Login"});
    b.Login();
    b.Login();
    // Login succeeded in between, so its next failure is logged afresh, but two in a row add one
    // line.
    EXPECT_EQ(errors.Lines().size(), methods.size() + 1);
    TakeErrors();
}

// The fault may strike at the question whether an advert is available or at the show itself;
// either way the caller must not be left waiting.
TEST_F(Android, AnInterstitialThatJavaFailedToShowCompletesAtOnceAndOnlyOnce) {
    for (const char* failing : {"ShowInterstitialAdForTag", "IsInterstitialAdAvailableForTag"}) {
        SCOPED_TRACE(failing);
        const LogCapture errors;
        StandIn().Call("Fault", {failing});
        mDone = 0;
        mBridge.ShowInterstitialAd(Done());
        EXPECT_EQ(mDone, 1);
        EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr(failing)));
        TakeErrors();
        StandIn().Call("Heal");

        // The close of the next advert, a rewarded one, is not taken for its own.
        mBridge.ShowIncentivizedAd(Result(), 1);
        // These would complete the interstitial a second time if it were still awaited.
        for (const std::string_view message : {kShow, kReward, kClose}) Send(message);
        RunFor(2);
        EXPECT_EQ(mDone, 1);
        EXPECT_THAT(mResults, ElementsAre(true));
        mResults.clear();
    }
}

// The failed request is answered as a network failure within the call and then forgotten, so the
// later answer adds nothing.
TEST_F(Android, AVerificationThatJavaDidNotTakeFailsAtOnce) {
    std::vector<RealNameVerifiedResult> results;
    StandIn().Call("Fault", {"DealRealNameVerified"});
    const LogCapture errors;
    mBridge.DealRealNameVerified({mBridge, [&](auto result) { results.push_back(result); }});
    EXPECT_THAT(results, ElementsAre(RealNameVerifiedResult::FailNet));
    Send("callback_realNameVerified", "1");
    EXPECT_THAT(results, ElementsAre(RealNameVerifiedResult::FailNet));
    EXPECT_THAT(errors.Lines(), ElementsAre(HasSubstr("UBridge.DealRealNameVerified")));
    TakeErrors();
}

// A fault or answer set for a misspelt method would never take effect, and the test relying on it
// would pass without testing anything. So the name is checked when it is set.
TEST_F(Android, TheStandInsRefuseAMethodThatNeitherClassHas) {
    const std::pair<std::string_view, std::function<void()>> refused[] = {
        {"ShowInterstitialAd", [] { StandIn().Call("Fault", {"ShowInterstitialAd"}); }},
        {"GetChanel", [] { Answer("GetChanel", "android_oppo"); }},
        {"Logn", [] { StandIn().Call("FaultNext", {"Logn", 1}); }},
        {"SendMessage", [] { StandIn().Call("FaultNext", {"SendMessage", 1}); }},  // the game's own
    };
    for (const auto& [method, call] : refused)
        EXPECT_THAT(call, ThrowsMessage<Error>(HasSubstr("neither stand-in class has a method " + std::string(method))))
            << method;
    mBridge.Login();
    EXPECT_EQ(Calls(), "Login()");
}

TEST_F(Android, AFaultOfTheNextCallsFailsThatManyAndIsCounted) {
    // Drops what was counted during launch, so that the tally below covers this test alone.
    StandIn().CallString("TakeTally");
    const LogCapture errors;
    StandIn().Call("FaultNext", {"Login", 2});
    StandIn().Call("FaultNext", {"Login", 1});  // adds to those still to fail
    StandIn().Call("Heal");                     // ends only what Fault planted
    EXPECT_EQ(StandIn().CallString("FaultsAhead"), "Login\t3");
    // The first three fail and the fourth succeeds, which uses up the planted faults.
    for (int call = 0; call < 4; ++call) mBridge.Login();
    StandIn().Call("Fault", {"HideBanner"});
    mBridge.HideBanner();
    StandIn().Call("Heal");
    mBridge.HideBanner();
    Answer("IsNativeAdReady", "throw");  // no planted fault
    EXPECT_FALSE(mBridge.IsNativeAdReady());
    // Name, calls and planted faults, sorted by name. The answer "throw" makes its call fail too
    // but is not a planted fault, hence the 0.
    EXPECT_EQ(StandIn().CallString("TakeTally"), "HideBanner\t2\t1\nIsNativeAdReady\t1\t0\nLogin\t4\t3");
    EXPECT_EQ(StandIn().CallString("TakeTally"), "");
    EXPECT_EQ(StandIn().CallString("FaultsAhead"), "");
    // One line for each failing method, although Login failed three times.
    EXPECT_EQ(errors.Lines().size(), 3);
    TakeErrors();
}

TEST_F(Android, TheCallsAreOneALineWhateverTheirTexts) {
    mBridge.SendEmail("two\nlines", "a\\b", "");
    mBridge.Login();
    // Reads the record directly, because Calls would turn the line feed between the two calls into
    // a blank. Backslashes are doubled, so a recorded \n always means a line feed in the text.
    EXPECT_EQ(StandIn().CallString("TakeCalls"), "SendEmail('two\\nlines', 'a\\\\b', '')\nLogin()");
}

TEST_F(Android, CallsHoldOnToNoJavaObjects) {
    // Forty of these exceed the machine's memory, so it would run out if each call kept a
    // reference to its Java string and the collector could not free it.
    const std::string megabyte(1 << 20, 'x');  // the machine has 32
    for (int call = 0; call < 40; ++call) Answer("GetTag", megabyte);
    EXPECT_EQ(mBridge.appTag().size(), megabyte.size());
}

}  // namespace
}  // namespace app
