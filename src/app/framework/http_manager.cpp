/*
 * Sends queued posts one after another from a component's update. Post appends a waiting session,
 * OnUpdate starts the front one, and Request carries it through Exchange or Fail and then marks it
 * for removal by a later OnUpdate. The queue is static, so sessions can be killed without reaching
 * for the manager.
 */
#include "app/framework/http_manager.h"

namespace app {
namespace {

/// Asks the responder, if there is one, whether to go on.
template <class Notice, class... Args>
bool Continues(Notice notice, Args&... args) {
    // This copy keeps the responder alive during the call, even if the call replaces
    // HttpResponser.
    const std::shared_ptr<IHttpResponser> responder = *HttpManager::HttpResponser;
    return !responder || ((*responder).*notice)(args...) == HttpResponseResult::CONTINUE;
}

}  // namespace

void HttpManager::POST(std::shared_ptr<HttpSendPackage> package, Succeeded succeeded, Failed failed) {
    HttpManager& manager = *HttpManagerInstance ? **HttpManagerInstance : Node::Create("").Add<HttpManager>();
    manager.Post(std::move(package), std::move(succeeded), std::move(failed));
}

void HttpManager::Post(std::shared_ptr<HttpSendPackage> package, Succeeded succeeded, Failed failed) {
    if (!package) throw Error("there is no package to post");
    // A BREAK here drops the package before it is queued, and neither callback runs.
    if (!Continues(&IHttpResponser::OnNotifyBeforePost, *package)) return;
    HttpSessions->push_back(
        std::make_shared<HttpSession>(HttpSession{std::move(package), std::move(succeeded), std::move(failed)}));
}

void HttpManager::KillSession(std::string_view netMsg) {
    for (const auto& session : *HttpSessions)
        if (session->SendPackage->MessageAPI() == netMsg) session->IsKilled = true;
}

void HttpManager::KillAllSession() {
    for (const auto& session : *HttpSessions) session->IsKilled = true;
}

void HttpManager::OnCreate() {
    HttpManagerInstance = this;
    GetNode().SetName("_vexa_http_request");
    GetNode().KeepAcrossLoads();
    GetNode().Send("OnNotifyInitialize");
}

void HttpManager::OnUpdate() {
    auto& queue = *HttpSessions;
    // A killed session that is still Processing keeps its place at the front, or the next request
    // would start beside it.
    std::erase_if(queue,
                  [](const auto& session) { return session->IsKilled && session->State != SessionState::Processing; });
    if (queue.empty() || queue.front()->State != SessionState::Wait) return;
    queue.front()->State = SessionState::Processing;
    Start(Request(queue.front()));
}

Routine HttpManager::Request(std::shared_ptr<HttpSession> session) {
    // Waits for OnFixedUpdate to move the counter on: a request started at step 7 goes out once
    // mSteps is 8.
    co_await WaitUntil{[this, step = mSteps] { return mSteps > step; }};
    // Whatever goes wrong, the request must end, or it would block all those behind it.
    try {
        if (!session->IsKilled) co_await Exchange(session);
    } catch (const std::exception& error) {
        Guard("a failed request", [&] { Fail(*session, error.what()); });
    }
    // OnUpdate removes a session only when it is killed and no longer Processing, so both marks
    // are needed even after a success.
    session->IsKilled = true;
    session->State = SessionState::Completed;
}

Routine HttpManager::Exchange(std::shared_ptr<HttpSession> session) {
    const std::shared_ptr<IHttpDataConvertor> convertor = *DataConvertor;
    if (!convertor) {
        Log::Error("请在HttpManager中配置一个数据转化器");
        throw Error("there is no data converter");
    }
    HttpSendPackage& package = *session->SendPackage;
    // The converter may change the shared HTTPHeader, so it must run before the loop below copies
    // the headers. What it adds stays for later requests.
    WebRequest request{.url = *HTTP_HOST_IP + package.MessageAPI(),
                       .body = convertor->ConvertSendNetDataToBytes(package, *HTTPHeader)};
    for (const auto& [name, value] : *HTTPHeader)
        request.headers.push_back(std::string(name).append(": ").append(value));
    WebTransfer transfer(request);
    co_await transfer.Finished();
    // A kill during the transfer ends here, before the answer is converted or a callback is run.
    if (session->IsKilled) co_return;

    const WebResponse& response = transfer.Response();
    if (!response.Ok()) throw Error("{}", response.error);
    const auto answer = convertor->FillRevNetData(package.RelevantRevPackage(), response.body, response.headers);
    if (Continues(&IHttpResponser::OnNotifyResponseSucceed, *session)) session->OnResponseSuccessed(answer);
}

void HttpManager::Fail(const HttpSession& session, const std::string& error) {
    if (Continues(&IHttpResponser::OnNotifyResponseFailed, error, *session.SendPackage))
        session.OnResponseFailed(error);
}

}  // namespace app
