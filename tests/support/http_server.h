#pragma once
// A local HTTP server for the download tests, on 127.0.0.1 and a free port, answering from its
// own thread. Paths serve fixed bodies, or hang: they accept the request and send nothing until
// the server stops, or trickle a byte at a time. Nothing here reaches any other address.
#include <QByteArray>
#include <QString>
#include <memory>

namespace testsupport {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    bool IsListening() const;
    // "127.0.0.1:PORT", for net::SetWeatherHost and the like.
    QString Host() const;
    QString Url(const QString& path) const;

    void Serve(const QString& path, const QByteArray& body, int status = 200);
    void Redirect(const QString& path, const QString& to);
    void Hang(const QString& path);
    // Answers 200 and then sends one byte every intervalMs until the server stops.
    void Trickle(const QString& path, int intervalMs);
    // How many requests came for the path.
    int Requests(const QString& path) const;

    struct State;

private:
    std::unique_ptr<State> state_;
};

// A host on 127.0.0.1 where nothing listens: connections are refused at once. The port stays
// bound without listening while the object lives, so no other server can take it meanwhile.
class RefusingHost {
public:
    RefusingHost();
    ~RefusingHost();
    RefusingHost(const RefusingHost&) = delete;
    RefusingHost& operator=(const RefusingHost&) = delete;
    QString Host() const;

private:
    int fd_ = -1;
    int port_ = 1;
};

}  // namespace testsupport
