/*
 * Draws one day of the calendar. Show picks the colours and the claimed mark by comparing the
 * row's index with the claim count, then hands the row to ShowReward for the icon and amount. It
 * can be called again for another row.
 */
#include "progression/signin/signin_slot.h"

#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"
#include "core/util/km_helper.h"

namespace progression {
namespace {

struct Look {
    Color card, text, outline;
};

constexpr Look kPlainDay{Color::FromBytes(234, 234, 242), Color::FromBytes(67, 77, 118), kWhite};
constexpr Look kNextDay{Color::FromBytes(120, 233, 101), kWhite, Color::FromBytes(22, 100, 46)};

}  // namespace

void SigninSlot::OnCreate() {
    // ShowReward adds each row's offset to this stored height. Adding it to the current height
    // would make the icon drift with every refresh.
    mIconY = ccicon->Frame().AnchoredPosition().y;
}

void SigninSlot::Show(const SigninTemplate& row, int index, int claimed) {
    // With 3 days claimed, rows 0 to 2 are done and row 3 is highlighted, even while its countdown
    // still runs.
    const Look& look = index == claimed ? kNextDay : kPlainDay;
    ccbg->color = look.card;
    for (Text* label : {&*cctitle, &*cccount}) {
        label->color = look.text;
        label->style.outlineColor = look.outline;
    }
    cctitle->SetText(StringTemplate::Text("@5002", index + 1));
    ccgetted->SetActive(index < claimed);
    ShowReward(row);
}

void SigninSlot::ShowReward(const SigninTemplate& row) {
    // Zero here means that the row holds no currency, so the count is blank and the icon comes
    // from the weapon or the car.
    const int amount = row.coinRewardCount > 0 ? row.coinRewardCount : row.gemRewardCount;
    cccount->SetText(amount > 0 ? "x " + KMHelper::KM(amount) : "");
    if (amount > 0)
        UIAtlas::ShowNative(ccicon, UIAtlas::Game, row.icon);
    else if (row.weaponReward != nullptr)
        UIAtlas::ShowNative(ccicon, UIAtlas::Icons, row.weaponReward->GiftIcon);
    else if (row.carReward != nullptr)
        UIAtlas::ShowNative(ccicon, UIAtlas::Icons, row.carReward->Icon);
    ccicon.GetNode().SetLocalScale(row.iconScale);
    ccicon->Frame().SetAnchoredY(mIconY + row.yOffset);
}

}  // namespace progression
