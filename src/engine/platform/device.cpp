/*
 * Answers questions about the device from `uname`, the firmware's product name and the list of
 * network links.
 */
#include "engine/platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/strings.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

utsname SystemNames() {
    // Zeroed, so the names are empty strings should `uname` fail.
    utsname names{};
    uname(&names);
    return names;
}

bool IsLocalNetwork(const ifaddrs& link) {
    // Neither the loopback nor a mobile modem's link can broadcast.
    constexpr unsigned kWanted = IFF_RUNNING | IFF_BROADCAST;
    // Compared with the whole mask, because a plain non-zero test would accept either flag alone.
    return (link.ifa_flags & kWanted) == kWanted;
}

}  // namespace

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

std::string Device::Model() {
    // A missing file and a blank name both end up empty, and so fall back to the processor.
    const std::string product(Trim(ReadFile("/sys/class/dmi/id/product_name").value_or("")));
    return product.empty() ? SystemNames().machine : product;
}

bool Device::IsOnLocalNetwork() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool found = false;
    for (const ifaddrs* link = links; link != nullptr; link = link->ifa_next) found = found || IsLocalNetwork(*link);
    // The list belongs to the caller, so the loop has no early return that would skip this.
    freeifaddrs(links);
    return found;
}

}  // namespace engine
