/*
 * Keeps the balances of cash, diamonds and flags in PrefsStore. The Add methods change a balance
 * and report it, while the Show methods only move the scene's counter, from the stored balance to
 * that balance plus the amount. An animation therefore has to start before its amount is added.
 */
#include "app/state/game_manager.h"
#include "engine/store/prefs_store.h"
#include "engine/tween/tween.h"

namespace app {
namespace {

constexpr int kFirstLevelWithFlags = 10;

// Ties a balance's storage key to its name in the reports and to the scene method that draws it,
// so Add and CountOn serve every currency alike.
struct Currency {
    std::string_view key;
    std::string_view moneyType;
    void (BattleScene::*show)(int);
};

constexpr Currency kCash{"CashCount", "cash", &BattleScene::RefreshCash};
// The reports know it by this spelling.
constexpr Currency kDiamonds{"DiamondCount", "diaomnd", &BattleScene::RefreshDiamond};
constexpr Currency kFlags{"Flag", "flag", &BattleScene::RefreshFlag};

void Add(const GameManager& game, Currency currency, int amount, std::string_view source) {
    // A negative amount spends. The sum stops at the limits of int instead of wrapping round.
    const int left = SaturatingAdd(PrefsStore::GetInt(currency.key), amount);
    PrefsStore::SetInt(currency.key, left);
    // The size is taken as a double because the lowest int has no positive counterpart in an int.
    game.TrackCurrency(currency.moneyType, amount >= 0 ? 1 : 0, ToInt(std::abs(static_cast<double>(amount))), left,
                       source);
}

void CountOn(Ref<BattleScene> scene, Currency currency, int amount, float duration, float delay) {
    if (!scene) return;
    const int start = PrefsStore::GetInt(currency.key);
    const auto show = [scene, currency](int value) { (*scene.*currency.show)(value); };
    // Linear steps in real time, so the counter keeps its pace while the game is slowed. With 100
    // stored and 50 to come it runs from 100 to 150.
    tween::Value(*scene, start, SaturatingAdd(start, amount), duration, show).Linear().Delay(delay).RealTime();
}

}  // namespace

int GameManager::GetCashCount() const {
    return PrefsStore::GetInt(kCash.key);
}

// Replaces the balance without a report, unlike AddCashCount.
void GameManager::SetCashCount(int count) {
    PrefsStore::SetInt(kCash.key, count);
}

void GameManager::AddCashCount(int addtion, std::string_view source) {
    Add(*this, kCash, addtion, source);
}

int GameManager::GetDiamondCount() const {
    return PrefsStore::GetInt(kDiamonds.key);
}

void GameManager::SetDiamondCount(int count) {
    PrefsStore::SetInt(kDiamonds.key, count);
}

void GameManager::AddDiamondCount(int addtion, std::string_view source) {
    Add(*this, kDiamonds, addtion, source);
}

int GameManager::GetFlagCount() const {
    return PrefsStore::GetInt(kFlags.key);
}

void GameManager::SetFlagCount(int count) {
    PrefsStore::SetInt(kFlags.key, count);
}

void GameManager::AddFlagCount(int addtion, std::string_view source) {
    Add(*this, kFlags, addtion, source);
}

bool GameManager::FlagShow() const {
    return CurrentLevel >= kFirstLevelWithFlags;
}

void GameManager::ShowCashAddtionAction(int addtion, float duration, float delay) {
    CountOn(mGameScene, kCash, addtion, duration, delay);
}

void GameManager::ShowDiamondAddtionAction(int addtion, float duration, float delay) {
    CountOn(mGameScene, kDiamonds, addtion, duration, delay);
}

void GameManager::ShowFlagAddtionAction(int addtion, float duration, float delay) {
    CountOn(mGameScene, kFlags, addtion, duration, delay);
}

}  // namespace app
