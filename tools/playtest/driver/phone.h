#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/scripted_application.h"

namespace playtest {

/// The phone around the game under `--phone`: stand-ins for its Java classes in a real Java machine, which the game's
/// own phone bridge calls. They answer as the script says, and the adverts that they are asked to show send their
/// messages back from a thread of their own, as a phone's advert networks do. One machine serves the whole process.
class Phone {
public:
    using Ads = PlatformScript::Ads;

    /// The message of every fault that `Fault` plants; the game's log carries it wherever such a fault led.
    static constexpr std::string_view kPlanted = "a planted fault";
    /// The Java error of a call that such a fault failed.
    static constexpr std::string_view kPlantedError = "java.lang.IllegalStateException: a planted fault";

    /// The stand-ins start afresh, with `seed` for the adverts' even chance.
    explicit Phone(uint64_t seed);

    /// Adverts from now on: as `ads` on the desktop. A shown advert's result comes `seconds` later, or at once.
    void SetAds(Ads mode, float seconds);
    /// Sends what is due of the adverts shown. Once a frame.
    void Frame();

    /// Of one method, since the tally was last taken.
    struct Tally {
        int calls = 0;
        int failed = 0;  ///< those that threw a planted fault

        Tally& operator+=(const Tally& more) {
            calls += more.calls;
            failed += more.failed;
            return *this;
        }
    };

    /// The named Java methods, or every one when none is named, throw from now on. A name that neither stand-in class
    /// has raises an error, and then none of the names is planted.
    static void Fault(const std::vector<std::string>& methods);
    /// The next `calls` calls of the method throw, whenever they come. `Heal` leaves them; a new `Phone` ends them.
    static void FaultNext(std::string_view method, int calls);
    /// Of the faults that `FaultNext` planted, the calls still to fail, by method.
    static std::map<std::string, int> FaultsAhead();
    /// Ends every fault that `Fault` planted.
    static void Heal();
    /// From now on the method answers `text`, until `SetAds` answers it again. For a question that answers yes or
    /// no, "no" and "false" are no, "draw" is either by chance, and anything else is yes; "throw" makes any method
    /// throw an error that is no planted fault.
    static void Answer(std::string_view method, std::string_view text);
    /// Those that the game may call, in order.
    static const std::vector<std::string>& Methods();
    /// The calls that reached the stand-ins since the last time, in order, each as in "ShowBanner(true, 'Banner')";
    /// a line feed in a text reads \n.
    static std::vector<std::string> TakeCalls();
    /// Each method called since the last time.
    static std::map<std::string, Tally> TakeTally();
    /// The events that reached Java, in order. Parameters that read as whole numbers are numbers.
    static std::vector<AnalyticsEvent> TakeEvents();

private:
    struct Message {
        double due;  // real seconds
        std::string name;
    };

    Ads mAds = Ads::Rewarded;
    float mSeconds = 0;
    std::vector<Message> mOutbox;
};

}  // namespace playtest
