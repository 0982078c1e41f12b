// The cross-promotion service's answers: the list of sites at launch, then each site's advert. An answer that does not
// read is logged and asks for nothing more; the video of one that does stays inside the cache folder.
#include <nlohmann/json.hpp>

#include "app/services/build_settings.h"
#include "app/services/more_game/more_game_group.h"
#include "app/services/more_game/more_game_manager.h"
#include "fuzz_support.h"

namespace {

namespace fs = std::filesystem;
using namespace app;

constexpr std::string_view kServiceUrl = "http://promotion.invalid/";

/// Whether each advert's video lies in the cache, and every file below the data folder is the store or in the cache.
bool StaysInTheCache(const Node& client, const fs::path& dataDir) {
    for (const MoreGameGroup& group : client.GetAll<MoreGameGroup>()) {
        const fs::path video = group.material.videoFilePath.lexically_normal();
        if (!video.empty() && video.parent_path() != (dataDir / "MoreGame").lexically_normal()) return false;
    }
    for (const auto& entry : fs::recursive_directory_iterator(dataDir)) {
        const fs::path relative = entry.path().lexically_relative(dataDir);
        if (*relative.begin() != "MoreGame" && !relative.string().starts_with("prefs.json")) return false;
    }
    return true;
}

}  // namespace

// The launch's answer, a NUL, and the answer of every site.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Game& game = fuzz::Game::ForInput(1000);

    const std::string_view input = fuzz::Text(data, size);
    const size_t split = input.find('\0');
    const std::string launch(input.substr(0, split));
    const std::string advert(split == input.npos ? "" : input.substr(split + 1));
    BuildSettings::Get().promotionUrl = kServiceUrl;
    WebTransfer::sStandIn = [&](const WebRequest& request) -> std::optional<WebResponse> {
        if (request.url.ends_with("/appLaunch")) return WebResponse{200, launch};
        if (request.url.ends_with("/adList")) return WebResponse{200, advert};
        if (request.url.ends_with("/display") || request.url.ends_with("/click")) return WebResponse{200, "{}"};
        return WebResponse{200, "video"};
    };

    Node& node = Node::Create("FuzzPromotion");
    MoreGameManager& client = node.Add<MoreGameManager>();
    client.Setup("key", "channel");
    game.Frames(6);
    client.IsReady();
    if (!StaysInTheCache(node, game.DataDir())) fuzz::Broken("the adverts' videos stay in the cache folder", input);

    node.DestroyNow();
    fs::remove_all(game.DataDir() / "MoreGame");
    WebTransfer::sStandIn = nullptr;
    return 0;
}
