#include "support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace engine {

using namespace std::chrono_literals;

namespace {

/// The certificate is in date and names this address: all that it lacks is a trusted signer.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    // In seconds, which X509_gmtime_adj adds to the present time: the certificate holds from a day
    // ago until a day from now.
    constexpr long kDay = 24 * 60 * 60;
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kDay);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kDay);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, since the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::Running {
    std::unique_ptr<httplib::Server> server;
    std::string scheme;
    std::jthread thread;
    int port = 0;
    std::mutex lock;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Answer(const Request&)> answer, Security security)
    : mRunning(std::make_unique<Running>()) {
    mRunning->server = security == Security::None ? std::make_unique<httplib::Server>() : SelfSignedServer();
    mRunning->scheme = security == Security::None ? "http" : "https";
    const auto handle = [this, answer](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.target, in.get_header_value("Content-Type"), in.body};
        {
            // Held for the push alone: `answer` runs unlocked, so it may itself call Requests().
            const std::scoped_lock hold(mRunning->lock);
            mRunning->requests.push_back(request);
        }
        const Answer made = answer(request);
        out.status = made.status;
        out.set_content(made.body, "application/octet-stream");
        if (!made.location.empty()) out.set_header("Location", made.location);
    };
    httplib::Server& server = *mRunning->server;
    server.set_keep_alive_max_count(1);  // Or stopping would wait for a client that has not hung up.
    server.Get(".*", handle).Post(".*", handle);
    mRunning->port = server.bind_to_any_port("127.0.0.1");
    if (mRunning->port < 0) throw std::runtime_error("no loopback port is free");
    // The thread borrows the server, which outlives it because the destructor joins before
    // mRunning goes.
    mRunning->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A server that is told to stop before it has begun would run for ever.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes listen_after_bind return; without it the join would not end.
    mRunning->server->stop();
    mRunning->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return mRunning->scheme + "://127.0.0.1:" + std::to_string(mRunning->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::scoped_lock hold(mRunning->lock);
    return mRunning->requests;
}

bool AwaitNetwork(const std::function<void()>& step, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        step();
        std::this_thread::sleep_for(500us);
    }
    // Asked once more, as the last step may have finished the work just when the time ran out.
    return done();
}

}  // namespace engine
