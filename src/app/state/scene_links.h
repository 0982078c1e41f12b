#pragma once

#include <string>
#include <string_view>

#include "app/boot/scene_base.h"
#include "core/config/urgent_task_type.h"

namespace core {
struct StoreTemplate;
}

// The two scenes as the floors below them see them. `GameScene` and `CarScene` derive from these, and register
// themselves with `GameManager` when they are created.
namespace app {

/// The mark on the HUD over the car that the top weapon's skill would hit.
class SkillMarker {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

protected:
    ~SkillMarker() = default;
};

/// What the game state, cars, weapons, map elements and popups ask of the battle scene.
class BattleScene : public SceneBase {
public:
    enum class SceneMode { normal, challenge };

    /// Survives scene loads.
    static inline Global<SceneMode> sceneMode;
    static bool IsChallenge() { return *sceneMode == SceneMode::challenge; }
    /// Loads the battle scene afresh in that mode.
    static void Enter(SceneMode mode);

    Child<> ccMapRoot{this, "MapRoot"};
    Child<> ccMainCamera{this, "MainCamera"};
    Child<> ccShakeCamera{this, "ShakeCamera"};
    Child<> ccCashBg{this, "CashBg"};
    Child<> ccDiamondBg{this, "DiamondBg"};

    // ---- The run. End it through `GameManager`, which lets it end only once. Delays are seconds of game time. ----

    virtual void GameDie(float delay, std::string_view dieType) = 0;
    virtual void GameFinish(float delay) = 0;
    /// The two pickups.
    virtual void AddHealth() = 0;
    virtual void ClearSkillCD() = 0;
    virtual void ExcuteUrgentTask(UrgentTaskType type) = 0;
    /// Lends the weapon to the next load of the scene.
    static void SetTrialWeapon(const StoreTemplate& weapon);

    // ---- Camera ----

    /// None stops the rig.
    virtual void SetFollowTarget(Ref<Node> target) = 0;
    virtual void SetCameraSprintView() = 0;
    virtual void SetCameraRunningView() = 0;

    // ---- HUD ----

    /// Shows the stored amounts; the next three show any amount.
    virtual void RefreshCurrencyCount() = 0;
    virtual void RefreshCash(int cash) = 0;
    virtual void RefreshDiamond(int diamonds) = 0;
    virtual void RefreshFlag(int flags) = 0;
    /// A text that floats up from a world point, and begins to fade after `delay`.
    virtual void ShowDeduct(bool isHost, Vec3 pos, std::string_view text, float delay, bool isAdd) = 0;
    virtual void RefreshKillLayer(std::string_view vehicleType) = 0;
    virtual void ShowCombKill(int comb) = 0;
    /// Hidden at first.
    virtual Ref<SkillMarker> CreateSkillHint(Node& car) = 0;
    /// `chosen` runs once, with whether the player wants to rate the game.
    virtual void ShowRatePanel(Callback<bool> chosen) = 0;

    // ---- Lessons ----

    /// "LR", "T" or "Trap".
    virtual void ShowTutorialBoard(std::string_view lesson) = 0;
    virtual void FinishTutorialLR() = 0;
    virtual void FinishTutorialT() = 0;
    virtual void FinishTutorialTrap() = 0;
};

class GarageScene : public SceneBase {
public:
    /// Carries the showroom's world map.
    Child<> ccCarRoot{this, "CarRoot"};
};

}  // namespace app
