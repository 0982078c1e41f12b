#include "support/loopback_server.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace engine {

using namespace std::chrono_literals;

struct LoopbackServer::Running {
    httplib::Server server;
    std::jthread thread;
    int port = 0;
    std::mutex lock;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer(std::function<Answer(const Request&)> answer) : mRunning(std::make_unique<Running>()) {
    const auto handle = [this, answer](const httplib::Request& in, httplib::Response& out) {
        const Request request{in.method, in.target, in.get_header_value("Content-Type"), in.body};
        {
            const std::scoped_lock hold(mRunning->lock);
            mRunning->requests.push_back(request);
        }
        const Answer made = answer(request);
        out.status = made.status;
        out.set_content(made.body, "application/octet-stream");
        if (!made.location.empty()) out.set_header("Location", made.location);
    };
    httplib::Server& server = mRunning->server;
    server.Get(".*", handle).Post(".*", handle);
    mRunning->port = server.bind_to_any_port("127.0.0.1");
    if (mRunning->port < 0) throw std::runtime_error("no loopback port is free");
    mRunning->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A server that is told to stop before it has begun would run for ever.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    mRunning->server.stop();
    mRunning->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(mRunning->port) + path;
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
    return done();
}

}  // namespace engine
