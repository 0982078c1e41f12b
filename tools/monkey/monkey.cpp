/*
 * Plays one episode with random input and reports how it went. A plan drawn from the seed fixes
 * the screen, the language and the clock; `Run` then launches the app, repeats a weighted random
 * action followed by a check of the error log, and at last finds its way home for a closing run.
 * Launches within an episode share the data folder, and the elapsed time and the wall clock are
 * carried from one to the next. Anything that goes wrong is thrown as an error, which `Run` turns
 * into the outcome's fault, while the trail keeps the latest actions for the report.
 */
#include "monkey/monkey.h"

#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "app/state/tutorial_helper.h"
#include "battle/scene/game_scene.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen_space.h"
#include "playtest/driver/bot/bot.h"
#include "playtest/driver/game_state.h"
#include "playtest/driver/node_query.h"
#include "vehicles/car/car_host.h"

namespace monkey {

using namespace playtest;
using namespace battle;

namespace {

constexpr size_t kTrailLength = 80;
constexpr float kGripHeight = 0.3f;  // share of the screen where a finger steers the car

// Outside the class, so that the trail can still be read once the `Monkey` that wrote it is gone,
// and also from a handler that has no object at hand.
std::deque<std::string> sTrail;

/// The Java methods that show adverts.
constexpr std::string_view kShows[] = {"ShowInterstitialAdForTag", "ShowIncentivizedAdForTag"};

GameManager& Game() {
    return GameManager::getInstance();
}

// The mixing steps of SplitMix64, with unsigned arithmetic that wraps. Neighbouring inputs give
// unrelated results, so seeds can be derived by adding 1 or 2.
uint64_t Mix(uint64_t value) {
    value += 0x9e3779b97f4a7c15;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

std::string Describe(Vec2 pixel) {
    return fmt::format("({:.0f}, {:.0f})", pixel.x, pixel.y);
}

std::string PathOf(const Node& node) {
    std::string path = node.Name();
    for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent()) path = parent->Name() + "/" + path;
    return path;
}

/// Whatever covers the road, a finger there starts the run or steers.
bool IsRoadUncovered() {
    // Tests a single point: on a screen of 540 by 960 it is (270, 288).
    const Ref<Node> hit = HitTest(Vec2(Screen::Size()) * Vec2(0.5f, kGripHeight));
    return hit && hit->Name() == "FullScreenEvent";
}

/// The node of the button is what a press in its middle reaches, and not something over it.
bool IsUncovered(std::string_view button) {
    if (!IsShown(button)) return false;
    const Ref<Node> node = FindNode(button);
    const std::optional<Rect> rect = ScreenRect(*node);
    if (!rect) return false;
    // What is hit may be a child of the button, such as its label, so the search climbs through
    // the parents. It ends in null, and so in false, when the button is not among them.
    Ref<Node> hit = HitTest(rect->Center());
    while (hit && hit != node) hit = hit->Parent();
    return bool(hit);
}

/// The ways off the screens that follow a run, and out of the popups, in the order to try them.
constexpr std::string_view kWaysOn[] = {
    "GuideLayer/ChallengeBtn",
    "MessageAgree/confirm",
    "NextBtn",
    "DiamondNoThanksBtn",
    "NoThanksBtn",
    "TrialLayer/CloseBtn",
    "FinishLayer/AdsBtn",
    "confirm",
    "nothanks",
    "endChallenge",
    "getRewards",
    "CloseBtn",
    "close",
    "unlike",
    "GameSetting/close",
    "BackBtn",
    "continueBtn",
    "ContinueBtn",
};

}  // namespace

Plan PlanFor(uint64_t seed, int episode, float seconds, std::optional<Start> start) {
    constexpr Vec2i kSizes[] = {{540, 960}, {720, 960}, {450, 1050}};
    // The seed is mixed before the episode is added. With a plain sum, seed 1 with episode 2 and
    // seed 2 with episode 1 would both be 3 and play the same.
    const uint64_t own = Mix(Mix(seed) + static_cast<uint64_t>(episode));
    // The draws below share this one generator, so adding, removing or reordering one changes the
    // plans that known seeds lead to.
    std::mt19937_64 random(own);
    Plan plan{.seed = own, .seconds = seconds};
    // When no start is asked for, even episodes are fresh and odd ones late.
    plan.start = start.value_or(episode % 2 == 1 ? Start::late : Start::fresh);
    plan.fps = std::bernoulli_distribution(0.5)(random) ? 30 : 60;
    plan.size = kSizes[std::uniform_int_distribution<size_t>(0, std::size(kSizes) - 1)(random)];
    // The game's own languages, and one that it lacks.
    constexpr std::string_view kLanguages[] = {
        "English", "ChineseSimplified", "ChineseTraditional", "Japanese", "Korean", "German"};
    plan.language = kLanguages[std::uniform_int_distribution<size_t>(0, std::size(kLanguages) - 1)(random)];
    // Often just before midnight, when the day's gifts and counts turn over.
    const auto day = std::chrono::local_days{std::chrono::year{2024} / 1 / 1} +
                     std::chrono::days{std::uniform_int_distribution<int>(0, 1000)(random)};
    // Three times in ten the second lies between 86280 and 86399, which is 23:58:00 to 23:59:59.
    const int second = std::bernoulli_distribution(0.3)(random)
                           ? std::uniform_int_distribution<int>(86400 - 120, 86399)(random)
                           : std::uniform_int_distribution<int>(0, 86399)(random);
    plan.now = DateTime(day) + std::chrono::seconds{second};
    return plan;
}

// The choices of the monkey and the seeds of the launches start from different values, so neither
// repeats the other's sequence or that of the plan.
Monkey::Monkey(const Plan& plan)
    : mPlan(plan), mRandom(Mix(plan.seed + 1)), mLaunchSeed(Mix(plan.seed + 2)), mNow(plan.now) {
    sTrail.clear();
}

Monkey::~Monkey() {
    // `Run` normally leaves no driver behind; this ends one that is still there.
    if (mDriver) mDriver->Quit();
}

const std::deque<std::string>& Monkey::Trail() {
    return sTrail;
}

Outcome Monkey::Run() {
    // The engine of a driver stays until the driver is told to quit, even after the app has asked to end.
    const auto seconds = [this] { return mEarlierSeconds + (mDriver ? Time::RealNow() : 0); };
    // An error ends the episode but does not escape, so the caller still gets the figures and can
    // go on to the next one.
    try {
        Launch();
        if (mPlan.start == Start::late) MakeLate();
        while (seconds() < mPlan.seconds) {
            MendJavaWhenDue();
            Act();
            Check();
            // That the app quits is no fault, since the back key may well lead there. The actions
            // need a running app, though, so it is opened again at once.
            if (mDriver->HasQuit()) {
                Note("the app has quit: open it again");
                Relaunch();
            }
        }
        GoBackToARun();
        Check();
    } catch (const std::exception& error) {
        mOutcome.fault = error.what();
    }
    // Read before the driver quits, since the sum includes the running driver's clock.
    mOutcome.seconds = seconds();
    if (mDriver) {
        mDriver->Quit();
        TallyJava();
        // Errors logged on quitting count only when there is no fault yet, or they would hide what
        // ended the episode.
        if (mOutcome.fault.empty() && !mDriver->Errors().Lines().empty())
            mOutcome.fault = "logged on quitting: " + Join(mDriver->Errors().Lines(), "\n");
        mDriver.reset();
    }
    return mOutcome;
}

void Monkey::Launch() {
    // The data folder is the same for each launch, so the game finds its own store again, while
    // the seed moves on by one. Both repeat exactly when the episode is replayed.
    mDriver.emplace(Options{.dataDir = mDataDir.Path(),
                            .seed = mLaunchSeed++,
                            .language = mPlan.language,
                            .size = mPlan.size,
                            .fps = mPlan.fps,
                            .now = mNow,
                            .phone = mPlan.phone});
    // This time was set by the clock of the driver before, and so was the fault that it was to
    // end.
    mJavaMendsAt.reset();
    ++mOutcome.launches;
    ChangeAds();
    if (mPlan.phone) {
        // A fault of the next calls waits for them, however often the app is opened again.
        for (const auto& [method, calls] : std::exchange(mJavaFaultsAhead, {})) mDriver->FaultJavaNext(method, calls);
        // The shows come seldom, only when an advert is available and allowed, and a fault planted for a while is
        // unlikely to meet one: in most episodes the next show of each kind fails, whenever it comes.
        for (const std::string_view show : kShows)
            if (mOutcome.launches == 1 && Chance(0.6)) FaultJavaNext(std::string(show), 1);
        // Now and then a call that the game makes at start-up fails, which no fault planted later can reach.
        constexpr std::string_view kAtStart[] = {"GetChannel", "GetTag", "Login", "SetKeyValue2NativeCode",
                                                 "AnalyticsCustom"};
        if (Chance(0.2)) FaultJavaNext(std::string(kAtStart[UniformInt(0, std::ssize(kAtStart) - 1)]), 1);
    }
    // Noted before the boot, so that the trail shows the launch even if the app dies while
    // starting.
    Note(fmt::format("launch at {}", ToString(mNow)));
    mDriver->Boot();
    Check();
}

// As the game itself would have stored it after a long time of play: a run of the challenge is under way, or has
// ended with its rewards waiting, more often than not.
void Monkey::MakeLate() {
    constexpr int kMostActions = 5;
    Game().SetLevelIndex(UniformInt(12, 120));
    Game().SetCashCount(UniformInt(0, 250000));
    Game().SetDiamondCount(UniformInt(0, 5000));
    Game().SetFlagCount(UniformInt(0, 15));
    TutorialHelper::SetLRState();
    TutorialHelper::SetTState();
    TutorialHelper::SetTrapState();
    for (const HostTemplate* host : HostTemplate::Lis()) {
        // A car can be open and still locked, but none is unlocked here without being opened
        // first. The weapons below keep the same order, and only unlocked ones gain levels.
        if (!Chance(0.8)) continue;
        CarUnlockHelper::SetOpen(*host->car);
        if (Chance(0.6)) CarUnlockHelper::SetIsUnlock(*host->car);
    }
    for (const StoreTemplate* offer : StoreTemplate::Lis()) {
        if (!Chance(0.8)) continue;
        CarStuffsHelper::SetOpen(*offer->Weapon);
        if (!Chance(0.6)) continue;
        CarStuffsHelper::SetUnlock(*offer->Weapon);
        for (int times = UniformInt(0, kMostActions); times > 0; --times) CarStuffsHelper::AddLevel(*offer);
    }
    ChallengeManager& challenge = ChallengeManager::instance();
    if (Chance(0.7)) {
        const int levels = static_cast<int>(challenge.currentTheme().LevelsList.size());
        challenge.Start();
        // At most one win fewer than there are levels, so the wins do not use up the run. The
        // theme must have at least one level, or the range would be empty.
        for (int won = UniformInt(0, levels - 1); won > 0; --won) challenge.Complete();
        challenge.SetRemainingTimes(UniformInt(0, 3));
        // Reached in 0.7 × 0.25 = 17.5% of the late stores.
        if (Chance(0.25)) challenge.Stop();
    }
    PrefsStore::Save();
    Note(fmt::format("late store: level {}, challenge {} at {}", Game().CurrentLevel,
                     challenge.isChallenging()                               ? "under way"
                     : challenge.state() == ChallengeManager::State::rewards ? "paying"
                                                                             : "idle",
                     challenge.levelIndex() + 1));
    // The running app has booted from the fresh store, so it is opened again to start from this
    // one. That also moves the clock on, as any relaunch does.
    Relaunch();
}

void Monkey::Act() {
    using Action = void (Monkey::*)();
    // Each number is a share of the total, which is 96, or 99 with the phone. The two rows without
    // a method must stay the last two, in this order, because the code below tells them apart by
    // position.
    const std::pair<int, Action> actions[] = {
        {30, &Monkey::TapButton},
        {12, &Monkey::TapPoint},
        {8, &Monkey::DoubleTap},
        {12, &Monkey::Drag},
        {4, &Monkey::Hold},
        {5, &Monkey::ChangeAds},
        {mPlan.phone ? 3 : 0, &Monkey::BreakJava},
        {4, &Monkey::LoseFocus},
        {10, &Monkey::PlayABit},
        {1, &Monkey::Relaunch},
        {3, nullptr},  // the back key
        {7, nullptr},  // a pause
    };
    int total = 0;
    for (const auto& [weight, action] : actions) total += weight;
    // The pick is walked down the rows. Without the phone, 45 less 30 leaves 15, less 12 leaves 3,
    // and 3 is below 8, so it is a double tap. A row of weight 0 is passed over, since no pick is
    // below 0.
    int pick = UniformInt(0, total - 1);
    size_t chosen = 0;
    while (pick >= actions[chosen].first) pick -= actions[chosen++].first;
    ++mOutcome.actions;

    if (actions[chosen].second) return (this->*actions[chosen].second)();
    if (chosen == std::size(actions) - 2) {
        Note("back");
        return mDriver->Back();
    }
    const float seconds = Chance(0.7) ? Uniform(0, 1) : Uniform(1, 6);
    Note(fmt::format("wait {:.2f}", seconds));
    mDriver->Wait(seconds);
}

void Monkey::TapButton() {
    std::vector<std::pair<Ref<Node>, Rect>> buttons;
    const Rect screen{{0, 0}, Vec2(Screen::Size())};
    Scenes::Root().Walk(
        [&](Node& node) {
            // A button is whatever carries a component that handles presses, whatever its name.
            const bool presses = std::ranges::any_of(node.ComponentView(), [](const auto& component) {
                return dynamic_cast<const PressHandler*>(component.get()) != nullptr;
            });
            if (!presses || !IsVisible(node)) return;
            const std::optional<Rect> rect = ScreenRect(node);
            if (!rect) return;
            // Cut to the screen, so that the tap lands on the part that shows: for a button half
            // off the edge, the middle is that of the visible half.
            const Rect seen = Intersection(*rect, screen);
            if (seen.size.x >= 1 && seen.size.y >= 1) buttons.emplace_back(&node, seen);
        },
        Search::Active);
    // The road takes a tap anywhere, and the other actions find it often enough.
    if (Chance(0.75) &&
        std::ranges::any_of(buttons, [](const auto& b) { return b.first->Name() != "FullScreenEvent"; }))
        std::erase_if(buttons, [](const auto& b) { return b.first->Name() == "FullScreenEvent"; });
    // With nothing to press, the turn becomes a tap somewhere on the screen.
    if (buttons.empty()) return TapPoint();
    const auto& [node, rect] = buttons[UniformInt(0, static_cast<int>(buttons.size()) - 1)];
    const Vec2 pixel = Chance(0.7) ? rect.Center() : Within(rect);
    // The actions are noted before they are done, so that the last line of the trail names the one
    // that went wrong.
    Note(fmt::format("tap {} at {}", PathOf(*node), Describe(pixel)));
    mDriver->Down(pixel);
    if (Chance(0.2)) mDriver->Wait(Uniform(0, 0.3f));
    mDriver->Up();
}

void Monkey::TapPoint() {
    const Vec2 pixel = RandomPixel();
    Note(fmt::format("tap {}", Describe(pixel)));
    mDriver->Down(pixel);
    mDriver->Up();
}

void Monkey::DoubleTap() {
    const Vec2 pixel = RandomPixel();
    const int gap = UniformInt(0, 6);
    Note(fmt::format("double tap {}, {} frames apart", Describe(pixel), gap));
    for (int tap = 0; tap < 2; ++tap) {
        mDriver->Down(pixel);
        mDriver->Up();
        // The idle frames come between the taps and not after the second. Six of them last 0.2 s
        // at 30 fps and 0.1 s at 60.
        for (int frame = 0; tap == 0 && frame < gap; ++frame) mDriver->Frame();
    }
}

void Monkey::Drag() {
    const bool steer = Chance(0.5);
    // Half of the drags begin in the band where a finger steers, and then move mainly sideways: a
    // stride of 100 gives up to 100 px across but only 20 up or down. The others begin and go
    // anywhere.
    Vec2 pixel = steer ? Vec2(Uniform(0, 1), Uniform(0.15f, 0.5f)) * Vec2(Screen::Size()) : RandomPixel();
    const int moves = UniformInt(1, 40);
    const float stride = Uniform(1, 120);
    Note(fmt::format("drag from {}, {} moves of up to {:.0f} px", Describe(pixel), moves, stride));
    mDriver->Down(pixel);
    for (int move = 0; move < moves; ++move) {
        pixel += Vec2(Uniform(-stride, stride), steer ? Uniform(-stride, stride) * 0.2f : Uniform(-stride, stride));
        // Now and then off the screen, as a finger can slide off its edge.
        mDriver->Move(pixel);
    }
    mDriver->Up();
}

void Monkey::Hold() {
    const Vec2 pixel = RandomPixel();
    const float seconds = Uniform(0.2f, 4);
    Note(fmt::format("hold {} for {:.2f} s", Describe(pixel), seconds));
    mDriver->Down(pixel);
    mDriver->Wait(seconds);
    mDriver->Up();
}

void Monkey::ChangeAds() {
    // Zero is listed twice to make it twice as likely: two draws in eight have no delay.
    constexpr float kDelays[] = {0, 0, 0.1f, 0.5f, 2, 5, 15, 45};
    constexpr std::string_view kModes[] = {"rewarded", "interrupted", "none", "draw"};
    // The number picks the name for the trail and is also cast to `Driver::Ads`, so the names must
    // follow the order of that enum.
    const int mode = UniformInt(0, std::ssize(kModes) - 1);
    const float seconds = kDelays[UniformInt(0, std::ssize(kDelays) - 1)];
    Note(fmt::format("ads {} {}", kModes[mode], seconds));
    mDriver->SetAds(static_cast<Driver::Ads>(mode), seconds);
}

void Monkey::BreakJava() {
    // More often where the game calls Java: the next calls of a method that it has called fail. The shows have
    // faults of their own (Launch), since they come too seldom for the faults here not to fail most of them.
    std::vector<std::string> called;
    // Filled by `TallyJava`, so it covers the calls of the whole episode so far, those of earlier
    // launches included.
    for (const auto& [method, tally] : mOutcome.java)
        if (std::ranges::find(kShows, method) == std::end(kShows)) called.push_back(method);
    if (!called.empty() && Chance(0.6))
        return FaultJavaNext(called[static_cast<size_t>(UniformInt(0, std::ssize(called) - 1))], UniformInt(1, 3));
    const std::vector<std::string>& methods = Phone::Methods();
    const bool every = Chance(0.3);
    const std::string method = every ? "" : methods.at(static_cast<size_t>(UniformInt(0, std::ssize(methods) - 1)));
    const float seconds = Chance(0.5) ? Uniform(0.5f, 10) : Uniform(10, 120);
    Note(fmt::format("java fault {} for {:.1f} s", every ? "(every method)" : method, seconds));
    // An empty list stands for every method.
    mDriver->FaultJava(every ? std::vector<std::string>{} : std::vector{method});
    // `MendJavaWhenDue` ends the fault at the first turn after this time. A later fault of this
    // kind sets a new time, so just one is pending.
    mJavaMendsAt = Time::RealNow() + seconds;
    ++mOutcome.javaFaults;
}

void Monkey::FaultJavaNext(const std::string& method, int calls) {
    Note(calls == 1 ? fmt::format("java fault the next call of {}", method)
                    : fmt::format("java fault the next {} calls of {}", calls, method));
    mDriver->FaultJavaNext(method, calls);
    // Counts the faults planted, not the calls that fail: one for three calls adds 1. `Launch`
    // plants those left over directly through the driver, so they are not counted again.
    ++mOutcome.javaFaults;
}

// Often, since the stand-ins keep each call's text until it is taken.
void Monkey::TallyJava() {
    if (!mPlan.phone || !mDriver) return;
    // The texts of the calls are dropped; only the tally is kept.
    mDriver->TakeJavaCalls();
    for (const auto& [method, tally] : mDriver->TakeJavaTally()) mOutcome.java[method] += tally;
}

void Monkey::MendJavaWhenDue() {
    if (!mJavaMendsAt || Time::RealNow() < *mJavaMendsAt) return;
    Note("java ok");
    mDriver->HealJava();
    mJavaMendsAt.reset();
}

void Monkey::LoseFocus() {
    // In half of the cases the focus comes back with no wait in between.
    const float seconds = Chance(0.5) ? 0 : Uniform(0, 10);
    Note(fmt::format("focus off for {:.2f} s", seconds));
    mDriver->Focus(false);
    mDriver->Wait(seconds);
    mDriver->Focus(true);
}

void Monkey::PlayABit() {
    // The bot needs a game scene that has finished loading. Elsewhere the turn becomes a tap.
    if (!GameScene::Current() || *LoadingScene::Loading) return TapPoint();
    const float seconds = Uniform(1, 30);
    Note(fmt::format("the bot plays for {:.1f} s", seconds));
    Bot(*mDriver).Play(seconds);
}

void Monkey::Relaunch() {
    Note("quit");
    if (mDriver) {
        // Errors from before the quit are thrown here, so that those found further down can be put
        // down to the quitting.
        Check();
        // The clock is read before the driver quits, and added up here because the next launch
        // starts a new one. The wall time is taken along for the same reason.
        mEarlierSeconds += Time::RealNow();
        mNow = WallClock::Now();
        mDriver->Quit();
        TallyJava();
        // Planted faults that no call has met yet would go with the driver; `Launch` plants them
        // again.
        if (mPlan.phone) mJavaFaultsAhead = mDriver->JavaFaultsAhead();
        const std::vector<std::string> errors = mDriver->Errors().Take();
        mDriver.reset();
        // Thrown after the driver is gone, so that `Run` does not quit it a second time.
        if (!errors.empty()) throw Error("logged on quitting: {}", Join(errors, "\n"));
    }
    PassTime();
    Launch();
}

void Monkey::PassTime() {
    using namespace std::chrono;
    const double p = Uniform(0, 1);
    // Half of the gaps last up to 10 seconds, 20% some minutes, 15% some hours and 12% one to
    // three days and a part of another. In the remaining 3% the clock goes back a day, so the
    // store can hold times that are still to come.
    const Ticks gap = p < 0.5    ? duration_cast<Ticks>(seconds{UniformInt(0, 10)})
                      : p < 0.7  ? duration_cast<Ticks>(minutes{UniformInt(1, 59)})
                      : p < 0.85 ? duration_cast<Ticks>(hours{UniformInt(1, 23)})
                      : p < 0.97 ? duration_cast<Ticks>(days{UniformInt(1, 3)}) + seconds{UniformInt(0, 86399)}
                                 : -duration_cast<Ticks>(days{1});
    mNow += gap;
}

void Monkey::GoBackToARun() {
    constexpr int kMostGlances = 240;
    constexpr float kGlanceSeconds = 0.5f;
    constexpr float kRunSeconds = 120;

    Note("-- back to a run --");
    // The random play may have left a finger down or an advert mode set, so the way back begins
    // from a known state.
    if (Input::IsFingerDown()) mDriver->Up();
    mDriver->Focus(true);
    mDriver->SetAds(Driver::Ads::None);
    // The turns that end early with `continue` count as well, so relaunches and runs of the bot
    // cannot keep this going for ever. The waits alone come to 240 × 0.5 = 120 seconds.
    for (int glance = 0; !AtHome(); ++glance) {
        MendJavaWhenDue();
        if (glance == kMostGlances)
            throw Error("no way back to the home screen from the {} with [{}]", Scenes::Current(),
                        Join(OpenPopups(), ", "));
        if (mDriver->HasQuit()) {
            Relaunch();
            continue;
        }
        mDriver->Wait(kGlanceSeconds);
        if (*LoadingScene::Loading) continue;
        const Ref<GameScene> scene = GameScene::Current();
        // A run under way has to end before the screens that lead home appear, so the bot plays it
        // out, for up to 120 seconds at a time.
        if (scene && scene->IsPlayingGame() && !Game().IsFinish && !Game().IsDie && IsRoadUncovered()) {
            Note("the bot ends the run");
            Bot(*mDriver).Play(kRunSeconds);
            continue;
        }
        // The first in the list that can be pressed is taken, so the order matters when several
        // show at once. If none does, the back key is tried outside the game scene, while inside
        // it the loop just waits for the next glance.
        if (const auto* way = std::ranges::find_if(kWaysOn, IsUncovered); way != std::end(kWaysOn)) {
            Note(fmt::format("tap {}", *way));
            mDriver->Tap(*way);
        } else if (Scenes::Current() != kGameScene) {
            Note("back");
            mDriver->Back();
        }
    }
    Note("the bot starts a run");
    Bot bot(*mDriver);
    bot.Uncover();
    const Bot::Outcome outcome = bot.Play(kRunSeconds);
    const Ref<GameScene> scene = GameScene::Current();
    // Running out of time is no fault while the run is still going; that one is reported as
    // "started". Without a run, the bot never got one under way.
    if (outcome.result == Bot::Result::timeout && !(scene && scene->IsPlayingGame()))
        throw Error("the bot could not start a run");
    mOutcome.finalRun = outcome.result == Bot::Result::won    ? "won"
                        : outcome.result == Bot::Result::lost ? "lost"
                                                              : "started";
}

bool Monkey::AtHome() {
    const Ref<GameScene> scene = GameScene::Current();
    // The order matters: an app that has quit is ruled out first, and the scene is tested before
    // it is used. A popup over the road also means not being home.
    return !mDriver->HasQuit() && scene && !*LoadingScene::Loading && !scene->IsPlayingGame() && IsRoadUncovered();
}

void Monkey::Check() {
    if (!mDriver) return;
    // Nothing here needs the events, sounds and figures; they are taken so that they do not pile
    // up over a long episode.
    mDriver->TakeEvents();
    mDriver->TakeSounds();
    mDriver->TakeStats();
    TallyJava();
    const std::vector<std::string>& errors = mDriver->Errors().Lines();
    // One logged line is enough to end the episode. As the check follows each action, the culprit
    // is near the end of the trail.
    if (!errors.empty()) throw Error("logged: {}", Join(errors, "\n"));
}

void Monkey::Note(std::string action) {
    // The time runs on over the launches, so the trail can be compared with the length of the
    // episode.
    const double now = mEarlierSeconds + (mDriver ? Time::RealNow() : 0);
    sTrail.push_back(fmt::format("{:9.2f} s  {}", now, action));
    if (mPlan.trace) fmt::print("{}\n", sTrail.back());
    if (sTrail.size() > kTrailLength) sTrail.pop_front();
}

Vec2 Monkey::RandomPixel() {
    return Within({{0, 0}, Vec2(Screen::Size())});
}

Vec2 Monkey::Within(const Rect& rect) {
    // Each axis has its own draw: a fraction of 0.25 in a rectangle that starts at 100 and is 400
    // wide gives 200.
    return rect.min + rect.size * Vec2(Uniform(0, 1), Uniform(0, 1));
}

}  // namespace monkey
