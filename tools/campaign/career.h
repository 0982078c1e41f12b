#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "playtest/driver/driver.h"

/// The whole game, played through by touch (docs/balance.md).
namespace campaign {

/// How one level went. The figures of the fight are those of the last attempt.
struct Record {
    std::string level;  ///< its number, or "C" and that of a challenge level
    bool won = false;
    int attempts = 0;
    float seconds = 0;  ///< of real time, slow motion included
    int kills = 0, cars = 0;
    int hpLeft = 0;              ///< percent
    int cash = 0, diamonds = 0;  ///< once the level has paid
    std::string kit;
    std::vector<std::string> losses;  ///< what ended each lost attempt and where, as "AI@640" or "Trap@215"
    std::string opened;               ///< the key of the car or weapon that its gift box opened
    std::string store;                ///< the stored state on its home screen
};

/// One player, from the boot on. No advert is ever available, so there are no revives, and no sign-in is collected.
class Career {
public:
    enum class Style {
        sensible,  ///< shops between runs
        miser,     ///< keeps the starting kit
        idle,      ///< holds the finger still, and buys nothing
    };

    /// `store` is a `Record`'s, to go on from there; empty for a fresh install.
    Career(Style style, uint64_t seed, const std::string& store = "");

    /// The level that is due, until it is won or the attempts are used up.
    Record PlayLevel(int mostAttempts);
    /// One run of the challenge, up to its end or the first loss, with its rewards collected.
    std::vector<Record> PlayChallenge();
    /// Whether the game has logged an error.
    bool HasErrors() { return !mDriver.Errors().Lines().empty(); }

private:
    void Prepare();
    void Attempt(Record& record);
    /// Taps whichever of these shows, until a new scene is up.
    void LeaveScene(std::initializer_list<std::string_view> buttons);

    Style mStyle;
    engine::TempFolder mDataDir;
    playtest::Driver mDriver;
};

}  // namespace campaign
