#pragma once

#include <string>
#include <string_view>

#include "app/boot/loading_scene.h"
#include "app/state/game_manager.h"
#include "battle/widgets/guide_layer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace popups {
class UpgradeLayer;
}
namespace progression {
class UrgentTaskPanel;
}
namespace vehicles {
class CarHost;
class WeaponHelper;
}  // namespace vehicles
namespace world {
class GameWorldMap;
}

namespace battle {

class FollowCamera;
class GameSceneAirdropGiftbox;
class KillLayer;

/// The home screen and the battle in one: each load builds one level, the first touch starts its run, and every way on
/// from there loads a scene. Each section below has a source file of its name. See docs/battle.md.
class GameScene final : public BattleScene {
public:
    /// The key of a level row that the next load plays, whatever the mode.
    static inline Global<std::string> CSLName;

    /// The scene that is loaded, or none. Asking before the boot does not load the game's state.
    static Ref<GameScene> Current() {
        return Scenes::Current() == kGameScene ? Game().GetGameScene().As<GameScene>() : nullptr;
    }

    /// From the first touch until the next load.
    bool IsPlayingGame() const { return mIsPlayingGame; }
    /// A revive replaces it.
    CarHost& Host() const;
    GameWorldMap& Map() const;
    const LevelInfoTemplate& Level() const { return *mLevelInfoCur; }
    /// A tap would fire the skill, or complain that it has no target.
    bool IsSkillReady() const;

    void GameDie(float delay, std::string_view dieType) override;
    void GameFinish(float delay) override;
    void AddHealth() override;
    void ClearSkillCD() override;
    void ExcuteUrgentTask(UrgentTaskType type) override;

    void SetFollowTarget(Ref<Node> target) override;
    void SetCameraSprintView() override;
    void SetCameraRunningView() override;

    void RefreshCurrencyCount() override;
    void RefreshCash(int cash) override;
    void RefreshDiamond(int diamonds) override;
    void RefreshFlag(int flags) override;
    void ShowDeduct(bool isHost, Vec3 pos, std::string_view text, float delay, bool isAdd) override;
    void RefreshKillLayer(std::string_view vehicleType) override;
    void ShowCombKill(int comb) override;
    Ref<SkillMarker> CreateSkillHint(Node& car) override;
    void ShowRatePanel(Callback<bool> chosen) override;

    void ShowTutorialBoard(std::string_view lesson) override;
    void FinishTutorialLR() override;
    void FinishTutorialT() override;
    void FinishTutorialTrap() override;

private:
    /// The settings button and the pause button take turns in one place, and wait beside the screen.
    static constexpr float kParkedButtonX = -130;

    static GameManager& Game() { return GameManager::getInstance(); }
    static bool HasRunEnded() { return Game().IsFinish || Game().IsDie; }
    /// One of this scene's methods, to hand to a popup or an event.
    Callback<> Call(void (GameScene::*method)()) {
        return {*this, [this, method] { (this->*method)(); }};
    }

    // ---- Setup ----

    void OnCreate() override;
    void InitControls();
    void InitLayers();
    void TakeTrialWeapon();
    void ChooseLevel();
    void BuildLevel();
    void AddCar(Vec3 position);
    void HoldFire(bool hold);
    void AddLevelMarkLayer();
    void AddKillLayer();
    void InitChallengeMode();

    const LevelInfoTemplate* mLevelInfoPre = nullptr;  // null on level 1
    const LevelInfoTemplate* mLevelInfoCur = nullptr;
    Ref<CarHost> mHost;
    Ref<KillLayer> m_KillLayer;

    Child<> ccUIRoot{this, "UIRoot"};
    Child<> ccPopLayer{this, "PopLayer"};
    Child<CanvasGroup> ccHomeLayer{this, "HomeLayer"};
    Child<CanvasGroup> ccGameLayer{this, "GameLayer"};
    Child<CanvasGroup> ccStaticLayer{this, "StaticLayer"};
    Child<CanvasGroup> ccTopLayer{this, "TopLayer"};

    // ---- Run ----

    void OnUpdate() override;
    void RefreshGameProgress();
    void PlayingGame();
    void StartRun();
    void SwapHomeForHud();
    void ResumeRun();
    void OnGameCompleted();
    void DoGameFinishUIAction();
    void TakeUrgentTaskRewards();
    void PopFinishLayer();
    void OnResultsLeft();
    void PopDieLayer();
    void RebornGame();
    void ResetHostProtectState();
    void NextLevel();
    void RestartGameByPause();
    void RestartGameByDie();
    void RestartGameByChallengeDie();

    bool mIsPlayingGame = false;
    bool mIsStandForReborn = false;  // revived, and waiting for a touch
    Ref<UrgentTaskPanel> mUrgentTaskPanel;

    Child<RectTransform> ccGameProgress{this, "GameProgress"};
    Child<CanvasGroup> ccdrag2Play{this, "drag2Play"};
    Child<CustomButton> ccHomeSettingBtn{this, "HomeSettingBtn"};
    Child<CustomButton> ccGameSettingBtn{this, "GameSettingBtn"};
    Child<> ccCommonCollider{this, "CommonCollider"};

    // ---- Analytics ----

    void LevelStartEvent() const;
    void LevelEndEvent() const;
    void LevelFailEvent(std::string_view dieType) const;
    /// The start's parameters, with `outcome` laid over them.
    void TrackLevel(const EventParams& outcome) const;

    // ---- Steering ----

    void OnScreenTouchBegin(const PointerEvent& event);
    void OnScreenDrag(const PointerEvent& event);
    void OnScreenTouchEnd();

    float car_horizontal_move = 5;  // units for a drag across the whole screen
    Vec2 mBeginTouchScreenPoint, mLastTouchScreenPoint;

    // ---- Camera ----

    void SetCameraDrive();
    void SetCameraIdle();
    void SetCameraFarView();
    void SetCameraNearView();

    bool CameraSpeedFix = false;  // the finger does not move the camera
    Ref<Node> mAccEffect;

    Child<FollowCamera> ccFollowCamera{this, "FollowCamera"};

    // ---- Feedback ----

    void InitHP();
    void HostBeAttacked();
    void DoHPHeartAction();
    void ShowHP(int hp);
    void ShowBonusTip();
    void WeaponLevelUpEffectCallback();
    /// Whichever screen asked for the level; the upgrade bar has given it to the car.
    void OnLevelStored();

    int mShownHP = 0;

    Child<Text> ccHPLabel{this, "HPBase/HPLabel"};
    Child<Image> ccHPProgress{this, "HPBase/HPProgress"};
    Child<Image> cchurtEffect{this, "hurtEffect"};
    Child<Image> cccombKill{this, "combKill"};
    Child<Image> cccombKillCount{this, "combKillCount"};
    Child<> ccTutorial1{this, "Tutorial1"};
    Child<Text> ccTutorial1Label{this, "Tutorial1Label"};
    Child<Text> ccCashLabel{this, "TopTop/CashLabel"};
    Child<Text> ccDiamondLabel{this, "TopTop/DiamondLabel"};
    Child<Text> ccFlagLabel{this, "TopTop/FlagLabel"};

    // ---- Skill ----

    /// None without a car or a top weapon.
    Ref<WeaponHelper> TopWeapon() const;
    static bool SkillCanUse() { return Game().SkillStorageCountCur > 0; }
    void RefreshSkillBtn();
    void RefreshSkillLabel();
    void AddSkillStorageCount();
    void ReduceSkillStorageCount();
    void StartProgressSkillBtn();
    void SkillActiveAction();
    void WakeWeapon();
    void ChargeFullSkillBtn(bool chargeByItem);
    void StopProgressSkillBtn();
    void StopSkillRing();
    void SetSkillFaces(bool charged);
    void FadeSkillFaces(bool charged, float delay);
    void OnSkillBtnTouchBegin();
    void OnSkillBtnDrag();
    void OnSkillBtnTouchEnd();
    void OnSkillBtnClicked();
    void OnSkillEnded();

    bool SkillUnlimited = false;
    bool SkillIsEffect = false;    // from the firing until the ring has drained
    bool ShowSkillTarget = false;  // the top weapon marks its targets
    bool IsClickSkillBtn = false;  // this touch may fire the skill,
    bool IsDragSkillBtn = false;   // unless it has travelled too far
    bool mWeaponWakes = false;     // a charge has been earned, and the weapon is yet to be told
    Ref<Node> mSkillEffectIdle, mSkillEffectReady;

    Child<> ccSkillBtn{this, "SkillBtn"};
    Child<Image> ccSkillIcon{this, "SkillBtn/Image"};
    Child<Image> ccBtnImage1{this, "BtnImage1"};
    Child<Image> ccBtnImage2{this, "BtnImage2"};
    Child<Image> ccSkillBtnProgress{this, "SkillBtnProgress"};
    Child<Text> ccSkillLabel{this, "SkillLabel"};

    // ---- Home ----

    void HideUIs();
    void ShowUIs();
    void RefreshCarSceneBtn();
    void RefreshSignDot();
    void RefreshNewDot();
    void AddUpgradeLayer();
    void OnClickMaxWeaponItem(std::string_view type);
    void OnCarSceneBtnClicked();
    void OnSigninBtnClicked();
    void OnChallengeBtnClicked();
    void OnHomeSettingBtnClicked();
    void OnGameSettingBtnClicked();
    void OnOppoEnterClicked();
    void ShowMoreGame();
    void PauseGame();
    void ResumeGame();

    float TimeScaleWhenPause = 1;
    Ref<UpgradeLayer> mUpgradeLayer;
    Ref<GameSceneAirdropGiftbox> mAirdropGiftbox;

    Child<CustomButton> ccCarSceneBtn{this, "CarSceneBtn"};
    Child<CustomButton> ccChallengeBtn{this, "HomeMid/ChallengeBtn"};
    Child<> ccFlagNode{this, "TopTop/FlagNode"};

    // ---- Offers ----

    void OpenStartPopup();
    void CheckTrialWeapon();
    void FitTrialWeapon(const StoreTemplate& weapon);
    void CheckUnlimitTopWeapon();
    void CheckGuide(GuideLayer::Type type);
    void OnClickAirdropGiftBox();
    void ShowATTGiftpack();
    void ShowAirdropGiftpack();

    bool IsUseTrialWeapon = false;
    const StoreTemplate* mTrialWeaponTemplate = nullptr;

    // ---- Cheats ----

    void GrantCheats();
    void RefreshCheatingSelectLevel();
};

}  // namespace battle
