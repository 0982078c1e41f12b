#pragma once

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

    /// The named Java methods, or every one when none is named, throw from now on.
    static void Fault(const std::vector<std::string>& methods);
    /// Ends every planted fault.
    static void Heal();
    /// Those that the game may call, in order.
    static std::vector<std::string> Methods();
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
