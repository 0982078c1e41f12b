#pragma once

#include <string_view>

#include "app/app.h"
#include "core/util/helpers.h"

namespace app {

/// The red dots that mark new items. A prefix is a weapon group or "Car"; each counts its marked items.
class AlertDotHelper : public Helpers {
public:
    struct NewCars {
        bool leftHaveNew = false;
        bool rightHaveNew = false;
    };

    /// `key` is the store row's.
    static void SetStateWeapon(bool isNew, std::string_view key, std::string_view prefix);
    static bool IsNew(std::string_view key);
    static void SetStateCar(bool isNew, int carIndex);
    /// On which sides of the shown car there are new ones. Its own mark goes, unless the garage was opened on it.
    static NewCars GetCarNewStates(int showCarIndex, bool enterByLocate);

    static bool HaveNew(std::string_view prefix);
    static bool HaveNewAll();
    static void AddCount(std::string_view prefix);
    static void ReduceCount(std::string_view prefix);
};

}  // namespace app
