#include "tests/support/http_server.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace testsupport {

struct LocalHttpServer::State {
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::condition_variable released;
    bool stopping = false;
    std::map<std::string, int> requests;
    // What each path does; a later Serve of a path replaces the earlier one.
    std::map<std::string, std::function<void(httplib::Response&)>> routes;

    void Route(const std::string& path, std::function<void(httplib::Response&)> answer)
    {
        std::lock_guard<std::mutex> lock(mutex);
        routes[path] = std::move(answer);
    }

    void Answer(const httplib::Request& req, httplib::Response& res)
    {
        std::function<void(httplib::Response&)> answer;
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++requests[req.path];
            const auto it = routes.find(req.path);
            if (it != routes.end())
                answer = it->second;
        }
        if (answer)
            answer(res);
        else
            res.status = 404;
    }
};

LocalHttpServer::LocalHttpServer() : state_(std::make_unique<State>())
{
    state_->server.Get(".*", [s = state_.get()](const httplib::Request& req, httplib::Response& res) {
        s->Answer(req, res);
    });
    state_->port = state_->server.bind_to_any_port("127.0.0.1");
    if (state_->port > 0)
        state_->thread = std::thread([s = state_.get()] { s->server.listen_after_bind(); });
    // stop() does nothing before the accept loop runs, so a test that ends at once would leave
    // the thread waiting for ever: wait for the loop (connections made meanwhile queue).
    for (int i = 0; i < 5000 && state_->port > 0 && !state_->server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LocalHttpServer::~LocalHttpServer()
{
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stopping = true;
    }
    state_->released.notify_all();
    state_->server.stop();
    if (state_->thread.joinable())
        state_->thread.join();
}

bool LocalHttpServer::IsListening() const { return state_->port > 0; }
QString LocalHttpServer::Host() const { return QStringLiteral("127.0.0.1:%1").arg(state_->port); }
QString LocalHttpServer::Url(const QString& path) const { return QStringLiteral("http://") + Host() + path; }

void LocalHttpServer::Serve(const QString& path, const QByteArray& body, int status)
{
    state_->Route(path.toStdString(), [b = body.toStdString(), status](httplib::Response& res) {
        res.status = status;
        res.set_content(b, "application/octet-stream");
    });
}

void LocalHttpServer::Redirect(const QString& path, const QString& to)
{
    state_->Route(path.toStdString(), [t = to.toStdString()](httplib::Response& res) { res.set_redirect(t); });
}

void LocalHttpServer::Hang(const QString& path)
{
    state_->Route(path.toStdString(), [s = state_.get()](httplib::Response& res) {
        std::unique_lock<std::mutex> lock(s->mutex);
        s->released.wait(lock, [s] { return s->stopping; });
        res.status = 503;
    });
}

void LocalHttpServer::Trickle(const QString& path, int intervalMs)
{
    state_->Route(path.toStdString(), [s = state_.get(), intervalMs](httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [s, intervalMs](size_t, httplib::DataSink& sink) {
            std::unique_lock<std::mutex> lock(s->mutex);
            if (s->released.wait_for(lock, std::chrono::milliseconds(intervalMs), [s] { return s->stopping; })) {
                sink.done();
                return true;
            }
            lock.unlock();
            return sink.write("x", 1);
        });
    });
}

int LocalHttpServer::Requests(const QString& path) const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    const auto it = state_->requests.find(path.toStdString());
    return it == state_->requests.end() ? 0 : it->second;
}

RefusingHost::RefusingHost()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0
        && ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port_ = ntohs(addr.sin_port);
}

RefusingHost::~RefusingHost()
{
    if (fd_ >= 0)
        ::close(fd_);
}

QString RefusingHost::Host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

}  // namespace testsupport
