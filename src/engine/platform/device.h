#pragma once

#include <string>

namespace engine {

/// What the system says about the device.
struct Device {
    /// Such as "Linux 6.1.0".
    static std::string OperatingSystem();
    /// The product's name where the firmware tells it, or else the kind of processor.
    static std::string Model();
    /// A wired or wireless network is up, as opposed to none or only a mobile one.
    static bool IsOnLocalNetwork();
};

}  // namespace engine
