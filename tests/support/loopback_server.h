#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// A real HTTP server on a free port of this machine, for as long as it lives.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< the path and the query, as they were sent
        std::string contentType;
        std::string body;
    };
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;  ///< of a redirect
    };

    enum class Security { None, SelfSigned };

    /// `answer` runs on the server's own thread. `SelfSigned` is HTTPS with a certificate that nobody vouches for.
    explicit LoopbackServer(std::function<Answer(const Request&)> answer, Security security = Security::None);
    ~LoopbackServer();

    /// `path` begins with '/'.
    std::string Url(const std::string& path = "/") const;
    std::vector<Request> Requests() const;

private:
    struct Running;
    std::unique_ptr<Running> mRunning;
};

/// Servers live on the machine's clock. Calls `step`, with short pauses, until `done` holds; false after half a minute.
bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace engine
