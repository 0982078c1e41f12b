/*
 * Plays the game level after level through the playtest driver and records how each one went:
 * attempts, kit, losses, money and what opened. A Career owns a data folder and a driver on it, so
 * progress carries over from one call to the next. PlayLevel and PlayChallenge both prepare, let
 * Attempt play a run and fill in the record, then use LeaveScene to tap their way into the next
 * scene. That order matters, because Attempt reads its results from the scene that LeaveScene
 * leaves.
 */
#include "campaign/career.h"

#include <fstream>
#include <set>

#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "campaign/shopper.h"
#include "engine/platform/screen.h"
#include "engine/scene/resources.h"
#include "playtest/driver/bot/bot.h"
#include "playtest/driver/node_query.h"
#include "vehicles/car/car_host.h"
#include "world/map/game_world_map.h"

namespace campaign {

using namespace playtest;
using namespace battle;

namespace {

constexpr std::string_view kStoreFile = "prefs.json";
constexpr float kGlanceSeconds = 0.5f;

GameManager& Game() {
    return GameManager::getInstance();
}

// Writes the given store into the folder before the driver starts on it. The temporary stream
// closes at the end of its statement, so the file is complete by then. An empty store writes
// nothing.
Options OnStore(const std::filesystem::path& folder, uint64_t seed, const std::string& store) {
    if (!store.empty()) std::ofstream(folder / kStoreFile) << store;
    return {.dataDir = folder, .seed = seed};
}

/// The keys of the cars and weapons that are open, each with the level on its label.
std::set<std::pair<std::string, int>> OpenItems() {
    std::set<std::pair<std::string, int>> items;
    for (const StoreTemplate* offer : StoreTemplate::Lis())
        if (CarStuffsHelper::GetOpen(*offer->Weapon)) items.emplace(offer->Weapon->key, offer->Weapon->OpenLevel);
    for (const HostTemplate* host : HostTemplate::Lis())
        if (CarUnlockHelper::GetIsOpen(*host->car)) items.emplace(host->car->key, host->car->OpenLevel);
    return items;
}

// The last event with a failtype decides; without one the cause is "Stuck".
std::string CauseOfLoss(const std::vector<AnalyticsEvent>& events) {
    std::string cause = "Stuck";
    for (const AnalyticsEvent& event : events)
        if (const auto* type = event.params.Find("failtype")) cause = type->Text();
    return cause;
}

}  // namespace

// The folder's path is needed to build the driver, so mDataDir has to be constructed before
// mDriver.
Career::Career(Style style, uint64_t seed, const std::string& store)
    : mStyle(style), mDriver(OnStore(mDataDir.Path(), seed, store)) {
    mDriver.SetAds(Driver::Ads::None);
    mDriver.Boot();
}

Record Career::PlayLevel(int mostAttempts) {
    // Kept from the start, because the checks after the loop need the number of the level that was
    // played.
    const int number = Game().CurrentLevel;
    const auto openBefore = OpenItems();
    Record record{.level = std::to_string(number)};
    while (!record.won && record.attempts < mostAttempts) {
        Prepare();
        // Taken once, after the first preparation, so the store includes what was bought for the
        // first attempt. Passed to the constructor, it starts a career from that point.
        if (record.attempts == 0) record.store = ReadFile(mDataDir.Path() / kStoreFile).value_or("");
        Attempt(record);
        // The last of these is the first gift's loan, which needs no advert and cannot be declined.
        LeaveScene({"NextBtn", "DiamondNoThanksBtn", "NoThanksBtn", "TrialLayer/CloseBtn", "FinishLayer/AdsBtn"});
    }
    for (const auto& item : OpenItems()) {
        if (openBefore.contains(item)) continue;
        // An item that was closed before has to carry this level on its label: one labelled 6 that
        // opens during level 5 stops the career. If several open, the record keeps the last in
        // order of key.
        if (item.second != number) throw Error("{} opens at level {}, against its label", item.first, number);
        record.opened = item.first;
    }
    record.cash = Game().GetCashCount();
    record.diamonds = Game().GetDiamondCount();
    return record;
}

std::vector<Record> Career::PlayChallenge() {
    // A reference to the live manager, so the loop below sees the run move on as levels are
    // played.
    const ChallengeManager& run = ChallengeManager::instance();
    Prepare();
    mDriver.Tap("ChallengeBtn");
    LeaveScene({"ChallengePanel/challenge"});

    std::vector<Record> records;
    while (run.isChallenging()) {
        // The index counts from 0, so the first level of a run is recorded as C1.
        Record record{.level = fmt::format("C{}", run.levelIndex() + 1)};
        Attempt(record);
        LeaveScene({"confirm", "nothanks", "endChallenge"});
        // Read after the scene is left, so that money paid out on the way is counted.
        record.cash = Game().GetCashCount();
        record.diamonds = Game().GetDiamondCount();
        records.push_back(record);
    }
    if (run.state() == ChallengeManager::State::rewards) {
        constexpr float kPayoutSeconds = 3;
        mDriver.Wait(2 * kGlanceSeconds);
        mDriver.Tap("getRewards");
        mDriver.Wait(kPayoutSeconds);
    }
    return records;
}

void Career::Prepare() {
    Bot(mDriver).Uncover();
    // The other styles go on without visiting the shop.
    if (mStyle != Style::sensible) return;
    Shopper(mDriver).Shop();
    Bot(mDriver).Uncover();
}

void Career::Attempt(Record& record) {
    const GameScene& scene = *GameScene::Current();
    record.kit = DescribeKit();
    ++record.attempts;
    // What came before is thrown away, so that the cause of a loss is sought among the events of
    // this attempt alone.
    mDriver.TakeEvents();
    mDriver.TakeSounds();
    mDriver.TakeStats();

    Bot bot(mDriver);
    const Bot::Outcome outcome = mStyle == Style::idle ? bot.HoldStill() : bot.Play();
    const Car& car = scene.Host();
    // A timeout is neither a win nor a loss: it ends the career with the place where the car was.
    if (outcome.result == Bot::Result::timeout)
        throw Error("stuck in level {} at x {:.1f}, z {:.0f}", record.level, car.Position().x, car.Position().z);

    // These fields are overwritten by each attempt and end up describing the last one, while the
    // losses add up.
    record.won = outcome.result == Bot::Result::won;
    record.seconds = outcome.seconds;
    record.kills = Game().KillAICountTotal;
    record.cars = scene.Map().AICount;
    // A percentage, held at 0 for a car whose health fell below it: 45 of 180 gives 25.
    record.hpLeft = ToInt(std::max(0.f, 100 * car.HP / car.TotalHP));
    if (record.won) return;
    // The place is read as soon as the run ends, before further frames pass. The events are taken
    // only once a losing panel shows, so those sent in between count too.
    const float z = car.Position().z;
    mDriver.RunUntil([] { return IsShown("DieLayer") || IsShown("GameSceneChallengeContinuePanel"); });
    record.losses.push_back(fmt::format("{}@{:.0f}", CauseOfLoss(mDriver.TakeEvents()), z));
}

void Career::LeaveScene(std::initializer_list<std::string_view> buttons) {
    constexpr int kMostGlances = 60;

    // The Ref turns null when the old scene is destroyed, and the loop ends once that has happened
    // and loading is over. At half a second a glance, it gives up after 30 seconds.
    const Ref<GameScene> old = GameScene::Current();
    for (int glance = 0; old || *LoadingScene::Loading; ++glance) {
        if (glance == kMostGlances) throw Error("there is no way on from this screen");
        mDriver.Wait(kGlanceSeconds);
        // The first button in the caller's order that is shown gets the tap, so the order is a
        // priority. Once the old scene is gone nothing more is tapped, which keeps the new scene
        // untouched.
        if (const auto* button = std::ranges::find_if(buttons, IsShown); old && button != buttons.end())
            mDriver.Tap(*button);
    }
}

}  // namespace campaign
