#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/framework/net_package.h"
#include "engine/net/web_transfer.h"

namespace app {

using HttpHeaders = std::map<std::string, std::string>;

enum class SessionState { Wait, Processing, Completed };

/// One request in the queue.
struct HttpSession {
    std::shared_ptr<HttpSendPackage> SendPackage;
    Callback<std::shared_ptr<HttpRevPackage>> OnResponseSuccessed;
    Callback<const std::string&> OnResponseFailed;  ///< with the reason
    bool IsKilled = false;                          ///< neither callback will run
    SessionState State = SessionState::Wait;
};

/// Turns packages into bodies and back. An error from either side fails the request.
class IHttpDataConvertor {
public:
    virtual ~IHttpDataConvertor() = default;
    /// It may add to the headers that are sent.
    virtual std::string ConvertSendNetDataToBytes(HttpSendPackage& package, HttpHeaders& headers) = 0;
    virtual std::shared_ptr<HttpRevPackage> FillRevNetData(std::shared_ptr<HttpRevPackage> package,
                                                           const std::string& text, const HttpHeaders& headers) = 0;
};

enum class HttpResponseResult { BREAK, CONTINUE };

/// Sees every request and result first. `BREAK` stops it there.
class IHttpResponser {
public:
    virtual ~IHttpResponser() = default;
    virtual HttpResponseResult OnNotifyBeforePost(HttpSendPackage& package) = 0;
    virtual HttpResponseResult OnNotifyResponseSucceed(HttpSession& session) = 0;
    virtual HttpResponseResult OnNotifyResponseFailed(const std::string& error, HttpSendPackage& package) = 0;
};

/// Posts requests to one server, one at a time, in order. Each leaves with a physics step, so a pause holds the queue.
class HttpManager : public Component {
public:
    using Succeeded = decltype(HttpSession::OnResponseSuccessed);
    using Failed = decltype(HttpSession::OnResponseFailed);

    static inline Global<HttpHeaders> HTTPHeader;
    /// What every address begins with.
    static inline Global<std::string> HTTP_HOST_IP{"127.0.0.1"};
    static inline Global<std::shared_ptr<IHttpDataConvertor>> DataConvertor;
    static inline Global<std::shared_ptr<IHttpResponser>> HttpResponser;

    /// Makes the manager on first use.
    static void POST(std::shared_ptr<HttpSendPackage> package, Succeeded succeeded, Failed failed);
    void Post(std::shared_ptr<HttpSendPackage> package, Succeeded succeeded, Failed failed);
    /// Kills the requests to that path.
    static void KillSession(std::string_view netMsg);
    static void KillAllSession();

private:
    void OnCreate() override;
    void OnDestroy() override { HttpSessions->clear(); }
    void OnFixedUpdate() override { ++mSteps; }
    void OnUpdate() override;

    Routine Request(std::shared_ptr<HttpSession> session);
    static Routine Exchange(std::shared_ptr<HttpSession> session);
    static void Fail(const HttpSession& session, const std::string& error);

    static inline Global<Ref<HttpManager>> HttpManagerInstance;
    static inline Global<std::vector<std::shared_ptr<HttpSession>>> HttpSessions;
    int64_t mSteps = 0;
};

}  // namespace app
