#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/routine.h"

namespace engine {

struct WebRequest {
    std::string url;                    ///< http or https, as must be every address that it redirects to
    std::optional<std::string> body;    ///< with one it is a POST
    std::vector<std::string> headers;   ///< "Name: value"
    float timeout = 20;                 ///< seconds on the device's own clock, for the whole transfer
    size_t maxBytes = size_t{1} << 20;  ///< a longer answer is a failure
};

struct WebResponse {
    int status = 0;  ///< 0 when no server answered
    std::string body;
    std::string error;                           ///< empty on success; a status of 400 or more is a failure
    std::map<std::string, std::string> headers;  ///< of a repeated name, the last

    bool Ok() const { return error.empty(); }
};

/// One request on its way, moved on by the routine that waits for it. Destroying it abandons the request, so it dies
/// with that routine's owner:
///
///     WebTransfer transfer({.url = address});
///     co_await transfer.Finished();
///     if (transfer.Response().Ok()) ...
class WebTransfer {
public:
    /// Answers requests in place of the network; those that it answers with nothing go out as usual.
    static inline Global<std::function<std::optional<WebResponse>(const WebRequest&)>> sStandIn;

    explicit WebTransfer(const WebRequest& request);
    ~WebTransfer();

    /// Never resumes in the frame that began to wait.
    WaitUntil Finished() {
        return {[this] { return Poll(); }};
    }
    const WebResponse& Response() const { return mResponse; }

private:
    class Connection;
    bool Poll();

    WebResponse mResponse;
    std::unique_ptr<Connection> mConnection;
};

/// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace engine
