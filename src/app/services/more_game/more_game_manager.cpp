/*
 * Announces the launch to the promotion service, turns the site names in the answer into groups,
 * and puts a ready group's advert on screen. Setup stores the key and channel and starts Launch,
 * which hands a good answer to ReadSites. The Show methods look for a group in the Completed state
 * and attach a view to a node. That view reports back through static events, which OnCreate ties
 * to Report, so the view needs no knowledge of this class. One view at a time is allowed, tracked
 * by the view's own static reference.
 */
#include "app/services/more_game/more_game_manager.h"

#include <nlohmann/json.hpp>

#include "app/bridge/vexa_application.h"
#include "app/services/build_settings.h"
#include "app/services/more_game/more_game_answer.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/scene/templates.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

constexpr std::string_view kUserIdKey = "mg_UserId";
constexpr std::string_view kLaunchedKey = "mg_firstGame";  // 1 once it is no longer the first

// Joins the milliseconds since year one to a random number, as in "63800000000000-12345", so two
// devices that start in the same millisecond still differ unless their draws match.
std::string NewUserId() {
    using namespace std::chrono;
    const EngineSettings& settings = Engine::Get().Settings();
    // A clock that was set has no time zone.
    const DateTime utc =
        settings.now ? WallClock::Now() : DateTime(floor<Ticks>(system_clock::now().time_since_epoch()));
    // Not the game's own source, or a first launch would play differently from the next.
    RandomSource source(settings.seed);
    return fmt::format("{}-{}", floor<milliseconds>(utc - WallClock::kYearOne).count(),
                       source.Range(0, std::numeric_limits<int>::max()));
}

// Cuts trailing slashes before the path is added: "host//" and "host" both give
// "host/api/sdk/v3/".
std::string UrlHost() {
    const std::string& base = BuildSettings::Get().promotionUrl;
    return base.substr(0, base.find_last_not_of('/') + 1) + "/api/sdk/v3/";
}

// Takes the request by value because the coroutine outlives its caller: a reference could dangle
// once the transfer is waited for.
Routine SendAndForget(WebRequest request) {
    WebTransfer transfer(request);
    co_await transfer.Finished();
}

}  // namespace

MoreGameManager& MoreGameManager::Instance() {
    return *sInstance ? **sInstance : Node::Create("__moregamemanager__").Add<MoreGameManager>();
}

void MoreGameManager::OnCreate() {
    sInstance = this;
    GetNode().KeepAcrossLoads();
    mUserId = PrefsStore::GetString(kUserIdKey);
    // The id is made once and saved at once, so that later launches report the same user.
    if (mUserId.empty()) {
        mUserId = NewUserId();
        PrefsStore::SetString(kUserIdKey, mUserId);
        PrefsStore::Save();
    }
    MoreGameView::onClick->Add(*this, [this](const MoreGameGroup& group) { OnTrackClick(group); });
    MoreGameView::onDisplay->Add(*this, [this](const MoreGameGroup& group) { OnTrackDisplay(group); });
}

void MoreGameManager::Setup(std::string apiKey, std::string channel) {
    // A second call returns here and leaves the first key and channel in place.
    if (std::exchange(mHasSetup, true)) return;
    mApiKey = std::move(apiKey);
    mChannel = std::move(channel);
    // Both versions travel in one field: app version 1.2 is sent as "1.2|3.0.4".
    mVersion = fmt::format("{}|{}", BuildSettings::Get().version, version);
    // The groups keep their files below the data folder, so without one there is no point in
    // asking for sites.
    const bool canCache = !Engine::Get().Settings().dataDir.empty();
    if (canCache && !BuildSettings::Get().promotionUrl.empty()) Start(Launch());
}

// Builds the description at the first call and keeps it, so that call has to come after Setup has
// stored the key, channel and version. Later changes to those members would not reach the service.
const Json& MoreGameManager::InfoJsonData() {
    if (!mInfoJsonData) {
        const Ref<VexaApplication> bridge = Get<VexaApplication>();
        mInfoJsonData = std::make_shared<Json>(Json{
            {"advertisingId", bridge ? bridge->udid() : ""},
            {"os", "Android OS"},
            {"osVersion", Device::OperatingSystem()},
            {"apiKey", mApiKey},
            {"bundleId", BuildSettings::Get().packageName},
            {"appVersion", mVersion},
            {"channel", mChannel},
            {"language", Engine::Get().Settings().language},
            {"model", Device::Model()},
            {"userId", mUserId},
        });
    }
    (*mInfoJsonData)["wifi"] = Device::IsOnLocalNetwork();
    return *mInfoJsonData;
}

WebRequest MoreGameManager::Request(std::string_view operation, Json body) {
    body["info"] = InfoJsonData();
    // With the default handler, dump throws on text that is not valid UTF-8; `replace` puts a
    // substitute character there, so an odd device name cannot stop a request.
    return {.url = UrlHost().append(operation),
            .body = body.dump(-1, ' ', false, Json::error_handler_t::replace),
            .headers = {"Content-Type: application/json"}};
}

Routine MoreGameManager::Launch() {
    WebTransfer transfer(Request(c_ApiAppLaunch, {{"firstGame", PrefsStore::GetInt(kLaunchedKey) == 0}}));
    co_await transfer.Finished();
    if (!transfer.Response().Ok()) {
        Log::Info("MoreGame 位获取失败:{}", transfer.Response().error);
        // The wait is read before it is doubled, so failures in a row wait 2, 4, then 8 seconds.
        // An answer that arrives but cannot be read is logged below and not asked for again.
        After("OnLaunch", mNextFetchDelay, [this] { Start(Launch()); });
        mNextFetchDelay *= 2;
        co_return;
    }
    try {
        ReadSites(more_game::ParseAnswer(transfer.Response().body));
    } catch (const Error& error) {
        Log::Warning("moregame 拉取失败:{}", error.what());
    }
}

void MoreGameManager::ReadSites(const Json& answer) {
    if (!more_game::Succeeded(answer)) throw Error("{}", more_game::ReadText(answer, "msg"));
    const Json& sites = MemberOf(answer, "data");
    // The whole list is checked before the first group is made, so a bad entry leaves no
    // half-built set.
    if (!sites.is_array() || !std::ranges::all_of(sites, &Json::is_string))
        throw Error("the sites are no list of names");
    for (const Json& site : sites) {
        const auto name = site.get<std::string>();
        // A name that already has a group is skipped, whether it is repeated in this answer or
        // known from before.
        if (std::ranges::any_of(mGroups, [&](const MoreGameGroup& group) { return group.SiteName() == name; }))
            continue;
        mGroups.emplace_back(GetNode().Add<MoreGameGroup>())
            ->Init(*this, Engine::Get().Settings().dataDir / "MoreGame", name);
    }
    // Set after the sites were read, so a launch that failed is still announced as the first one
    // next time.
    PrefsStore::SetInt(kLaunchedKey, 1);
    PrefsStore::Save();
    Log::Info("MoreGame 位获取完毕！");
}

void MoreGameManager::Report(std::string_view operation, const MoreGameGroup& group) {
    // The ids are copied into the body here, before anything waits, so the group may move on to
    // another advert meanwhile.
    Start(SendAndForget(Request(operation, {{"siteId", group.siteId}, {"adId", group.material.adId}})));
}

Ref<MoreGameGroup> MoreGameManager::GetValidMoreGame(std::string_view site) const {
    // Groups are tried in the order of their creation, so the empty site yields the earliest one
    // that is ready.
    for (const Ref<MoreGameGroup>& group : mGroups)
        if (group->state == MoreGameState::Completed && (site.empty() || group->SiteName() == site)) return group;
    return nullptr;
}

Ref<MoreGameView> MoreGameManager::ShowWithSite(std::string_view site, std::string_view templatePath, Node& parent) {
    // Asks before instantiating, so a refusal leaves no empty tile under the parent.
    return CanShow(site) ? ShowInNode(site, Instantiate(templatePath, parent)) : nullptr;
}

Ref<MoreGameView> MoreGameManager::ShowInNode(std::string_view site, Node& rootNode) {
    if (!CanShow(site)) return nullptr;
    MoreGameView& view = rootNode.Add<MoreGameView>();
    // CanShow has just found a group for this site, so the result is not null here.
    view.SetMoreGameGroup(*GetValidMoreGame(site));
    return view;
}

void MoreGameManager::Hide() {
    // Destroys the whole node, including one that the caller passed to ShowInNode. The view's
    // OnDestroy then releases the group.
    if (const Ref<MoreGameView> view = *MoreGameView::sLastMoreGameView) view->GetNode().DestroyNow();
}

}  // namespace app
