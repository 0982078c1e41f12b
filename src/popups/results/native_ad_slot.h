#pragma once

#include "app/state/game_manager.h"
#include "popups/popups.h"

namespace popups {

/// The native advert below a popup that ends a run. With one, the popup takes a template that leaves room for it.
struct NativeAdSlot {
    static constexpr float kTop = 350;  ///< canvas units

    bool CanShowNativeAd = false;

    std::string ViewPath(std::string_view name) const {
        return fmt::format("UI/Prefabs/{}/{}", CanShowNativeAd ? "NativeAd" : "GameScene", name);
    }
    void ShowNativeAd(eAdsTag tag) const {
        if (CanShowNativeAd) GameManager::getInstance().ShowNativeAd(tag, kTop);
    }
    void HideNativeAd() const {
        if (CanShowNativeAd) GameManager::getInstance().HideNativeAd();
    }
};

}  // namespace popups
