/*
 * Fetches one advert for a site and gets its video onto the disk. After Init, OnUpdate starts a
 * chain: FetchMoreGame asks the server, TakeAdvert fills the fields, and VerifyFile accepts a
 * cached video or starts DownloadVideo. The state becomes Completed only once the file is there.
 * Retry repeats a failed step after a growing delay. Play counts live in the prefs, by advert set
 * and time window.
 */
#include "app/services/more_game/more_game_group.h"

#include <nlohmann/json.hpp>

#include "app/services/more_game/more_game_answer.h"
#include "app/services/more_game/more_game_manager.h"
#include "engine/store/durable_file.h"
#include "engine/store/prefs_store.h"
#include "engine/time/wall_clock.h"

namespace app {
namespace {

using namespace more_game;

constexpr float kVideoTimeout = 300;  // seconds
constexpr size_t kLargestVideo = size_t{32} << 20;

/// The server chooses the name, and must not lead out of the cache folder with it.
bool IsPlainFileName(std::string_view name) {
    // The length is given because the literal holds a null character, at which the view would
    // otherwise end. Names such as "a/b" and "../x" are refused.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.find_first_of(kForbidden) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

int ReadCount(const Json& object, std::string_view key) {
    return ToInt(static_cast<double>(ReadNumber(object, key)));
}

}  // namespace

MoreGameMaterial MoreGameMaterial::Serialize(const Json& json) {
    MoreGameMaterial material;
    material.adId = ReadNumber(json, "adId");
    material.videoUrl = ReadText(json, "videoUrl");
    material.videoHash = ReadText(json, "videoHash");
    material.url = ReadText(json, "url");
    material.title = ReadText(json, "title");
    material.description = ReadText(json, "description");
    return material;
}

void MoreGameGroup::Init(MoreGameManager& client, std::filesystem::path cacheFolder, std::string site) {
    mClient = client;
    mMoreGamePath = std::move(cacheFolder);
    mSiteName = std::move(site);
    state = MoreGameState::Free;
}

std::string MoreGameGroup::PlayTimesKey() const {
    // Whole division numbers the windows: with a duration of 3600, second 7199 falls in window 1
    // and second 7200 in window 2. The new number makes a new key, so the count starts afresh
    // without a reset.
    const int64_t window = (WallClock::Now() - WallClock::kYearOne) / std::chrono::seconds(frequencyDuration);
    return Format("mg_{0}_{1}", adsetId, window);
}

int MoreGameGroup::playTimes() const {
    return PrefsStore::GetInt(PlayTimesKey());
}

void MoreGameGroup::SetPlayTimes(int times) {
    PrefsStore::SetInt(PlayTimesKey(), times);
    PrefsStore::Save();
}

void MoreGameGroup::OnUpdate() {
    if (state != MoreGameState::Free) return;
    // Set before the start, so that later updates do not begin a second chain.
    state = MoreGameState::Processing;
    mNextFetchDelay = MoreGameManager::kFirstRetryDelay;
    Start(FetchMoreGame());
}

Routine MoreGameGroup::FetchMoreGame() {
    WebTransfer transfer(mClient->Request(MoreGameManager::c_ApiAdList, {{"site", mSiteName}}));
    co_await transfer.Finished();
    try {
        const Json answer = transfer.Response().Ok() ? ParseAnswer(transfer.Response().body) : Json();
        if (Succeeded(answer) && TakeAdvert(MemberOf(answer, "data")))
            VerifyFile();
        else
            Retry("OnFetchMoreGame", &MoreGameGroup::FetchMoreGame);
    } catch (const Error& error) {
        // An unreadable answer is not retried: the state stays Processing, and OnUpdate starts
        // only from Free.
        Log::Warning("The advert for \"{}\" cannot be read: {}", mSiteName, error.what());
    }
}

bool MoreGameGroup::TakeAdvert(const Json& data) {
    siteId = ReadNumber(data, "siteId");
    adsetId = ReadNumber(data, "adsetId");
    // At least 1, because PlayTimesKey divides by it.
    frequencyDuration = std::max(ReadCount(data, "frequencyDuration"), 1);
    frequencyLimit = ReadCount(data, "frequencyLimit");
    material = MoreGameMaterial::Serialize(MemberOf(data, "material"));
    // Must come before the path is built from the name. Returning false makes the caller fetch
    // again later.
    if (!IsPlainFileName(material.videoHash)) return false;
    material.videoFilePath = mMoreGamePath / (material.videoHash + ".mp4");
    return canPlay();
}

void MoreGameGroup::VerifyFile() {
    // The error code form does not throw; a path that cannot be examined counts as no file and
    // leads to a download.
    if (std::error_code ignored; std::filesystem::is_regular_file(material.videoFilePath, ignored))
        state = MoreGameState::Completed;
    else
        Start(DownloadVideo());
}

Routine MoreGameGroup::DownloadVideo() {
    WebTransfer transfer({.url = material.videoUrl, .timeout = kVideoTimeout, .maxBytes = kLargestVideo});
    co_await transfer.Finished();
    try {
        if (!transfer.Response().Ok()) throw Error("{}", transfer.Response().error);
        WriteFileDurably(material.videoFilePath, transfer.Response().body);
        // Only reached when the write did not throw, so Completed implies a stored video.
        state = MoreGameState::Completed;
    } catch (const std::runtime_error& error) {
        Log::Warning("The video for \"{}\" was not stored: {}", mSiteName, error.what());
        // Repeats the download alone; the advert's fields are kept.
        Retry("OnDownloadVideo", &MoreGameGroup::DownloadVideo);
    }
}

// Takes the step as a member pointer, because each attempt needs a new Routine. The delay is used
// before it is doubled, giving waits of 1, 2 and 4 times the first. Fetch and download share it,
// so a download after failed fetches starts with the longer wait.
void MoreGameGroup::Retry(std::string_view name, Routine (MoreGameGroup::*step)()) {
    After(name, mNextFetchDelay, [this, step] { Start((this->*step)()); });
    mNextFetchDelay *= 2;
}

}  // namespace app
