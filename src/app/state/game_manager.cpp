/*
 * Holds the one game manager and the part of it that follows runs and levels. Loading reads the
 * stored level and cheat flag and passes the level to the native layer. A run ends through GameDie
 * or GameFinish, which share two guards that ResetGameData lifts before the next run. Level
 * numbers rise without end; they are wrapped into the existing levels first and then resolved to a
 * theme and a place in it.
 */
#include "app/state/game_manager.h"

#include "app/boot/game_application.h"
#include "app/state/challenge_manager.h"
#include "app/state/item_manager.h"
#include "engine/scene/scenes.h"
#include "engine/store/prefs_store.h"

namespace app {
namespace {

constexpr std::string_view kLevelKey = "LevelIndex";
constexpr std::string_view kCheatKey = "cheatingState";

std::unique_ptr<GameManager>& Instance() {
    return Service<std::unique_ptr<GameManager>>();
}

void TellNativeLayer(int level) {
    GameApplication::Instance().SetKeyValue2NativeCode("play_lev", std::to_string(level));
}

}  // namespace

GameManager& GameManager::getInstance() {
    // A nested call during loading finds the pointer set and gets the same, still partly loaded
    // object instead of starting a second load.
    if (!Instance()) {
        // In place before it loads, since loading may start the application, which asks for it.
        Instance() = std::make_unique<GameManager>();
        Instance()->RefreshAdsJson();
        Instance()->InitData();
    }
    return *Instance();
}

void GameManager::Clear() {
    Instance().reset();
}

void GameManager::InitData() {
    CurrentLevel = GetLevelIndex();
    TellNativeLayer(CurrentLevel);
    IsFreeAll = PrefsStore::GetFlag(kCheatKey);
    LoadSignin();
    CurrentThemeIndex = CurrentMiniIndex = mRebornCount = 0;
    // Passing false lifts only the guards, which is why the reborn count is cleared by hand above.
    ResetGameData(false);
}

void GameManager::StartCheating() {
    IsFreeAll = IsCheatingSelectLevel = true;
    PrefsStore::SetFlag(kCheatKey, true);
}

void GameManager::GameDie(float delay, std::string_view dieType) {
    if (IsDie || IsFinish) return;
    // Set before the scene is told, so a further death or finish raised from there returns at
    // once.
    IsDie = true;
    if (mGameScene) mGameScene->GameDie(delay, dieType);
}

void GameManager::GameFinish(float delay) {
    if (IsDie || IsFinish) return;
    IsFinish = true;
    if (mGameScene) mGameScene->GameFinish(delay);
}

void GameManager::ResetGameData(bool resetAll) {
    IsDie = IsFinish = false;
    if (!resetAll) return;
    ClearRunCounters();
    // A way on from a run: the scene being left plays on under the transition's fade, where a weapon may still destroy
    // a car, so the counters are cleared once more as that scene goes.
    if (mClearRunOnUnload) return;
    mClearRunOnUnload = Scenes::Unloaded().Add(*this, [this] {
        // The id is emptied as the handler is removed, so it fires for one unload and the next
        // full reset can register again.
        Scenes::Unloaded().Remove(*std::exchange(mClearRunOnUnload, std::nullopt));
        IsDie = IsFinish = false;
        ClearRunCounters();
    });
}

void GameManager::ClearRunCounters() {
    SkillStorageCountCur = GainDiamondCount = KillAICountTotal = KillAICountType1 = mRebornCount = 0;
}

int GameManager::GetLevelIndex() {
    // A missing or lower stored value reads as level 1.
    return std::max(PrefsStore::GetInt(kLevelKey, 1), 1);
}

void GameManager::SetLevelIndex(int level) {
    CurrentLevel = std::max(level, 1);
    PrefsStore::SetInt(kLevelKey, CurrentLevel);
}

void GameManager::NextLevel() {
    // Tested before the level goes up, so the event belongs to leaving level 1.
    if (CurrentLevel == 1 &&
        GameApplication::Instance().IsAppTagAnyOf({"Kalvo_an_cn", "Drem_ios_cn", "Drem_an_cn", "Kalvo_an_kalvo"}))
        Track("register");
    SetLevelIndex(SaturatingAdd(CurrentLevel, 1));
    TellNativeLayer(CurrentLevel);
}

int GameManager::GetFakeLevelIndex(bool isCur) const {
    const int level = isCur ? CurrentLevel : CurrentLevel - 1;
    const int total = ItemManager::Instance().TotalLevel;
    if (total == 0) throw Error("the themes hold no level");
    // Shifting to a 0-based number around the modulo keeps the last level reachable: with 50
    // levels, 51 becomes 1 and 100 becomes 50, where a plain modulo would give 0.
    return level <= total ? level : (level - 1) % total + 1;
}

// Walks the themes, taking each one's level count off the index until the rest fits. With themes
// of 10 and 15 levels, 12 ends as theme 2, place 2. Both members are overwritten even when the
// result is null.
const LevelInfoTemplate* GameManager::GetLevelInfoTemplate(int levelIdx) {
    CurrentThemeIndex = 1;
    CurrentMiniIndex = levelIdx;
    if (levelIdx <= 0) return nullptr;
    for (const ThemeTemplate* theme : ItemManager::Instance().ThemesInfo) {
        const int count = static_cast<int>(theme->LevelsList.size());
        if (CurrentMiniIndex <= count) return theme->LevelsList[CurrentMiniIndex - 1];
        ++CurrentThemeIndex;
        CurrentMiniIndex -= count;
    }
    return nullptr;
}

int GameManager::GetLevelParam() const {
    // The ordinary level goes in unwrapped, so it keeps growing while the levels repeat.
    return BattleScene::IsChallenge() ? ChallengeManager::instance().levelParam() : CurrentLevel;
}

float GameManager::GetGlobalTemplateABTString(std::string_view name) {
    return GlobalTemplate::Value(fmt::format("{0}_{1}", name, "1"));
}

}  // namespace app
