/*
 * Answers requests from a table keyed by the last part of the path, which a test can change while
 * the server runs. Set writes the table on the test's thread and the server's handler reads it on
 * another, so both take mLock. The constructor fills in the usual answers, and ChangeAdvert builds
 * the whole advert anew, so changes from an earlier call do not pile up.
 */
#pragma once

#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/base/json.h"
#include "engine/scene/resources.h"
#include "support/loopback_server.h"
#include "support/test_video.h"

namespace engine {

/// A cross-promotion service on the loopback, with one advert for the sites "Moregame_home" and "Other".
class PromotionService {
public:
    PromotionService() {
        Set("appLaunch", {.body = R"({"code": 0, "msg": "", "data": ["Moregame_home", "Other", "Moregame_home"]})"});
        Set("video", {.body = *ReadFile(TestVideo())});
        ChangeAdvert(Json::object());
    }

    std::string Url() const { return mServer.Url(); }

    /// `name` is the last part of the address.
    void Set(const std::string& name, LoopbackServer::Answer answer) {
        const std::scoped_lock hold(mLock);
        mAnswers[name] = std::move(answer);
    }
    /// Lays `changes` over the usual advert.
    void ChangeAdvert(const Json& changes) {
        Json data =
            Json::parse(R"({"siteId": 7, "adsetId": "5000000000", "frequencyDuration": 3600, "frequencyLimit": "2",
            "material": {"adId": 9000000000, "videoHash": "abc123", "url": "https://example.com/sky",
                         "title": "Sky Hoppers", "description": "Bounce to the moon and back!"}})");
        data["material"]["videoUrl"] = mServer.Url("/video");
        // A JSON merge patch: {"material": {"title": null}} removes the title and keeps the rest
        // of the material. The video address is set before it, so `changes` can replace that too.
        data.merge_patch(changes);
        Set("adList", {.body = Json{{"code", 0}, {"data", data}}.dump()});
    }

    std::vector<LoopbackServer::Request> Requests(const std::string& name) const {
        std::vector<LoopbackServer::Request> requests = mServer.Requests();
        std::erase_if(requests, [&](const auto& request) { return !request.target.ends_with("/" + name); });
        return requests;
    }

private:
    std::mutex mLock;
    std::map<std::string, LoopbackServer::Answer> mAnswers;
    // Declared last, so it is destroyed first and its thread has ended before the table and the
    // lock go.
    LoopbackServer mServer{[this](const LoopbackServer::Request& request) {
        const std::scoped_lock hold(mLock);
        // "/video" looks up "video". A name that was not set gets a default Answer: status 200
        // with an empty body.
        return mAnswers[request.target.substr(request.target.rfind('/') + 1)];
    }};
};

}  // namespace engine
