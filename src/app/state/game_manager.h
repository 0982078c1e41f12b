#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/bridge/bridge_types.h"
#include "app/bridge/event_params.h"
#include "app/state/scene_links.h"
#include "core/config/tables.h"
#include "core/ui/ads_tag.h"
#include "engine/base/json.h"

namespace app {

/// The game's state between and across scenes, and its one way to analytics and adverts. Whatever here reaches for the
/// battle scene does nothing while there is none.
class GameManager : public Object {
public:
    static GameManager& getInstance();
    /// The next `getInstance` loads a new one.
    static void Clear();
    /// Reads the level, the cheat mode and the sign-in state from the store.
    void InitData();

    // ---- Scenes ----

    Ref<Node> RootParent3D;  ///< the battle's map root: the parent of what leaves a car

    void SetGameScene(Ref<BattleScene> scene) { mGameScene = scene; }
    void SetCarScene(Ref<GarageScene> scene) { mCarScene = scene; }
    Ref<BattleScene> GetGameScene() const { return mGameScene; }
    Ref<GarageScene> GetCarScene() const { return mCarScene; }
    /// The world map of the battle scene, else of the garage, as the class or interface that the caller knows it by.
    template <class Map>
    Ref<Map> GetGameWorld() const {
        if (mGameScene) return mGameScene->ccMapRoot->Get<Map>();
        return mCarScene ? mCarScene->ccCarRoot->Get<Map>() : nullptr;
    }

    // ---- Handed from one scene to the next ----

    bool TrialUse = true;  ///< the next battle scene lends `TrialTemplate`, if there is one
    const StoreTemplate* TrialTemplate = nullptr;
    int TrialWeaponSlot = 0;
    int TrialWeaponIndex = 0;  ///< the weapon on loan; 0 is none
    int TrialCarIndex = 0;     ///< the car on loan; 0 is none
    int mShowCarIndex = 0;     ///< set only while the garage builds a car that is not the one in use
    const StoreTemplate* LocateStoreTemplate = nullptr;  ///< what the garage opens on
    const CarTemplate* LocateCarTemplate = nullptr;
    bool ShowUnopenItems = true;

    // ---- Cheat mode ----

    bool IsFreeAll = false;              ///< everything counts as open and unlocked; it is stored
    bool IsCheatingSelectLevel = false;  ///< the home screen offers any level, until the app ends

    void StartCheating();

    // ---- The run ----

    bool IsDie = false;
    bool IsFinish = false;
    int GainDiamondCount = 0;  ///< knocked out of the bonus car
    int KillAICountTotal = 0;
    int KillAICountType1 = 0;  ///< of those, the diamond carriers
    int mRebornCount = 0;
    int SkillStorageCountCur = 0;
    int SkillStorageCountMax = 9;
    Callback<> FinishTutorialCallback;  ///< the next kill by a weapon runs and clears it, in place of slow motion

    /// A run ends once, one way or the other.
    void GameDie(float delay, std::string_view dieType);
    void GameFinish(float delay);
    /// Clears the two guards, and with `resetAll` the counters: then also again as the next scene load takes the
    /// present scene away, for every way on from a run leads through one.
    void ResetGameData(bool resetAll);
    /// Plays a sound key, unless the run has ended.
    void PlayEffect(std::string_view key) const;

    // ---- Levels ----

    int CurrentLevel = 0;       ///< from 1; it goes on rising when the levels repeat
    int CurrentThemeIndex = 0;  ///< from 1, of the last row looked up
    int CurrentMiniIndex = 0;   ///< that row's place in its theme, from 1

    static int GetLevelIndex();
    /// Sets and stores the level reached.
    void SetLevelIndex(int level);
    void NextLevel();
    /// The current level, or the one before, wrapped into the levels that there are. Before level 1 comes 0.
    int GetFakeLevelIndex(bool isCur) const;
    const LevelInfoTemplate* GetLevelInfoTemplate(int levelIdx);
    const LevelInfoTemplate* GetLevelInfoTemplateCur() { return GetLevelInfoTemplate(GetFakeLevelIndex(true)); }
    const LevelInfoTemplate* GetLevelInfoTemplatePre() { return GetLevelInfoTemplate(GetFakeLevelIndex(false)); }
    /// What AI cars and traps grow with.
    int GetLevelParam() const;

    // ---- Currencies. Nothing is refused: test the balance before spending. `source` is the reason reported. ----

    int GetCashCount() const;
    int GetDiamondCount() const;
    int GetFlagCount() const;
    void SetCashCount(int count);
    void SetDiamondCount(int count);
    void SetFlagCount(int count);
    void AddCashCount(int addtion, std::string_view source);
    void AddDiamondCount(int addtion, std::string_view source);
    void AddFlagCount(int addtion, std::string_view source);
    /// Whether the player has come far enough to see flags.
    bool FlagShow() const;

    /// Counts the HUD's label on from the stored amount, on real time. It only shows: call it before the adding.
    void ShowCashAddtionAction(int addtion, float duration, float delay);
    void ShowDiamondAddtionAction(int addtion, float duration, float delay);
    void ShowFlagAddtionAction(int addtion, float duration, float delay);
    /// A swarm that flies from a node to the HUD's counter.
    void FlyCash(Node& parent);
    void FlyDiamond(Node& parent, bool refreshCount);
    /// From beside the node, so that it outlives it.
    void FlyDiamondByPos(Node& posTrans, bool refreshCount);

    // ---- Time, camera and effects ----

    bool IsSlowTime = false;

    /// Holds `rate` for half a second, then returns to 1 over `duration`, on real time.
    void SlowTime(float rate, float duration);
    void SetTimeScale(float timeScale, float duration, float delay);
    /// Leaves the time scale where it stands.
    void KillTimeScale();
    void ResumeTimeScale();

    void ChangeFollowCameraTarget(Ref<Node> target);
    void SetCameraSpeedView(bool isSprint);
    /// Shakes the camera, not the phone.
    void TapticImpact(TapticImpactType type);
    void ShakeCamera();
    /// The point in a canvas node's own space that shows a world point.
    Vec2 GetUIPosition(const Node& parent, Vec3 p3) const;

    /// An effect under "Effect/ITO/" or "Effect/Weapon/". With a delay above 0 it is destroyed after that game time.
    static Node& PlayITOEffect(std::string_view name, Ref<Node> parent, float delayDestroy);
    static Node& PlayWeaponEffect(std::string_view name, Ref<Node> parent, float delayDestroy);
    /// Every particle system on and below the node, if there is one.
    static void PlayEffects(Ref<Node> effect);
    static void StopEffects(Ref<Node> effect);

    // ---- Of the columns that come in threes, the one in force ----

    static const std::string& GetWeaponTemplateUpgradeCost(const WeaponTemplate& row) { return row.UpgradeCost_1; }
    static const std::string& GetWeaponTemplateAP(const WeaponTemplate& row) { return row.AP_1; }
    static const std::string& GetWeaponTemplatePower(const WeaponTemplate& row) { return row.Power_1; }
    static const std::string& GetWeaponTemplateHP(const WeaponTemplate& row) { return row.HP_1; }
    static float GetCarTemplateHP(const CarTemplate& row) { return row.HP_1; }
    static float GetCarTemplatePower(const CarTemplate& row) { return row.Power_1; }
    static float GetAITemplateHPBase(const AITemplate& row) { return row.HPBase_1; }
    static float GetAITemplateABTString(std::string_view s) { return ParseFloat(Split(s, "_").front()); }
    static float GetGlobalTemplateABTString(std::string_view name);

    // ---- Analytics ----

    enum class eTrackGuideType { approachAttack = 1, skillAttack, trap };
    enum class eTrackActivityType { signin = 1, task };

    /// Adds the level, the A/B variant and the distribution tag. An event with a token is sent bare.
    void Track(std::string_view eventName, EventParams parameters = {}, std::string_view eventToken = {}) const;
    /// Adds only the variant, and logs the event.
    void UEvent(std::string_view eventName, EventParams parameters) const;
    void TrackCurrency(std::string_view type, int addOrReduce, int mChange, int left, std::string_view reason) const;
    void TrackGuide(eTrackGuideType step) const;
    void TrackWeaponLevelUp(std::string_view page, std::string_view unlockid, int bef, int af,
                            std::string_view moneytype, int spendcoin) const;
    void TrackItemsUnlock(std::string_view unlocktype, std::string_view unlockid, int spendcoin) const;
    void TrackActivity(eTrackActivityType type, std::string_view reward_name, int reward_num, EventValue ext) const;

    // ---- Adverts. For a rewarded one, see rewarded_ad.h. ----

    using eAdsTag = core::eAdsTag;
    enum class eTrack_ad_position_type { trial = 1, upgrade, currency, revive, interend, interdie };
    enum class eTrackAdBehavior {
        quilbo_game_button_show,
        quilbo_game_button_click,
        quilbo_game_ad_click,
        quilbo_game_show,
        quilbo_game_show_end,
    };

    float GC_AdsBtnShowTime = 0;

    /// Lets the remote parameter file, once it has come, replace the advert rules whole.
    void RefreshRemoteParams();
    /// An entry of the advert rules; a JSON null when there is none.
    const Json& GetAdsInfo(std::string_view name) const;
    bool GetDefaultBool(std::string_view key) const;

    void ShowBanner();
    void HideBanner();
    /// `callback` runs once: when the advert has closed, or at once when none is shown.
    void ShowInterstitial(eAdsTag adsTag, const Callback<>& callback);
    bool CanShowNativeAd(eAdsTag adsTag) const;
    bool GetCanNativeAds(eAdsTag adsTag, bool defaultAuthority) const;
    /// `posY` is in canvas units.
    void ShowNativeAd(eAdsTag adsTag, float posY);
    void HideNativeAd();
    /// `defaultAuthority` is the answer when the rules have no entry for the placement.
    bool GetCanRewardAds(eAdsTag adsTag, bool defaultAuthority) const;

    void TrackAd(eTrackAdBehavior behavior, eAdsTag adsTag, std::string_view result = {}) const;
    void TrackAdButtonClick(eAdsTag adsTag) const;
    void TrackAdShow(eAdsTag adsTag);
    void TrackAdShowEnd(eAdsTag adsTag, std::string_view result) const;
    void OnADWasClicked() const;
    static eTrack_ad_position_type AdsTag2AdType(eAdsTag adsTag);
    static std::string_view AdType2Description(eTrack_ad_position_type type);

    // ---- The calendar. Days and seconds are local, and count from year 1. Every setter saves at once. ----

    Event<> onSignin;

    static int nowDay();
    static int64_t nowTime();
    static int64_t nextDay00Time();
    /// Less than a day has passed since `firstLaunchTicks`, which nothing sets yet.
    static bool isPlayIn24hours();
    static inline Global<int64_t> firstLaunchTicks;

    /// Days claimed. Setting it puts off the next until midnight.
    int signinTimes() const { return sSigninTimes; }
    void SetSigninTimes(int times);
    /// Seconds until the next day may be claimed.
    int signinRemainingTimes() const;
    bool canSignin() const { return signinRemainingTimes() == 0; }

    /// The one-time gift for allowing tracking.
    static bool attGiftpackEnable();
    static int attGiftpackMaxDisplayTimes();
    static int attGiftpackRewardCount();
    static int attGiftpackDisplayTimes();
    static void SetAttGiftpackDisplayTimes(int times);
    static bool attGiftpackRewardsGetted();
    static void SetAttGiftpackRewardsGetted(bool got);
    static bool dailyAirdropATTGiftpackShowed();
    static void SetDailyAirdropATTGiftpackShowed(bool showed);
    static int dailyAirdropGiftpackClickTimes();
    static void SetDailyAirdropGiftpackClickTimes(int times);

    /// Opens the rate prompt when one is due, between the two callbacks; otherwise neither runs.
    static void OnShowRateInGame(const Callback<>& beforeCb, const Callback<>& afterCb) {
        getInstance().RateInGame(beforeCb, afterCb);
    }
    static bool ratingsGuide();
    static int RateInGameTimes();
    static void SetRateInGameTimes(int times);
    static int LastRateInGameDay();
    static void SetLastRateInGameDay(int day);

private:
    void ClearRunCounters();
    void LoadSignin();
    void RateInGame(const Callback<>& beforeCb, const Callback<>& afterCb);

    void RefreshAdsJson();
    void RefreshCloudParams();
    bool IsSwitchedOn(const Json& entry) const;
    std::string NameWithABT(std::string_view name) const;
    std::string GetInterstitialAdsNameWithABT() const { return NameWithABT("ad_inter"); }
    std::string GetNativeAdsNameWithABT() const { return NameWithABT("ad_native"); }
    bool GetCanInterstitialAds(eAdsTag adsTag, std::string_view nameWithABT, std::string_view defaultName) const;
    static void SetInterstitialAdsNextCD(std::string_view adsName);
    void SendInterstitialAdsSuccess(eAdsTag adsTag) const { TrackAdShowEnd(adsTag, "success"); }
    void SendInterstitialAdsFail(eAdsTag adsTag) const { TrackAdShowEnd(adsTag, "failed"); }
    void SendInterstitialAdsCd(eAdsTag adsTag) const { TrackAdShowEnd(adsTag, "cd"); }

    Ref<BattleScene> mGameScene;
    Ref<GarageScene> mCarScene;
    std::optional<HandlerId> mClearRunOnUnload;  ///< while a way on from a run waits for its scene load
    std::shared_ptr<const Json> mAdsJson;
    eAdsTag sLastPlayAdsTag = eAdsTag::none;
    int sSigninTimes = 0;
    int64_t sNextSigninTime = 0;
};

}  // namespace app
