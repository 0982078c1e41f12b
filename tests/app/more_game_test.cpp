/*
 * Runs the cross-promotion client against a local service and follows an advert all the way: the
 * launch announcement, the advert's data, the video's download into the cache, the tile and its
 * reports. A failure that may pass leaves a named delayed call behind, OnLaunch, OnFetchMoreGame
 * or OnDownloadVideo, and the tests wait for that name to know where the client stopped. The
 * helpers pump frames for the network while game time stands still, and SecondsUntil lets time run
 * until one such call is due.
 */
#include "app/services/build_settings.h"
#include "app/services/more_game/more_game_manager.h"
#include "engine/store/durable_file.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/app_test.h"
#include "support/promotion_service.h"

namespace app {
namespace {

using testing::MatchesRegex;

constexpr std::string_view kHome = "Moregame_home";

class MoreGame : public AppTest {
protected:
    static MoreGameManager& Client() { return MoreGameManager::Instance(); }
    static Ref<MoreGameGroup> Group() { return Client().Get<MoreGameGroup>(); }

    /// Game time stands still, so that nothing is retried until the test lets it pass.
    void Launch() {
        Relaunch([&] {
            BuildSettings::Get().promotionUrl = mService.Url();
            BuildSettings::Get().promotionKey = "TheKey";
            Time::SetScale(0);
        });
    }
    // A timeout marks the test as failed but ends this helper alone, so the test itself runs on.
    void Await(const std::function<bool()>& done) {
        ASSERT_TRUE(AwaitNetwork([&] { Frames(); }, done));
    }
    void AwaitAdvert() {
        Await([] { return Client().IsReady(kHome) && Client().IsReady("Other"); });
    }
    // The group may not exist right after a launch, so it is tested before its schedule.
    void AwaitRetry(std::string_view name) {
        Await([&] { return Group() && Group()->IsScheduled(name); });
    }
    /// Lets game time pass until the delayed call has run, and returns how much that took.
    long SecondsUntil(const Object& owner, std::string_view name) {
        // Game time is frozen again at the end, so that the next retry stays pending for the test
        // to look at. Rounding takes off the part of a frame by which the call ran late.
        const double start = Time::Now();
        Time::SetScale(1);
        RunUntil([&] { return !owner.IsScheduled(name); }, 60);
        Time::SetScale(0);
        return std::lround(Time::Now() - start);
    }
    // Waits for the first request of its kind only. Where an older one is there already, the
    // caller must first wait for something that follows the new one.
    Json LastBody(const std::string& operation) {
        Await([&] { return !mService.Requests(operation).empty(); });
        return Json::parse(mService.Requests(operation).at(mService.Requests(operation).size() - 1).body);
    }
    static Ref<MoreGameView> Show() {
        return Client().ShowWithSite(kHome, "UI/Prefabs/MoreGame", Node::Create("Home"));
    }

    PromotionService mService;
    std::filesystem::path mCache = mSettings.dataDir / "MoreGame";
};

TEST_F(MoreGame, AnnouncesEachLaunchAndDownloadsAVideoOnlyOnce) {
    const LogCapture log(LogLevel::Debug);
    Launch();
    // A second setup is ignored: the key, the channel and the two groups checked below stay those
    // of the launch.
    Client().Setup("Another", "none");
    AwaitAdvert();
    const LoopbackServer::Request request = mService.Requests("appLaunch").at(0);
    EXPECT_EQ(request.method + " " + request.target + " " + request.contentType,
              "POST /api/sdk/v3/appLaunch application/json");
    const Json first = LastBody("appLaunch"), &info = first["info"];
    std::vector<std::string> members;
    for (const auto& member : info.items()) members.push_back(member.key());
    EXPECT_EQ(Join(members, " "),
              "advertisingId os osVersion apiKey bundleId appVersion channel language model userId wifi");
    EXPECT_EQ(first["firstGame"], true);
    EXPECT_EQ(info["apiKey"], "TheKey");
    EXPECT_EQ(info["channel"], "ios_appstore");
    EXPECT_EQ(info["appVersion"], BuildSettings::Get().version + "|3.0.4");
    EXPECT_THAT(info["userId"].get<std::string>(), MatchesRegex("638[0-9]{11}-[0-9]+"));
    EXPECT_EQ(Client().GetNode().GetAll<MoreGameGroup>().size(), 2u);
    EXPECT_EQ(ReadFile(mCache / "abc123.mp4"), ReadFile(TestVideo()));

    const size_t downloads = mService.Requests("video").size();
    // With another seed a newly drawn user id would differ, so the same id below has come from the
    // store.
    ++mSettings.seed;
    Launch();
    AwaitAdvert();
    EXPECT_EQ(LastBody("appLaunch")["firstGame"], false);
    EXPECT_EQ(LastBody("adList")["info"]["userId"], info["userId"]);
    EXPECT_EQ(mService.Requests("video").size(), downloads);
    EXPECT_FALSE(log.Contains("TheKey") || log.Contains(info["userId"].get<std::string>()));
}

TEST_F(MoreGame, OneTileAtATimePlaysItsVideoAndReports) {
    Launch();
    EXPECT_FALSE(Show());
    AwaitAdvert();
    EXPECT_FALSE(Client().ShowWithSite("Unknown", Node::Create("Home")));
    Node& tile = Show()->GetNode();
    EXPECT_FALSE(Client().ShowWithSite("Other", Node::Create("Home")));
    EXPECT_EQ(tile.Find<Text>("Title")->GetText(), "Sky Hoppers");
    EXPECT_EQ(LastBody("display")["siteId"], 7);
    EXPECT_TRUE(RunUntil([&] { return ColourOf(*tile.Find<RawImage>("VideoPlayer")->texture) == "blue"; }));

    const LogCapture log(LogLevel::Info);
    tile.Get<Button>()->onClick();
    EXPECT_TRUE(log.Contains("Opening https://example.com/sky"));
    // Ids can exceed 32 bits: 9,000,000,000 must come back whole.
    EXPECT_EQ(LastBody("click")["adId"], 9'000'000'000);

    // A weak pointer does not keep the texture alive, so it shows whether hiding the tile lets go
    // of it; the release is given one frame.
    const std::weak_ptr<const Texture> picture = tile.Find<RawImage>("VideoPlayer")->texture;
    Client().Hide();
    EXPECT_EQ(Client().Show(Node::Create("Home"))->moreGameGroup()->SiteName(), "Other");
    Frames();
    EXPECT_TRUE(picture.expired());
}

TEST_F(MoreGame, AnAdvertSetRestsOnceItsWindowIsFull) {
    Launch();
    // Two displays fill the window, and the third Show gives nothing. The count sits under the
    // advert set's id and the hours since year one, so an hour later the key is new and the count
    // starts over.
    for (int display = 0; display < 2; ++display) {
        AwaitAdvert();
        EXPECT_TRUE(Show());
        Client().Hide();
    }
    AwaitRetry("OnFetchMoreGame");
    EXPECT_FALSE(Show());
    const auto hours = floor<std::chrono::hours>(WallClock::Now() - WallClock::kYearOne);
    EXPECT_EQ(PrefsStore::GetInt(fmt::format("mg_5000000000_{}", hours.count())), 2);

    WallClock::Set(WallClock::Now() + std::chrono::hours(1));
    // A duration below 1 is raised to 1.
    mService.ChangeAdvert({{"frequencyDuration", -5}});
    EXPECT_EQ(SecondsUntil(*Group(), "OnFetchMoreGame"), 2);
    AwaitAdvert();
    EXPECT_EQ(Group()->frequencyDuration, 1);
}

TEST_F(MoreGame, OnlyAFailedTransferRepeatsTheLaunch) {
    mService.Set("appLaunch", {.status = 503});
    Launch();
    for (const long delay : {2, 4, 8}) {
        Await([] { return Client().IsScheduled("OnLaunch"); });
        EXPECT_EQ(SecondsUntil(Client(), "OnLaunch"), delay);
    }
    // These answers arrived but are of no use: a refusal, no list, a name that is no string, no
    // code, no JSON. They end the launch without a retry, and mg_firstGame stays unset.
    for (const char* body : {R"({"code": 3, "msg": "no", "data": ["A"]})", R"({"code": 0, "msg": "", "data": null})",
                             R"({"code": 0, "data": ["A", 1]})", R"({"data": ["A"]})", "<html>"}) {
        mService.Set("appLaunch", {.body = body});
        Launch();
        const LogCapture warnings(LogLevel::Warning);
        Await([&] { return warnings.Contains("moregame 拉取失败:"); });
        EXPECT_FALSE(Group() || Client().IsScheduled("OnLaunch") || PrefsStore::HasKey("mg_firstGame")) << body;
    }
}

TEST_F(MoreGame, AHashCannotLeaveTheCacheNorAnAddressTheWeb) {
    // The last braces give a string of three characters with a zero in the middle, which a plain
    // literal would cut short to "a".
    for (const std::string& hash : std::vector<std::string>{"", "../out", "/tmp/out", "a\\b", "..", {"a\0b", 3}}) {
        mService.ChangeAdvert({{"material", {{"videoHash", hash}}}});
        Launch();
        AwaitRetry("OnFetchMoreGame");
    }
    // The address is judged at the download and not with the advert, hence the other retry.
    mService.ChangeAdvert({{"material", {{"videoUrl", "file://" + TestVideo().string()}}}});
    Launch();
    AwaitRetry("OnDownloadVideo");
    EXPECT_TRUE(mService.Requests("video").empty());
    EXPECT_FALSE(std::filesystem::exists(mCache));
}

TEST_F(MoreGame, AFailedWriteIsRetriedLikeAFailedDownload) {
    mService.Set("video", {.status = 500});
    Launch();
    AwaitRetry("OnDownloadVideo");
    mService.Set("video", {.body = "no video at all"});
    // A file where the folder belongs makes the write fail. The next wait is 4 s, so failed
    // downloads and failed writes share one doubling delay.
    WriteFileDurably(mCache, "a file in the folder's place");
    EXPECT_EQ(SecondsUntil(*Group(), "OnDownloadVideo"), 2);
    AwaitRetry("OnDownloadVideo");
    EXPECT_FALSE(Client().IsReady());

    std::filesystem::remove(mCache);
    EXPECT_EQ(SecondsUntil(*Group(), "OnDownloadVideo"), 4);
    Await([] { return Client().IsReady(kHome); });
    EXPECT_TRUE(Show()) << "a tile does without a video that it cannot play";
}

TEST_F(MoreGame, AnUnreadableAdvertEndsItsSiteWithAWarning) {
    for (const Json& changes : {Json{{"siteId", "seven"}}, Json{{"adsetId", 1.5}}, Json{{"material", nullptr}}}) {
        mService.ChangeAdvert(changes);
        Launch();
        const LogCapture warnings(LogLevel::Warning);
        Await([&] { return warnings.Contains("\"Moregame_home\" cannot be read"); });
        // The state stays as it was and no retry is planned, unlike after a hash or an address
        // that is turned down.
        EXPECT_EQ(Group()->state, MoreGameState::Processing);
        EXPECT_FALSE(Group()->IsScheduled("OnFetchMoreGame"));
    }
}

}  // namespace
}  // namespace app
