/*
 * Builds the scene and puts it into its home state. OnCreate fixes the order: controls and layers
 * first, then the choice of level, then the map and the car, and after them the widgets and offers
 * that need a level or a car. GameManager carries state in from the previous scene, such as a
 * trial weapon. AddCar also serves revivals, so it must work both before and after the upgrade bar
 * exists.
 */
#include "app/boot/game_application.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/challenge_manager.h"
#include "app/state/tutorial_helper.h"
#include "battle/scene/follow_camera.h"
#include "battle/scene/game_scene.h"
#include "battle/widgets/game_scene_airdrop_giftbox.h"
#include "battle/widgets/kill_layer.h"
#include "battle/widgets/level_mark_layer.h"
#include "core/sound/sample_sound_2d.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "core/ui/ui_event.h"
#include "core/util/pemba_helper.h"
#include "engine/render/render_settings.h"
#include "popups/offers/upgrade_layer.h"
#include "vehicles/car/car_host.h"
#include "world/map/game_world_map.h"

namespace battle {
namespace {

constexpr std::string_view kHomeMusic = "1001";
constexpr float kCornerButtonY = -137;

void LogLevel(const LevelInfoTemplate* level) {
    if (level == nullptr) return Log::Info("First Level ...");
    Log::Info("<color=#FF3535>Key:</color>{}, <color=#009F00>Json:</color>{}", level->key, level->JsonName);
}

/// A bonus car or a passenger car ends these, wherever that is.
bool EndsAtFinishLine(const LevelInfoTemplate& level) {
    return level.LevelType != "2" && level.LevelType != "3";
}

// The alpha is set along with the active state, so a layer hidden here starts from 0 when it is
// later activated and faded in.
void ShowLayer(CanvasGroup& layer, bool shown) {
    layer.GetNode().SetActive(shown);
    layer.alpha = shown ? 1 : 0;
}

}  // namespace

CarHost& GameScene::Host() const {
    return *mHost;
}

GameWorldMap& GameScene::Map() const {
    return *ccMapRoot->Get<GameWorldMap>();
}

void GameScene::OnCreate() {
    GameManager& game = Game();
    // Time may still be slowed or stopped from the scene before.
    game.ResumeTimeScale();
    game.SetGameScene(*this);
    game.SetCarScene(nullptr);
    // The last run may have ended during the fade, and would leave this screen deaf to every touch.
    game.ResetGameData(false);

    SampleSound2D::StopAllEffect();
    SampleSound2D::PlayBackground(kHomeMusic, 1, 1);

    InitControls();
    RefreshCheatingSelectLevel();
    // Must come before CheckTrialWeapon, which compares its offer with the weapon taken here.
    TakeTrialWeapon();
    RefreshCarSceneBtn();
    InitLayers();
    // Everything below that calls Level() depends on this, BuildLevel first of all.
    ChooseLevel();
    BuildLevel();

    game.ShowBanner();
    ShowMoreGame();
    // Created before OpenStartPopup, so that a popup which hides the home screen hides the box
    // too.
    mAirdropGiftbox = GameSceneAirdropGiftbox::Create(*ccUIRoot);
    mAirdropGiftbox->onClick.Add(Call(&GameScene::OnClickAirdropGiftBox));
    OpenStartPopup();

    AddLevelMarkLayer();
    AddKillLayer();
    // Comes after BuildLevel, which supplies the car, and before InitChallengeMode, which hides
    // this bar without testing for it.
    AddUpgradeLayer();
    // After the bar's own, which gives the car the level.
    CarStuffsHelper::LevelStored->Add(*this, [this](const StoreTemplate&) { OnLevelStored(); });
    RefreshCurrencyCount();
    RefreshSignDot();
    RefreshNewDot();

    // The two modes make different offers: unlimited charges in a challenge, a trial weapon in a
    // normal level.
    if (IsChallenge()) {
        InitChallengeMode();
        CheckUnlimitTopWeapon();
    } else {
        // The progress bar is of use only where a finish line ends the level, so types "2" and "3"
        // hide it.
        ccGameLayer.GetNode().Find("LevelProgressBg")->SetActive(EndsAtFinishLine(Level()));
        CheckTrialWeapon();
    }
    ccFlagNode->SetActive(game.FlagShow());
    // Stays last, because the guide gives way to any popup opened by the steps above.
    CheckGuide(GuideLayer::Type::challenge);
}

void GameScene::InitControls() {
    car_horizontal_move = GlobalTemplate::Value("Car_horizontal_move");
    UIEvent& screen = *GetNode().Find<UIEvent>("FullScreenEvent");
    screen.onPointerDown.Add(*this, [this](const PointerEvent& event) { OnScreenTouchBegin(event); });
    screen.onDrag.Add(*this, [this](const PointerEvent& event) { OnScreenDrag(event); });
    screen.onPointerUp.Add(*this, [this](const PointerEvent&) { OnScreenTouchEnd(); });

    CustomButton& channelEntry = *GetNode().Find<CustomButton>("OppoEnter");
    channelEntry.GetNode().SetActive(GameApplication::Instance().channel() == Channel::android_oppo);
    channelEntry.onClick.Add(Call(&GameScene::OnOppoEnterClicked));
    GetNode().Find<CustomButton>("SigninBtn")->onClick.Add(Call(&GameScene::OnSigninBtnClicked));
    ccCarSceneBtn->onClick.Add(Call(&GameScene::OnCarSceneBtnClicked));
    ccChallengeBtn->onClick.Add(Call(&GameScene::OnChallengeBtnClicked));
    ccHomeSettingBtn->onClick.Add(Call(&GameScene::OnHomeSettingBtnClicked));
    ccGameSettingBtn->onClick.Add(Call(&GameScene::OnGameSettingBtnClicked));

    // Both buttons share one height, so SwapHomeForHud only has to move them sideways. The pause
    // button starts at the parked position that the home button later moves to.
    RectTransform::Of(ccHomeSettingBtn.GetNode()).SetAnchoredPosition({0, kCornerButtonY});
    RectTransform::Of(ccGameSettingBtn.GetNode()).SetAnchoredPosition({kParkedButtonX, kCornerButtonY});
}

void GameScene::InitLayers() {
    const int level = Game().CurrentLevel;
    GetNode().Find<Text>("LevelNameLabel")->SetText(StringTemplate::Text("@3001", level));
    GetNode().Find<Text>("LevelNumLabel")->SetText(std::to_string(level));

    ShowLayer(ccHomeLayer, true);
    ShowLayer(ccTopLayer, true);
    ShowLayer(ccGameLayer, false);
    ccGameProgress->SetWidth(0);
    cchurtEffect->SetAlpha(0);

    // All three lessons must be done before the tutorial node is switched off. Otherwise it stays
    // active but is scaled to 0, and so cannot be seen yet.
    const bool schooled = TutorialHelper::GetLRState() && TutorialHelper::GetTState() && TutorialHelper::GetTrapState();
    ccTutorial1->SetActive(!schooled);
    ccTutorial1->SetLocalScale(0);
}

// Takes over a trial weapon left in GameManager by another scene. Template and flag are both
// cleared there, so the next scene does not pick up the same trial again.
void GameScene::TakeTrialWeapon() {
    GameManager& game = Game();
    if (!game.TrialUse || game.TrialTemplate == nullptr) return;
    IsUseTrialWeapon = true;
    mTrialWeaponTemplate = std::exchange(game.TrialTemplate, nullptr);
    game.TrialUse = false;
}

void GameScene::ChooseLevel() {
    // The previous level first: the level strip shows the theme of the row that was looked up last.
    mLevelInfoPre = Game().GetLevelInfoTemplatePre();
    // A level picked by key comes first and is valid once, as the exchange empties the stored
    // name. An unknown key is logged, and the normal choice below applies.
    if (const std::string key = std::exchange(*CSLName, {}); !key.empty()) {
        mLevelInfoCur = LevelInfoTemplate::Tem(key);
        if (mLevelInfoCur == nullptr) Log::Warning("There is no level \"{}\"", key);
    }
    if (mLevelInfoCur == nullptr)
        mLevelInfoCur = IsChallenge() ? &ChallengeManager::instance().currentLevel() : Game().GetLevelInfoTemplateCur();
    // Nothing can be built without a row, so this stops here rather than in a later step.
    if (mLevelInfoCur == nullptr) throw Error("Level {} has no row", Game().CurrentLevel);
    LogLevel(mLevelInfoPre);
    LogLevel(mLevelInfoCur);
}

void GameScene::BuildLevel() {
    const LevelInfoTemplate& level = Level();
    GameWorldMap& map = Map();
    Game().RootParent3D = *ccMapRoot;
    map.Serialize(level, true);
    map.onGameCompleted.Add(Call(&GameScene::OnGameCompleted));

    RenderSettings::Get().SetSkybox("Entities/Map/Skybox/" + level.SkyBox);
    RenderSettings::Get().fogColor = PembaHelper::GetColorByString(level.FogColor);

    map.InitPlayers(level.AIs, level.AIsDirection, level.SpecificType);
    AddCar(kZero);
    map.InitAIAttribute();
    // Must follow AddCar and InitPlayers, because it reaches only the cars that the map holds at
    // this moment.
    HoldFire(true);
}

// The first wave waits within reach of the player's weapons, and the player within reach of theirs.
void GameScene::HoldFire(bool hold) {
    for (Car& car : Map().cars()) car.HoldFire(hold);
}

void GameScene::AddCar(Vec3 position) {
    // The index is padded to four digits to form the template key, so 7 becomes "0007".
    mHost = CarHost::Create(HostTemplate::Require(fmt::format("{:04}", CarIndexHelper::GetUsed(true))), Map());
    mHost->Place(position);
    // The camera has to be pointed at each new car, or after a revival it would still refer to the
    // destroyed one.
    ccFollowCamera->Target = mHost->GetNode();
    mHost->HostBeAttacked.Add(Call(&GameScene::HostBeAttacked));
    mHost->ToStatic(0);
    mHost->DoIdleAction();
    // On the first call there is no bar yet, and AddUpgradeLayer passes it the car itself. After a
    // revival the bar learns of the new car here.
    if (mUpgradeLayer) mUpgradeLayer->SetHost(*mHost);
    // Reads the top weapon through mHost, so the new car must already be in place.
    RefreshSkillBtn();
}

void GameScene::AddLevelMarkLayer() {
    LevelMarkLayer::Create(*GetNode().Find("LevelMark"), sceneMode);
}

void GameScene::AddKillLayer() {
    // The number of opponents comes from the map, which must have been built.
    m_KillLayer = KillLayer::Create(*ccGameLayer.GetNode().Find("KillLayer"), Map().AICount);
}

void GameScene::InitChallengeMode() {
    // Each of these names must exist under ccUIRoot, since the result of the search is used
    // directly.
    for (const char* name : {"KillLayer", "LevelNameLabel", "TopTop", "HomeMid"})
        ccUIRoot->Find(name)->SetActive(false);
    mUpgradeLayer->GetNode().SetActive(false);
    UIAtlas::ShowNative(*ccUIRoot->Find<Image>("HomeSettingIcon"), UIAtlas::Game, "store_back");
    // The index counts from 0 and the label from 1, so index 4 is shown as 5.
    const int stage = ChallengeManager::instance().levelIndex() + 1;
    ccGameLayer.GetNode().Find<Text>("LevelNumLabel")->SetText(std::to_string(stage));
}

}  // namespace battle
