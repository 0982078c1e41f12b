#pragma once

#include <string>

#include "core/core.h"
#include "core/ui/ads_tag.h"

namespace core {

/// The distribution whose store wants some texts worded its own way.
inline constexpr std::string_view kOwnWordingTag = "Kalvo_an_hw";

/// What the interface kit asks of the application around it. With none installed, the kit works without these.
class UiHost {
public:
    static void Install(Ref<UiHost> host) { sHost = host; }
    static Ref<UiHost> Current() { return *sHost; }

    /// The light haptic pulse of a pressed button.
    virtual void PressFeedback() = 0;
    /// An advert button has been on screen long enough to count as seen.
    virtual void AdButtonShown(eAdsTag tag) = 0;
    /// The distribution tag of this build.
    virtual std::string AppTag() const = 0;
    virtual void OpenLink(const std::string& url) = 0;

protected:
    ~UiHost() = default;

private:
    static inline Global<Ref<UiHost>> sHost;
};

}  // namespace core
