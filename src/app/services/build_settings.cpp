#include "app/services/build_settings.h"

namespace app {

// NOLINTBEGIN(readability-redundant-string-init): an address is empty only in a build that was given none.
BuildSettings::BuildSettings()
    : packageName(WRECKLANE_PACKAGE),
      version(WRECKLANE_VERSION),
      configUrl(WRECKLANE_CONFIG_URL),
      countryUrl(WRECKLANE_COUNTRY_URL),
      promotionUrl(WRECKLANE_PROMOTION_URL),
      promotionKey(WRECKLANE_PROMOTION_KEY),
      interstitialPlacementId(WRECKLANE_INTERSTITIAL_ID),
      rewardedPlacementId(WRECKLANE_REWARDED_ID) {}
// NOLINTEND(readability-redundant-string-init)

}  // namespace app
