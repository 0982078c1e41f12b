#pragma once

#include "core/config/weapon_tables.h"
#include "engine/scene/child.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "popups/popups.h"

namespace popups {

/// The part of an offer's view that presents a weapon: its picture, what it does, and how strong it gets.
class WeaponCard {
public:
    explicit WeaponCard(const Component* view) : mView(view) {}

    /// The bar shows the weapon's top level: health for the front and rear slot, power for the others.
    void Show(const StoreTemplate& offer) const;

private:
    const Component* mView;
    Child<Image> ccWeaponIcon{mView, "WeaponIcon"}, ccBarPro{mView, "BarPro"};
    Child<Text> ccIntroLabel{mView, "IntroLabel"};
    Child<Text> ccBarNameLabel{mView, "BarNameLabel"}, ccBarNumLabel{mView, "BarNumLabel"};
};

}  // namespace popups
