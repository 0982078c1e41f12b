#pragma once

#include "app/state/game_manager.h"

namespace app {

/// The native advert below a popup that ends a run. With one, the popup takes a template that leaves room for it.
struct NativeAdSlot {
    static constexpr float kUsualTop = 350;  ///< canvas units

    bool CanShowNativeAd = false;

    std::string ViewPath(std::string_view name) const {
        return fmt::format("UI/Prefabs/{}/{}", CanShowNativeAd ? "NativeAd" : "GameScene", name);
    }
    void ShowNativeAd(eAdsTag tag, float top = kUsualTop) const {
        if (CanShowNativeAd) GameManager::getInstance().ShowNativeAd(tag, top);
    }
    void HideNativeAd() const {
        if (CanShowNativeAd) GameManager::getInstance().HideNativeAd();
    }
};

}  // namespace app
