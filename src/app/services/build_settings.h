#pragma once

#include <string>

#include "app/app.h"

namespace app {

/// What a publisher sets for a build (cmake/settings.cmake). An empty address means no request and no retry.
struct BuildSettings {
    BuildSettings();
    /// Tests and tools may change it before the application object is made.
    static BuildSettings& Get() { return Service<BuildSettings>(); }

    std::string packageName;
    std::string version;
    std::string configUrl;     ///< base address of the remote parameter service
    std::string countryUrl;    ///< answers JSON with the caller's "countryCode"
    std::string promotionUrl;  ///< base address of the cross-promotion service
    std::string promotionKey;
    std::string interstitialPlacementId;
    std::string rewardedPlacementId;
};

}  // namespace app
