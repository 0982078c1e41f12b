#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/more_game/more_game_view.h"
#include "engine/net/web_transfer.h"

namespace app {

/// The client of the cross-promotion service, which advertises the maker's other games (docs/cross-promotion.md).
/// It lives on the application object.
class MoreGameManager : public Component {
public:
    static constexpr std::string_view version = "3.0.4";
    static constexpr std::string_view c_ApiAppLaunch = "appLaunch", c_ApiAdList = "adList", c_ApiDisplay = "display",
                                      c_ApiClick = "click";
    static constexpr std::string_view kDefaultTemplate = "Prefabs/MoreGameTemplate";
    static constexpr float kFirstRetryDelay = 2;  ///< seconds of game time; it doubles with each failure

    /// Without an application object, one that was never set up and so has nothing to show.
    static MoreGameManager& Instance();

    /// Announces the launch, once. A build without the service's address contacts nobody.
    void Setup(std::string apiKey, std::string channel);

    /// The site's group when its advert is ready. The empty site stands for any.
    Ref<MoreGameGroup> GetValidMoreGame(std::string_view site) const;
    bool IsReady(std::string_view site = {}) const { return bool(GetValidMoreGame(site)); }

    // These show nothing while a view is alive, or when no advert is ready.
    Ref<MoreGameView> ShowWithSite(std::string_view site, std::string_view templatePath, Node& parent);
    Ref<MoreGameView> ShowWithSite(std::string_view site, Node& parent) {
        return ShowWithSite(site, kDefaultTemplate, parent);
    }
    Ref<MoreGameView> Show(std::string_view templatePath, Node& parent) {
        return ShowWithSite({}, templatePath, parent);
    }
    Ref<MoreGameView> Show(Node& parent) { return Show(kDefaultTemplate, parent); }
    /// Makes a view of a node that already has the template's parts.
    Ref<MoreGameView> ShowInNode(std::string_view site, Node& rootNode);
    Ref<MoreGameView> ShowInNode(Node& rootNode) { return ShowInNode({}, rootNode); }
    void Hide();

    /// A POST of `body`, with the device's description added. It holds the key and the ids: never log it.
    WebRequest Request(std::string_view operation, Json body);

private:
    void OnCreate() override;

    const Json& InfoJsonData();
    Routine Launch();
    void ReadSites(const Json& answer);
    void OnTrackDisplay(const MoreGameGroup& group) { Report(c_ApiDisplay, group); }
    void OnTrackClick(const MoreGameGroup& group) { Report(c_ApiClick, group); }
    void Report(std::string_view operation, const MoreGameGroup& group);
    bool CanShow(std::string_view site) const { return !*MoreGameView::sLastMoreGameView && IsReady(site); }

    static inline Global<Ref<MoreGameManager>> sInstance;

    std::string mApiKey, mChannel, mVersion, mUserId;
    bool mHasSetup = false;
    float mNextFetchDelay = kFirstRetryDelay;
    std::vector<Ref<MoreGameGroup>> mGroups;  // in the order of their creation
    std::shared_ptr<Json> mInfoJsonData;
};

}  // namespace app
