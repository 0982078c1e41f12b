#pragma once

#include <string>

#include "core/config/weapon_tables.h"
#include "playtest/driver/driver.h"

namespace campaign {

/// Spends as a sensible player does: on the sturdiest car and the newest weapons that are on sale, and on upgrades
/// unless a weapon is being saved up for. It reads prices from the tables, and does everything else by touch.
class Shopper {
public:
    explicit Shopper(playtest::Driver& driver) : mDriver(driver) {}

    /// From an uncovered home screen to the garage and back, if there is anything to afford.
    void Shop();

private:
    void BuyCar();
    void Fit(int slot);
    /// Opens the slot's page and scrolls to the cell.
    void Show(const core::StoreTemplate& offer);
    /// Raises an error when the player could not see it.
    void Tap(const std::string& path);
    void Go(const std::string& button, std::string_view scene);

    playtest::Driver& mDriver;
};

/// The car and its weapons, as "H0002,BuzzSaw3,Blaster1,Cannon4".
std::string DescribeKit();

}  // namespace campaign
