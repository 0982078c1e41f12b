/*
 * Steps the game frame by frame for a program, feeding it input and collecting what it saves,
 * plays, logs and costs. Frame is where the engine advances: waiting, tapping and the other inputs
 * all come down to it, and it does nothing once the game has quit. The constructor puts the save
 * watch, the engine and the optional phone and web answer in place, in that order, and only then
 * can Launch load the first scene. The save watch is static but points into this object, so the
 * destructor ends the engine first and then clears it.
 */
#include "playtest/driver/driver.h"

#include <csignal>

#include "app/boot/loading_scene.h"
#include "app/boot/message_agree.h"
#include "app/bridge/native_class.h"
#include "app/services/build_settings.h"
#include "components.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/net/web_transfer.h"
#include "engine/platform/input.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/store/durable_file.h"
#include "engine/store/prefs_file.h"
#include "engine/ui/screen_space.h"
#include "playtest/driver/node_query.h"

namespace playtest {
namespace {

void AnswerRemoteParamsWith(const std::string& answer) {
    constexpr std::string_view kAddress = "http://remote.invalid/";
    BuildSettings::Get().configUrl = kAddress;
    WebTransfer::sStandIn = [=](const WebRequest& request) {
        return request.url.starts_with(kAddress) ? std::optional(WebResponse{200, answer}) : std::nullopt;
    };
}

/// Whether the line is the boundary's own word that a planted fault failed a Java call: the line of `NativeClass`, or
/// the rewarded flow's end of a show that Java failed to make. Whatever else a planted fault leads to is the game's own
/// error, which let the failure through.
bool IsPlantedFaultsOwn(std::string_view line) {
    constexpr std::string_view kRewardedShowFailed =
        "the rewarded advert: com.mervox.UBridge.ShowIncentivizedAdForTag: ";
    // Both ends of the line must match. A game error that merely carries the planted text begins
    // differently, and another Java failure at the boundary ends differently, so both stay among
    // the errors.
    const bool atTheBoundary = line.starts_with(NativeClass::kFailed) || line.starts_with(kRewardedShowFailed);
    return atTheBoundary && line.ends_with(fmt::format(": {}", Phone::kPlantedError));
}

}  // namespace

Driver::Driver(Options options) : mOptions(std::move(options)), mErrors(LogLevel::Error, IsPlantedFaultsOwn) {
    RegisterAllComponents();
    if (mOptions.phone)
        RegisterComponent<PhoneApplication>("GameApplication");
    else
        RegisterComponent<ScriptedApplication>("GameApplication");
    WatchSaves();  // before the engine, whose store may write as it opens
    mEngine.emplace(EngineSettings{.dataDir = mOptions.dataDir.empty() ? mTempFolder.Path() : mOptions.dataDir,
                                   .seed = mOptions.seed,
                                   .now = mOptions.now,
                                   .screenSize = mOptions.size,
                                   .language = mOptions.language});
    // After the engine, which sets the signals that the Java machine must know of when it starts.
    if (mOptions.phone) mPhone.emplace(mOptions.seed);
    if (mOptions.remote) AnswerRemoteParamsWith(*mOptions.remote);
    SampleSound2D::OnPlayed->Add(*this, [this](std::string_view key) { mSounds.emplace_back(key); });
}

Driver::~Driver() {
    Quit();  // the store's last write comes as the engine ends, and is watched too
    // The watch holds this object's pointer, so it must not outlive the members that it reads.
    PrefsFile::sWatch = {};
}

void Driver::WatchSaves() {
    const auto killAt = [](const std::optional<int>& save, int number) {
        // An unset option equals no number and so never kills. SIGKILL cannot be caught: no
        // destructor or flush runs after it.
        if (save == number) raise(SIGKILL);
    };
    // mSaves counts finished writes, so the one under way is mSaves + 1. With killInSave at 3, two
    // writes complete and the third stops halfway.
    PrefsFile::sWatch = {
        .halfWritten = [this, killAt] { killAt(mOptions.killInSave, mSaves + 1); },
        .saved =
            [this, killAt](std::string_view text) {
                ++mSaves;
                // The copy is kept before the kill below, or the write that ends the process would
                // be missing from keepSaves.
                if (!mOptions.keepSaves.empty())
                    WriteFileDurably(mOptions.keepSaves / fmt::format("{}.json", mSaves), text);
                killAt(mOptions.killAfterSave, mSaves);
            },
    };
}

void Driver::Launch() {
    // The flag is read and set in one step, so Boot after Launch does not load the scene again.
    if (!std::exchange(mLaunched, true)) Scenes::Load(std::string(kBootScene));
}

void Driver::Boot() {
    Launch();
    // Having quit counts as arrival. On the boot scene only the agreement dialog ends the wait; in
    // any other scene the loading flag must be down.
    const auto arrived = [this] {
        if (HasQuit()) return true;
        if (Scenes::Current() == kBootScene) return bool(Scenes::Root().GetInChildren<MessageAgree>());
        return !Scenes::Current().empty() && !*LoadingScene::Loading;
    };
    if (!RunUntil(arrived)) throw Error("the home screen did not come up");
}

void Driver::Frame() {
    if (HasQuit()) return;
    const Stopwatch stopwatch;
    // The game's step depends on fps alone, 1/60 s by default, however long the machine takes over
    // the frame.
    mEngine->Frame(1.f / static_cast<float>(mOptions.fps));
    // After the engine's frame, so that adverts asked for in it are collected at once; the time
    // counts as update time.
    if (mPhone) mPhone->Frame();
    const double updateMs = stopwatch.Milliseconds();
    if (mOptions.draw) {
        mStats.AddDrawing(Display().Draw());
        Display().Wait();
    }
    mStats.AddFrame(updateMs, stopwatch.Milliseconds());
}

void Driver::Wait(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& done, float seconds) {
    // Seconds become whole frames: at 60 fps, 0.5 s is 30 frames, and 0.005 s rounds to none.
    for (int left = ToInt(std::round(seconds * static_cast<float>(mOptions.fps))); left > 0 && !HasQuit(); --left) {
        if (done()) return true;
        Frame();
    }
    // The loop tests before each frame, so the outcome of the last one is seen only here.
    return done();
}

Node& Driver::Until(std::string_view path, float seconds) {
    if (!RunUntil([&] { return IsShown(path); }, seconds))
        throw Error("\"{}\" did not show within {} s", path, seconds);
    // Not null: the same search has just found a visible node, and no frame has run since.
    return *FindNode(path);
}

void Driver::Tap(std::string_view path) {
    // The search falls back to a hidden match, so being found does not mean being visible; call
    // Until first where that matters.
    const Ref<Node> node = FindNode(path);
    if (!node) throw Error("there is no \"{}\"", path);
    const std::optional<Rect> rect = ScreenRect(*node);
    if (!rect) throw Error("\"{}\" is on no canvas", path);
    Down(rect->Center());
    Up();
}

void Driver::Down(Vec2 pixel) {
    Input::FingerDown(pixel);
    Frame();
}

void Driver::Move(Vec2 pixel) {
    Input::FingerMove(pixel);
    Frame();
}

void Driver::Up() {
    Input::FingerUp();
    Frame();
}

void Driver::Back() {
    Input::PressKey(Key::Back);
    Frame();
}

void Driver::Focus(bool focused) {
    mEngine->SetFocus(focused);
    Frame();
}

void Driver::SetAds(Ads mode, float seconds) {
    ScriptedApplication::GetScript().ads = mode;
    ScriptedApplication::GetScript().adSeconds = seconds;
    if (mPhone) mPhone->SetAds(mode, seconds);
}

void Driver::FaultJava(const std::vector<std::string>& methods) {
    RequirePhone();
    Phone::Fault(methods);
}

void Driver::FaultJavaNext(std::string_view method, int calls) {
    RequirePhone();
    Phone::FaultNext(method, calls);
}

std::map<std::string, int> Driver::JavaFaultsAhead() {
    RequirePhone();
    return Phone::FaultsAhead();
}

void Driver::HealJava() {
    RequirePhone();
    Phone::Heal();
}

void Driver::AnswerJava(std::string_view method, std::string_view text) {
    RequirePhone();
    Phone::Answer(method, text);
}

std::vector<std::string> Driver::TakeJavaCalls() {
    RequirePhone();
    return Phone::TakeCalls();
}

std::map<std::string, Phone::Tally> Driver::TakeJavaTally() {
    RequirePhone();
    return Phone::TakeTally();
}

void Driver::RequirePhone() const {
    if (!mPhone) throw Error("only the phone has Java: start with --phone");
}

std::vector<AnalyticsEvent> Driver::TakeEvents() {
    if (mPhone) return Phone::TakeEvents();
    return std::exchange(ScriptedApplication::GetScript().events, {});
}

void Driver::Shot(const std::filesystem::path& file) {
    // This drawing counts towards the peaks in the stats even when the frames themselves are not
    // drawn.
    mStats.AddDrawing(Display().Draw());
    Display().Read().SavePng(file);
}

Offscreen& Driver::Display() {
    if (!mDisplay) mDisplay = std::make_unique<Offscreen>();
    return *mDisplay;
}

}  // namespace playtest
