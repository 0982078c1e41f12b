/*
 * Carries a run from the first touch to its results. PlayingGame starts it, or resumes it after a
 * revival, using mIsPlayingGame and mIsStandForReborn to tell the cases apart. A win stops the
 * skill button, ends the trials and leads after a delay to the results, then to the next level or
 * the car scene. A death leads to a popup that offers a revival in the same scene or a restart,
 * which leaves it.
 */
#include "app/boot/game_application.h"
#include "app/boot/loading_scene.h"
#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/level_info_helper.h"
#include "battle/scene/game_scene.h"
#include "battle/widgets/game_scene_airdrop_giftbox.h"
#include "core/sound/sample_sound_2d.h"
#include "engine/platform/input.h"
#include "engine/ui/tweens.h"
#include "popups/offers/trial_layer.h"
#include "popups/results/die_layer.h"
#include "popups/results/finish_layer.h"
#include "progression/challenge/game_scene_challenge_continue_panel.h"
#include "progression/challenge/game_scene_challenge_result_panel.h"
#include "progression/urgent/urgent_task_panel.h"
#include "vehicles/car/car_body.h"
#include "vehicles/car/car_host.h"
#include "vehicles/weapons/weapon_helper.h"
#include "world/map/game_world_map.h"

namespace battle {
namespace {

constexpr std::string_view kBattleMusic = "1001_b";
constexpr std::string_view kVictorySounds[] = {"1004", "1005"};
constexpr float kProgressBarLength = 336;
constexpr int kLeastBonusDiamonds = 10;

// Seconds.
constexpr float kLayerFade = 0.3f;
constexpr float kHudFadeOut = 0.5f;
constexpr float kButtonSlide = 0.25f;
constexpr float kResultsDelay = 1.25f;
constexpr float kReviveProtection = 1.5f;
constexpr float kReviveSprint = 2;

// Covers trial weapons and trial cars alike. RebornGame does not call this, so a revived player is
// not stripped of a trial here.
void EndTrials() {
    CarStuffsHelper::ClearTrial();
    CarIndexHelper::ClearTrial();
}

/// Forgets the run.
void LeaveFor(std::string_view scene) {
    GameManager::getInstance().ResetGameData(true);
    LoadingScene::GotoScene(scene);
}

}  // namespace

void GameScene::OnUpdate() {
    // The back key is ignored while a scene is loading.
    if (!*LoadingScene::Loading && Input::WasPressed(Key::Back)) GameApplication::Instance().QuitApp();
    // The first target opens a lesson in slow motion, which would end a pause.
    if (const auto weapon = TopWeapon(); weapon && ShowSkillTarget && Time::Scale() > 0) weapon->SetHintTargets(true);
    RefreshGameProgress();
}

void GameScene::RefreshGameProgress() {
    // Progress is clamped to 0..1, so 0.25 gives a width of 84 and anything above 1 stays at 336.
    if (mIsPlayingGame) ccGameProgress->SetWidth(kProgressBarLength * Clamp01(Map().gameProgress));
}

// ---- Starting ----

void GameScene::PlayingGame() {
    // The first call sets mIsPlayingGame and starts the run. Later calls do nothing unless
    // RebornGame has set mIsStandForReborn, which a single call uses up.
    if (!std::exchange(mIsPlayingGame, true))
        StartRun();
    else if (std::exchange(mIsStandForReborn, false))
        ResumeRun();
}

void GameScene::StartRun() {
    SampleSound2D::PlayBackground(kBattleMusic, 1, 1);
    if (mAirdropGiftbox) mAirdropGiftbox->GetNode().Destroy();
    InitHP();
    SetCameraFarView();
    SwapHomeForHud();

    // Lifts the hold that BuildLevel put on all cars.
    HoldFire(false);
    Map().Play();
    ShowTutorialBoard("LR");
    // Unlimited charges skip the first wait. Otherwise the ring has to fill before the skill can
    // be used.
    if (SkillUnlimited)
        ChargeFullSkillBtn(false);
    else
        StartProgressSkillBtn();
    LevelStartEvent();
    ShowBonusTip();
    mHost->StopIdleAction();
    // Exists only on levels with an urgent task, which is why its other users test it first.
    if (Level().UrgentTask != nullptr) mUrgentTaskPanel = UrgentTaskPanel::Create(*Level().UrgentTask);
}

void GameScene::SwapHomeForHud() {
    // A quick second touch is meant for the car, not for a button that is on its way out.
    ccHomeLayer->takesHits = false;
    ccHomeSettingBtn->Get<CanvasGroup>()->takesHits = false;

    // ShowUIs may have started a half-second fade-in just before the touch. Left running, it would
    // work against the fade-out.
    tween::Kill(*ccHomeLayer);
    // The node is switched off only when the fade is over, or the layer would vanish at once.
    tween::Fade(*ccHomeLayer, 0, kLayerFade).OnComplete(*this, [this] { ccHomeLayer.GetNode().SetActive(false); });
    tween::Fade(*ccTopLayer, 0, kLayerFade);
    tween::Fade(*ccdrag2Play, 0, kLayerFade);
    ccGameLayer.GetNode().SetActive(true);
    // Starts halfway through the home layer's fade, at 0.15 s, and so ends at 0.45 s.
    tween::Fade(*ccGameLayer, 1, kLayerFade).Delay(kLayerFade / 2);

    // Runs on real time, so slow motion does not stretch the slide. The home button leaves first,
    // and the pause button follows 0.25 s later and arrives at 0.5 s.
    const auto slide = [](Node& button, float x) {
        return tween::AnchoredMoveX(RectTransform::Of(button), x, kButtonSlide).Linear().RealTime();
    };
    slide(ccHomeSettingBtn.GetNode(), kParkedButtonX);
    slide(ccGameSettingBtn.GetNode(), 0).Delay(kButtonSlide);
}

void GameScene::ResumeRun() {
    Map().StartByReborn();
    tween::Fade(*ccdrag2Play, 0, kLayerFade);
    mHost->StartAccelerate(kReviveSprint, 1);
    mHost->StopIdleAction();
}

void GameScene::ExcuteUrgentTask(UrgentTaskType type) {
    if (mUrgentTaskPanel) mUrgentTaskPanel->Excute(type);
}

// ---- Winning ----

void GameScene::OnGameCompleted() {
    Game().GameFinish(kResultsDelay);
    SetCameraNearView();
    Map().Stop();
}

// EndTrials clears what the helpers hold, but mTrialWeaponTemplate and IsUseTrialWeapon stay,
// because OnResultsLeft needs them for its reminder.
void GameScene::GameFinish(float delay) {
    StopProgressSkillBtn();
    LevelEndEvent();
    DoGameFinishUIAction();
    EndTrials();
    TakeUrgentTaskRewards();
    After(delay, [this] { PopFinishLayer(); });

    // No more road is laid from here on. Any earlier, this floor would close the level's holes.
    ccCommonCollider->SetPosition({0, 0, mHost->Position().z});
    ccCommonCollider->SetActive(true);
}

void GameScene::DoGameFinishUIAction() {
    tween::Fade(*ccGameSettingBtn->Get<CanvasGroup>(), 0, kHudFadeOut);
    // Disabled at once, since the button can still be seen while it fades.
    ccGameSettingBtn->setEnable(false);
    tween::Fade(*ccGameLayer, 0, kHudFadeOut).OnComplete(*this, [this] {
        for (const std::string_view sound : kVictorySounds) SampleSound2D::PlayEffect(sound);
        GameManager::PlayITOEffect("victory", *ccMainCamera, 0);
    });
}

void GameScene::TakeUrgentTaskRewards() {
    if (mUrgentTaskPanel) mUrgentTaskPanel->TakeRewards();
}

void GameScene::PopFinishLayer() {
    if (IsChallenge()) {
        GameSceneChallengeResultPanel::Create(*ccPopLayer, Game().CanShowNativeAd(eAdsTag::native_end));
    } else {
        int diamonds = Game().GainDiamondCount;
        // A bonus level on which nothing was collected still pays 10. A gain of 4 stays 4, and an
        // ordinary level with no gain stays at 0.
        if (diamonds <= 0 && LevelInfoHelper::IsBonus(Level())) diamonds = kLeastBonusDiamonds;
        FinishLayer::Create(*ccPopLayer, Game().CanShowNativeAd(eAdsTag::native_end), mLevelInfoPre, Level(), diamonds,
                            Call(&GameScene::NextLevel), Call(&GameScene::OnResultsLeft))
            .doPanelClickedAction(PopupPanel::eNormalFade);
    }
    // SwapHomeForHud faded this layer out, and the trial reminder that may follow is placed on it.
    tween::Fade(*ccTopLayer, 1, kLayerFade);
}

void GameScene::OnResultsLeft() {
    const Callback<> goOn{*this, [this] { Game().ShowInterstitial(eAdsTag::inter_end, Call(&GameScene::NextLevel)); }};
    // The exchange lets the reminder appear once. A second call, or a run without a trial weapon,
    // goes straight on to the ad and the next level.
    if (mTrialWeaponTemplate == nullptr || !std::exchange(IsUseTrialWeapon, false)) return goOn();

    // The win still counts when the player goes to the car scene, so the level advances before the
    // run is forgotten. This way shows no ad.
    const Callback<> goShopping{*this, [] {
                                    Game().NextLevel();
                                    LeaveFor(kCarScene);
                                }};
    TrialLayer::Create(ccTopLayer.GetNode(), *mTrialWeaponTemplate, TrialLayer::kReminder, {}, goShopping, goOn)
        .doPanelClickedAction(PopupPanel::eFadeAndScale);
}

void GameScene::NextLevel() {
    Game().NextLevel();
    LeaveFor(kGameScene);
}

// ---- Losing ----

void GameScene::GameDie(float delay, std::string_view dieType) {
    StopProgressSkillBtn();
    After(delay, [this] { PopDieLayer(); });
    LevelFailEvent(dieType);
    Map().StopByHostDie();
}

// Both popups revive in the same way and differ in what giving up does: a normal level restarts,
// while a challenge returns to the normal mode.
void GameScene::PopDieLayer() {
    const Callback<> revive = Call(&GameScene::RebornGame);
    if (IsChallenge()) {
        GameSceneChallengeContinuePanel::Create(*ccUIRoot, Game().CanShowNativeAd(eAdsTag::native_continue), revive,
                                                Call(&GameScene::RestartGameByChallengeDie));
    } else {
        DieLayer::Create(*ccUIRoot, Game().CanShowNativeAd(eAdsTag::native_continue), revive,
                         Call(&GameScene::RestartGameByDie))
            .doPanelClickedAction(PopupPanel::eNormalFade);
    }
}

void GameScene::RebornGame() {
    // Everything that needs the old car comes before AddCar, which points mHost at the new one:
    // the place of death, the body parts and the map's entry.
    const Vec3 position = Map().FindRevivePoint(mHost->DiePosition);
    mHost->mCarBody->RemoveCarBodys();
    mHost->GetNode().Destroy();
    Map().RemoveCar(*mHost);
    AddCar(position);
    InitHP();

    // The wreck may have left the camera in a sprint, or turned for a win that came too late.
    GameManager::StopEffects(mAccEffect);
    SetCameraFarView();

    Game().ResetGameData(false);
    // The car now waits for a touch, and PlayingGame then calls ResumeRun, which fades the prompt
    // shown below.
    mIsStandForReborn = true;
    ccdrag2Play->alpha = 1;
    ccdrag2Play.GetNode().SetLocalPosition(kZero);  // its place on the home screen is where the car now stands
    // A death in mid-skill kills the sequence that would have cleared this flag. If it stayed set,
    // IsSkillReady would refuse every press from then on.
    SkillIsEffect = false;

    mHost->IsProtect = true;
    // The 1.5 s count from the revival itself, not from the touch that sets the car moving.
    After(kReviveProtection, [this] { ResetHostProtectState(); });

    // The player returns with a charge in any case: one is added if none can be used, and a
    // remaining stock is left as it was.
    if (!SkillCanUse()) AddSkillStorageCount();
    ChargeFullSkillBtn(false);
}

void GameScene::ResetHostProtectState() {
    // The callback comes late, so the car may be gone by then.
    if (mHost) mHost->IsProtect = false;
}

void GameScene::RestartGameByPause() {
    LeaveFor(kGameScene);
}

void GameScene::RestartGameByDie() {
    EndTrials();
    // The scene is left from the ad's callback, not alongside it.
    Game().ShowInterstitial(eAdsTag::inter_die, {*this, [] { LeaveFor(kGameScene); }});
}

void GameScene::RestartGameByChallengeDie() {
    const auto leave = [] {
        Game().ResetGameData(true);
        Enter(SceneMode::normal);
    };
    Game().ShowInterstitial(eAdsTag::inter_challenge_end, {*this, leave});
}

}  // namespace battle
