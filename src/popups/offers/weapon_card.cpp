/*
 * Fills a weapon's picture, text and strength bar from its template, measuring its last level
 * against a global full scale.
 */
#include "popups/offers/weapon_card.h"

#include "app/state/game_manager.h"
#include "app/state/weapon_groups.h"
#include "core/text/string_template.h"
#include "core/ui/ui_atlas.h"

namespace popups {
namespace {

// Takes the last entry, not the largest, so the list must rise by level: "10,25,40" gives 40.
float GetMaxFloat(std::string_view levelList) {
    return ParseFloat(Split(levelList, ",").back());
}

}  // namespace

void WeaponCard::Show(const StoreTemplate& offer) const {
    const WeaponTemplate& weapon = *offer.Weapon;
    UIAtlas::ShowNative(ccWeaponIcon, UIAtlas::Icons, weapon.GiftIcon);
    ccIntroLabel->SetText(StringTemplate::Text(weapon.Intro));

    const bool isArmour = offer.Slot == kSlotFR;
    const float value =
        GetMaxFloat(isArmour ? GameManager::GetWeaponTemplateHP(weapon) : GameManager::GetWeaponTemplatePower(weapon));
    const float fullScale = GameManager::GetGlobalTemplateABTString(isArmour ? "AttributeMaxHP" : "AttributeMaxPower");
    ccBarNameLabel->SetText(StringTemplate::Text(isArmour ? "@2008" : "@2007"));
    ccBarNumLabel->SetText(Fixed(value));
    // A value of 40 on a full scale of 200 fills 0.2 of the bar. The scale is a divisor and must
    // not be 0.
    ccBarPro->SetFillAmount(value / fullScale);
}

}  // namespace popups
