#pragma once

#include <filesystem>
#include <string>

#include "app/app.h"
#include "engine/base/json.h"

namespace app {

class MoreGameManager;

/// One advert for another game.
struct MoreGameMaterial {
    int64_t adId = 0;
    std::string videoUrl, videoHash;
    std::filesystem::path videoFilePath;
    std::string url;  ///< what a tap opens
    std::string title, description;

    /// Raises an error when a member is missing or of the wrong kind.
    static MoreGameMaterial Serialize(const Json& json);
};

enum class MoreGameState {
    None,
    Free,        ///< asks for an advert in the next frame
    Processing,  ///< fetching, downloading or waiting to try again
    Completed,   ///< the video is on disk
    Displaying,
};

/// Keeps an advert ready for one site: a named place in the game where one may appear.
class MoreGameGroup : public Component {
public:
    MoreGameState state = MoreGameState::None;
    int64_t siteId = 0, adsetId = 0;
    int frequencyDuration = 1;  ///< seconds of a counting window
    int frequencyLimit = 0;     ///< displays allowed in one
    MoreGameMaterial material;

    void Init(MoreGameManager& client, std::filesystem::path cacheFolder, std::string site);
    const std::string& SiteName() const { return mSiteName; }

    /// How often the advert set was shown in the present window.
    int playTimes() const;
    void SetPlayTimes(int times);
    bool canPlay() const { return playTimes() < frequencyLimit; }

private:
    void OnUpdate() override;

    Routine FetchMoreGame();
    /// Returns whether the advert may be shown.
    bool TakeAdvert(const Json& data);
    void VerifyFile();
    Routine DownloadVideo();
    void Retry(std::string_view name, Routine (MoreGameGroup::*step)());
    std::string PlayTimesKey() const;

    Ref<MoreGameManager> mClient;
    std::string mSiteName;
    std::filesystem::path mMoreGamePath;
    float mNextFetchDelay = 0;  // seconds
};

}  // namespace app
