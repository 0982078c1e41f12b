/*
 * Pays cash or diamonds, moving the counter and the stored balance together.
 */
#include "app/state/payout.h"

#include "app/state/game_manager.h"

namespace app {

void PayCash(int amount, std::string_view reason) {
    GameManager& game = GameManager::getInstance();
    // The animation starts from the stored balance, so it comes first: after the payment, 50 onto
    // 100 would count from 150 to 200.
    game.ShowCashAddtionAction(amount, kHudCountSeconds, kHudCountDelay);
    game.AddCashCount(amount, reason);
}

void PayDiamonds(int amount, std::string_view reason) {
    GameManager& game = GameManager::getInstance();
    game.ShowDiamondAddtionAction(amount, kHudCountSeconds, kHudCountDelay);
    game.AddDiamondCount(amount, reason);
}

}  // namespace app
