/*
 * Sends real requests through the transfer class to a server on the loopback interface and checks
 * the body, status or error that comes back. Each request runs as a routine owned by a node, and
 * the test steps frames until the routine has stored its response. The handler's paths each stand
 * for one behaviour, such as a redirect, an endless loop or an answer that does not come.
 */
#include "engine/net/web_transfer.h"

#include <latch>

#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace engine {
namespace {

using testing::HasSubstr;
using Answer = LoopbackServer::Answer;

// The request is taken by value because the routine outlives the call that starts it. The response
// pointer must stay valid until the routine ends or its owner is destroyed.
Routine Fetch(WebRequest request, std::optional<WebResponse>* response) {
    WebTransfer transfer(request);
    co_await transfer.Finished();
    *response = transfer.Response();
}

class Web : public EngineTest {
protected:
    // A destructor's body runs before the members are destroyed, so a handler still waiting on
    // "/silent" is released before the server goes.
    ~Web() override { mTestOver.count_down(); }

    WebResponse Send(WebRequest request) {
        std::optional<WebResponse> response;
        Node::Create("Owner").Start(Fetch(std::move(request), &response));
        EXPECT_FALSE(response) << "it ended inside the call";
        AwaitNetwork([&] { Frames(); }, [&] { return response.has_value(); });
        return response.value();
    }

    // Declared before the server, and so destroyed after it, because the handler waits on it.
    std::latch mTestOver{1};
    LoopbackServer mServer{[this](const LoopbackServer::Request& request) -> Answer {
        if (request.target == "/echo") return {.body = request.method + " " + request.contentType + " " + request.body};
        if (request.target == "/moved") return {.status = 302, .location = "/echo"};
        if (request.target == "/loop") return {.status = 302, .location = "/loop"};
        if (request.target == "/escape") return {.status = 302, .location = "ftp://127.0.0.1/"};
        if (request.target == "/large") return {.body = std::string(300'000, 'x')};
        if (request.target == "/silent") mTestOver.wait();
        return {.status = 404, .body = "no such page"};
    }};
};

TEST_F(Web, GetsPostsAndFollowsRedirects) {
    // The explicit length keeps the zero byte, which shows that bodies are not cut off as C
    // strings.
    const std::string body("a\0b", 3);
    EXPECT_EQ(Send({.url = mServer.Url("/echo"), .body = body, .headers = {"Content-Type: text/plain"}}).body,
              "POST text/plain " + body);
    const WebResponse moved = Send({.url = mServer.Url("/moved")});
    // A GET without a content type or a body is echoed as the method and two spaces.
    EXPECT_EQ(std::tie(moved.status, moved.body, moved.error), std::tuple(200, "GET  ", ""));
    // The limit is inclusive: exactly 300,000 bytes pass, while a limit of 299,999 fails in the
    // next test.
    EXPECT_EQ(Send({.url = mServer.Url("/large"), .maxBytes = 300'000}).body.size(), 300'000u);
}

TEST_F(Web, SaysWhyARequestFailed) {
    const std::pair<WebRequest, const char*> cases[] = {
        {{.url = mServer.Url("/missing")}, "404"},
        {{.url = mServer.Url("/large"), .maxBytes = 299'999}, "longer than"},
        {{.url = mServer.Url("/loop")}, "redirects"},
        {{.url = mServer.Url("/silent"), .timeout = 0.05f}, "Timeout"},
        {{.url = mServer.Url("/escape")}, "Unsupported protocol"},
        {{.url = "file:///etc/hostname"}, "Unsupported protocol"},
        {{.url = ""}, "URL"},
    };
    for (const auto& [request, reason] : cases) EXPECT_THAT(Send(request).error, HasSubstr(reason)) << request.url;
}

TEST_F(Web, RefusesACertificateThatNobodyVouchesFor) {
    const LoopbackServer impostor([](const auto&) { return Answer{.body = "trust me"}; },
                                  LoopbackServer::Security::SelfSigned);
    const WebResponse response = Send({.url = impostor.Url(), .body = "a secret"});
    EXPECT_THAT(response.error, HasSubstr("peer certificate"));
    // The connection must be refused during the handshake, before the body has been sent.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(Web, DiesWithItsOwner) {
    std::optional<WebResponse> abandoned;
    Node& owner = Node::Create("Owner");
    owner.Start(Fetch({.url = mServer.Url("/echo")}, &abandoned));
    owner.DestroyNow();
    // A second full exchange gives the abandoned request time in which it would have stored its
    // response, had it lived on.
    EXPECT_TRUE(Send({.url = mServer.Url("/echo")}).Ok());
    EXPECT_FALSE(abandoned);
}

}  // namespace
}  // namespace engine
