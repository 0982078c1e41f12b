/*
 * Shows the sign-in calendar and pays the next gift. UpdatePanel reads the claim count and puts
 * the panel into one of three states: an offer, a countdown or completed. The countdown comes back
 * to it at zero. The claim count doubles as the index of the next row in mSigninTemplates, so the
 * page, the offer and the payment all start from it. Both claim buttons end in GetRewards, which
 * pays, reports, advances the count and then closes the panel.
 */
#include "progression/signin/signin_panel.h"

#include "app/state/car_helpers.h"
#include "app/state/car_stuffs_helper.h"
#include "app/state/game_manager.h"
#include "app/state/payout.h"
#include "app/state/rewarded_ad.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"
#include "progression/signin/signin_slot.h"

namespace progression {
namespace {

constexpr std::string_view kCountdown = "OnTickBySecond";
constexpr float kFlightSeconds = 1;  // the panel stays while a currency flies off it

struct Place {
    Vec2 position, size;
};
constexpr Place kGetBesideAdvert{{-155, 81}, {245, 98}};
constexpr Place kGetAlone{{0, 81}, {287, 98}};

// Splits the rows in two: currency can be multiplied by an advert and has a flight to wait for,
// while a weapon or a car has neither.
bool GivesCurrency(const SigninTemplate& row) {
    return row.coinRewardCount > 0 || row.gemRewardCount > 0;
}

/// What was paid, for the report.
struct Gift {
    std::string_view name;
    int number = 1;
};

// Pays the multiplied amount but returns the plain one, because the report carries the multiple
// separately.
Gift PayCurrency(const SigninTemplate& row, int multiple, Node& from) {
    GameManager& game = GameManager::getInstance();
    const std::string_view reason = multiple < 2 ? "signin" : "signin_ad";
    if (row.coinRewardCount > 0) {
        game.FlyCash(from);
        PayCash(multiple * row.coinRewardCount, reason);
        return {"cash", row.coinRewardCount};
    }
    game.FlyDiamond(from, false);
    PayDiamonds(multiple * row.gemRewardCount, reason);
    return {"diamond", row.gemRewardCount};
}

// A weapon is looked for before a car, and a row with neither yields an empty name. Items are
// counted as 1.
Gift GiveItem(const SigninTemplate& row) {
    const GameManager& game = GameManager::getInstance();
    if (row.weaponReward != nullptr) {
        game.TrackItemsUnlock("signin", row.weaponReward->key, 0);
        CarStuffsHelper::SetUnlock(*row.weaponReward);
        return {"weapon"};
    }
    if (row.carReward != nullptr) {
        game.TrackItemsUnlock("signin", row.carReward->key, 0);
        CarUnlockHelper::SetIsUnlock(*row.carReward);
        return {"car"};
    }
    return {};
}

}  // namespace

SigninPanel& SigninPanel::Create(Node& parent, Callback<> closeCallback) {
    return Open("UI/Prefabs/SigninPanel", parent,
                [&](SigninPanel& panel) { panel.mClosePanelCallback = closeCallback; });
}

void SigninPanel::OnViewCreated() {
    OnExitClick(ccclose, [this] { OnCloseBtnClicked(); });
    OnExitClick(ccget, [this] { GetRewards(1); });
    OnClick(ccgetfree, [this] { OnGetFreeBtnClicked(); });
    SigninAdsTimes = GlobalTemplate::Int("SigninAdsTimes");
    ccmultiple->SetText(fmt::format("x{}", SigninAdsTimes));
    mSigninTemplates = SigninTemplate::Lis();
    UpdatePanel();
}

void SigninPanel::UpdatePanel() {
    // This method runs again when the countdown ends, so the old timer has to go before a new
    // state is chosen. Otherwise it would tick on behind an offer.
    Cancel(kCountdown);
    const GameManager& game = GameManager::getInstance();
    const int claimed = game.signinTimes();
    ResetItems(claimed);

    // With 7 rows, a count of 7 means that no row is left, and index 7 would be out of range. Both
    // uses of the count as an index below are reached only when this is false.
    const bool completed = claimed >= std::ssize(mSigninTemplates);
    const bool offering = !completed && game.canSignin();
    const bool waiting = !completed && !offering;
    cccompleted->SetActive(completed);
    ccget.GetNode().SetActive(offering);
    ccgetfree.GetNode().SetActive(offering && GivesCurrency(*mSigninTemplates[claimed]));
    ccremainingTime->SetActive(waiting);

    if (offering) ShowOffer(*mSigninTemplates[claimed]);
    if (waiting) {
        // The direct call fills the label without waiting for the timer. It comes second because a
        // tick at zero re-enters UpdatePanel, which must find this timer in order to cancel it.
        Every(kCountdown, 1, 1, [this] { OnTickBySecond(); });
        OnTickBySecond();
    }
}

// Integer division rounds down to the first row of a page. With 30 rows and 12 claimed, 12 / 5 * 5
// = 10, so the slots show rows 10 to 14. With 10 rows all claimed, the clamp gives 9 and the page
// starts at 5. An empty table gives index 0 and hides every slot.
void SigninPanel::ResetItems(int signinTimes) {
    const int days = static_cast<int>(mSigninTemplates.size());
    const int pageSize = static_cast<int>(mItems.size());
    // After the last day its page stays in view.
    int index = Clamp(signinTimes, 0, std::max(days - 1, 0)) / pageSize * pageSize;
    for (Node& item : mItems) {
        item.SetActive(index < days);
        // The slot component is reused when the panel refreshes, so an item never gets a second
        // one.
        if (index < days) item.GetOrAdd<SigninSlot>().Show(*mSigninTemplates[index], index, signinTimes);
        ++index;
    }
}

void SigninPanel::ShowOffer(const SigninTemplate& row) {
    const Place& place = GivesCurrency(row) ? kGetBesideAdvert : kGetAlone;
    RectTransform& get = RectTransform::Of(ccget.GetNode());
    get.SetAnchoredPosition(place.position);
    get.SetSize(place.size);
    if (!GivesCurrency(row)) return;

    ccgetfree->StartTrackState();
    // For 200 coins, no gems and a multiplier of 3, the label shows 600 as KM formats it.
    ccgetfreeCount->SetText(KMHelper::KM(SigninAdsTimes * (row.coinRewardCount + row.gemRewardCount)));
    UIAtlas::ShowNative(ccgetfreeCoin, UIAtlas::Game, row.coinRewardCount > 0 ? "home_money" : "home_diamond");
}

void SigninPanel::OnTickBySecond() {
    const int left = GameManager::getInstance().signinRemainingTimes();
    // 3725 seconds become 01:02:05: 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5.
    ccremainingTimeCount->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    if (left == 0) UpdatePanel();
}

void SigninPanel::OnGetFreeBtnClicked() {
    ShowRewardedAd(*this, eAdsTag::ad_reward_game_signin, {.rewarded = AsExit([this] { GetRewards(SigninAdsTimes); })});
}

void SigninPanel::GetRewards(int multiple) {
    GameManager& game = GameManager::getInstance();
    // The row is fetched before the count moves on, so the delay below still goes by the gift just
    // paid. If every day is claimed, at() throws instead of reading past the end.
    const SigninTemplate& row = *mSigninTemplates.at(game.signinTimes());
    const Gift gift = GivesCurrency(row) ? PayCurrency(row, multiple, GetNode()) : GiveItem(row);
    game.TrackActivity(GameManager::eTrackActivityType::signin, gift.name, gift.number, multiple);
    game.SetSigninTimes(game.signinTimes() + 1);  // This saves the gift along with the day.
    After(GivesCurrency(row) ? kFlightSeconds : 0, [this] { OnCloseBtnClicked(); });
}

void SigninPanel::OnCloseBtnClicked() {
    mClosePanelCallback();
    Hide();
}

}  // namespace progression
