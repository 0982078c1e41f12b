/*
 * Carries the launch from the first frame to the first real scene. OnCreate sets up the bridge and
 * the managers, then goes on to Initialization, directly or from the agreement dialog's callback.
 * Initialization logs in, subscribes the game manager to the bridge's events and shows the splash,
 * whose callback starts the switch to StartupScene. The rest answers what the UI and the platform
 * ask of the application.
 */
#include "app/boot/game_application.h"

#include "app/boot/loading_scene.h"
#include "app/boot/message_agree.h"
#include "app/boot/splash_node.h"
#include "app/services/ab_test_manager.h"
#include "app/state/game_manager.h"
#include "app/state/item_manager.h"
#include "core/config/config_manager.h"
#include "core/sound/sound_2d_key2audio_proxy.h"
#include "core/text/string_template.h"
#include "engine/engine.h"
#include "engine/platform/browser.h"
#include "engine/scene/scenes.h"

namespace app {
namespace {

constexpr int kFrameRate = 60;

// The reference points into the message table's own template, so nothing is copied. A key without
// text raises an error instead of giving an empty reminder.
const std::string& Message(std::string_view key) {
    const StringTemplate* text = MessageTemplate::Require(key).text;
    if (text == nullptr) throw Error("the message \"{}\" has no text", key);
    return text->text;
}

Ref<SplashNode> FindSplash() {
    const Ref<Node> node = Scenes::FindActive("SplashNode");
    return node ? node->Get<SplashNode>() : nullptr;
}

}  // namespace

// Reads the engine's setting and ignores the argument. "ChineseSimplified" gives "chinese", while
// any other language is only put in lower case, so "ChineseTraditional" gives
// "chinesetraditional".
std::string LanguageWord(const std::string& /*theirs*/) {
    const std::string language = ToLower(Engine::Get().Settings().language);
    return language == "chinesesimplified" ? "chinese" : language;
}

GameApplication& GameApplication::Instance() {
    return *_instance ? **_instance : Node::Create("").Add<GameApplication>();
}

void GameApplication::OnCreate() {
    // Set before anything else, because a call to Instance() from one of the steps below would
    // otherwise find none and make a second application.
    _instance = this;
    VexaApplicationImp::OnCreate();
    UiHost::Install(this);
    ConfigManager::onLanguageConvert = LanguageWord;
    Engine::Get().SetTargetFrameRate(kFrameRate);
    Sound2DKey2AudioProxy::Install();
    ItemManager::Instance().Initialize();
    ABTestManager::SetWithWeights({5, 1, 1, 1, 1});

    const Ref<SplashNode> splash = FindSplash();
    // The dialog needs the splash's canvas as its parent, so a launch without a splash goes
    // straight on.
    if (splash && appTag() == kAgreementTag)
        MessageAgree::Create(StringTemplate::Text("@9016"), *splash->ccCanvas, {*this, [this] { Initialization(); }});
    else
        Initialization();
}

void GameApplication::Initialization() {
    Login();
    RegisterLocalNotification();
    onADWasClicked.Add(*this, [] { GameManager::getInstance().OnADWasClicked(); });
    onGetRemoteParamsCompleted.Add(*this, [] { GameManager::getInstance().RefreshRemoteParams(); });
    GameManager::getInstance().Track("quilbo_game_init");
    // The scene's name is read again when the splash ends, so a change made in the meantime still
    // counts.
    if (const Ref<SplashNode> splash = FindSplash(); splash && !StartupScene->empty())
        splash->Show({*this, [] { LoadingScene::GotoScene(*StartupScene); }});
}

void GameApplication::OnFocus(bool focused) {
    // Runs on gaining and on losing focus, so the set added on leaving replaces the one before
    // instead of piling up on it.
    ClearAllLocalNotifications();
    if (!focused)
        AddCommonLocalNotifications(Message("notify:nextday"), Message("notify:thirdday"), Message("notify:fourthday"));
}

void GameApplication::AdButtonShown(eAdsTag tag) {
    GameManager::getInstance().TrackAd(GameManager::eTrackAdBehavior::quilbo_game_button_show, tag);
}

void GameApplication::OpenLink(const std::string& url) {
    OpenInBrowser(url);
}

}  // namespace app
