// The HTTP stand-ins against a server of the test's own on 127.0.0.1: WinINet's calls as the
// weather download makes them, and the Internet transfer control.
#include "platform/net/hosts.h"
#include "platform/net/http.h"
#include "platform/net/inet.h"
#include "platform/net/wininet.h"
#include "tests/support/http_server.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testsupport::LocalHttpServer;
using testsupport::VbErrorOf;

class NetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        net::SetTimeouts({2000, 1000});
    }
    void TearDown() override { net::ResetTimeouts(); }

    // The body as WinINet hands it out, with the size of every read that returned bytes.
    QByteArray ReadAll(const QString& url, QList<int>* reads = nullptr)
    {
        const net::HINTERNET hOpen = net::InternetOpenA("test", net::INTERNET_OPEN_TYPE_PRECONFIG, "", "", 0);
        EXPECT_NE(hOpen, 0);
        const net::HINTERNET hFile = net::InternetOpenUrlA(hOpen, url, "", 0, net::INTERNET_FLAG_RELOAD, 0);
        opened = hFile != 0;
        QByteArray body;
        char buffer[2048];
        for (;;) {
            vb::Long n = -1;
            net::InternetReadFile(hFile, buffer, sizeof buffer, n);
            EXPECT_GE(n, 0);
            if (n <= 0)
                break;
            if (reads)
                reads->append(n);
            body.append(buffer, n);
        }
        if (hFile)
            EXPECT_TRUE(net::InternetCloseHandle(hFile));
        EXPECT_TRUE(net::InternetCloseHandle(hOpen));
        return body;
    }

    LocalHttpServer server;
    bool opened = false;
};

QByteArray EveryByte(int size)
{
    QByteArray b(size, '\0');
    for (int i = 0; i < size; ++i)
        b[i] = static_cast<char>(i * 7 % 256);
    return b;
}

TEST_F(NetTest, ReadsTheWholeBodyInTheCallersPortions)
{
    const QByteArray body = EveryByte(5000);
    server.Serve("/data", body);
    QList<int> reads;
    EXPECT_EQ(ReadAll(server.Url("/data"), &reads), body);
    EXPECT_EQ(reads, (QList<int>{2048, 2048, 904}));
    EXPECT_EQ(net::testing::OpenHandles(), 0);
}

TEST_F(NetTest, AnErrorStatusAndARedirectAreAnswers)
{
    server.Serve("/missing", "no such page", 404);
    server.Serve("/moved-here", "arrived");
    server.Redirect("/old", server.Url("/moved-here"));
    EXPECT_EQ(ReadAll(server.Url("/missing")), "no such page");
    EXPECT_TRUE(opened);
    EXPECT_EQ(ReadAll(server.Url("/old")), "arrived");
    EXPECT_EQ(server.Requests("/moved-here"), 1);
}

TEST_F(NetTest, NoServerGivesNoHandleAndNothingToRead)
{
    EXPECT_EQ(ReadAll("http://" + testsupport::RefusingHost().Host() + "/js/rbc_weather.js"), QByteArray());
    EXPECT_FALSE(opened);
    vb::Long n = 99;
    char buffer[16];
    EXPECT_FALSE(net::InternetReadFile(0, buffer, sizeof buffer, n));
    EXPECT_EQ(n, 0);
    EXPECT_FALSE(net::InternetCloseHandle(0));
}

TEST_F(NetTest, ASilentServerIsGivenUpAfterTheTimeOut)
{
    server.Hang("/silent");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ReadAll(server.Url("/silent")), QByteArray());
    EXPECT_FALSE(opened);
    EXPECT_EQ(server.Requests("/silent"), 1);
    EXPECT_LT(clock.elapsed(), 10000);  // a hang guard, not a speed goal
}

TEST_F(NetTest, OnlyHttpIsFetched)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("local secret");
    file.flush();
    EXPECT_EQ(ReadAll("file://" + file.fileName()), QByteArray());
    EXPECT_FALSE(opened);
    // Nor may a server send the client there.
    server.Redirect("/to-file", "file://" + file.fileName());
    EXPECT_NE(ReadAll(server.Url("/to-file")), "local secret");
}

TEST_F(NetTest, TheTransferControlReturnsTheBodyAsBytes)
{
    const QByteArray body = EveryByte(70000);
    server.Serve("/update.bin", body);
    server.Serve("/empty", "");
    net::Inet inet;
    inet.Cancel();  // nothing in progress: the next transfer runs
    EXPECT_EQ(inet.OpenURL(server.Url("/update.bin")), body);
    EXPECT_EQ(inet.OpenURL(server.Url("/empty")), QByteArray());
    EXPECT_FALSE(inet.StillExecuting());
}

TEST_F(NetTest, AFailedTransferIsTheControlsRunTimeError)
{
    server.Hang("/silent");
    server.Trickle("/trickle", 100);
    server.Serve("/ok", "ok");
    server.Serve("/missing", "<html>404 Not Found</html>", 404);
    server.Serve("/broken", "<html>500</html>", 500);
    net::SetTimeouts({2000, 1000, 1500});
    const testsupport::RefusingHost refusing;
    net::Inet inet;
    const struct {
        QString url;
        int error;
    } cases[] = {
        {"http://" + refusing.Host() + "/x", 35754},
        {server.Url("/silent"), 35761},
        {server.Url("/trickle"), 35761},  // a byte every 100 ms, past the total limit
        {server.Url("/missing"), 35756},  // an error page is no body
        {server.Url("/broken"), 35756},
        {"file:///etc/hostname", 35752},
        {"no scheme at all", 35752},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VbErrorOf([&] { inet.OpenURL(c.url); }), c.error) << c.url.toStdString();
        EXPECT_FALSE(inet.StillExecuting());
    }
    EXPECT_EQ(inet.OpenURL(server.Url("/ok")), "ok");
}

TEST_F(NetTest, TheControlNamesTheStatusOfAnErrorPage)
{
    server.Serve("/missing", "<html>404 Not Found</html>", 404);
    net::Inet inet;
    QString description;
    try {
        inet.OpenURL(server.Url("/missing"));
    } catch (const vb::Error& e) {
        description = e.Description();
    }
    EXPECT_TRUE(description.contains("404 Not Found")) << description.toStdString();
    EXPECT_EQ(inet.ResponseCode(), 404);
    EXPECT_EQ(inet.ResponseInfo(), "404 Not Found");
    server.Serve("/ok", "ok");
    EXPECT_EQ(inet.OpenURL(server.Url("/ok")), "ok");
    EXPECT_EQ(inet.ResponseCode(), 200);
}

TEST_F(NetTest, ATransferThatTricklesEndsAtTheTotalLimitOrBelowTheMinimumSpeed)
{
    server.Trickle("/trickle", 100);  // ten bytes a second, never silent for the stall time-out
    struct Case {
        const char* name;
        net::Timeouts limits;
    } cases[] = {
        {"total limit", {2000, 1000, 1500, 0, 1}},
        {"minimum speed", {2000, 1000, 60000, 100, 1}},
    };
    for (const Case& c : cases) {
        net::SetTimeouts(c.limits);
        net::Request request;
        request.url = server.Url("/trickle");
        const net::Response r = net::Get(request);
        EXPECT_EQ(r.outcome, net::Outcome::TimedOut) << c.name;
        EXPECT_TRUE(r.answered) << c.name;
        EXPECT_FALSE(r.body.isEmpty()) << c.name;
    }
}

TEST_F(NetTest, TimersGoOnWhileARequestWaits)
{
    server.Hang("/silent");
    int ticks = 0;
    QTimer clock;
    QObject::connect(&clock, &QTimer::timeout, [&] { ++ticks; });
    clock.start(20);
    net::Request request;
    request.url = server.Url("/silent");
    EXPECT_EQ(net::Get(request).outcome, net::Outcome::TimedOut);
    EXPECT_GE(ticks, 5) << "the stall time-out is 1000 ms";
}

}  // namespace

namespace {

TEST(NetHosts, ATestsHostWinsOverTheEnvironmentsWhichWinsOverTheBuiltInOne)
{
    const QString builtIn = net::WeatherHost();
    qputenv("ATLAS_WEATHER_HOST", "127.0.0.1:9");
    EXPECT_EQ(net::WeatherHost(), "127.0.0.1:9");
    net::SetWeatherHost("127.0.0.1:10");
    EXPECT_EQ(net::WeatherHost(), "127.0.0.1:10");
    EXPECT_EQ(net::HttpUrl(net::WeatherHost(), "/js/rbc_weather.js"), "http://127.0.0.1:10/js/rbc_weather.js");
    net::SetWeatherHost(QString());
    qunsetenv("ATLAS_WEATHER_HOST");
    EXPECT_EQ(net::WeatherHost(), builtIn);
    EXPECT_NE(net::UpdateHost(), builtIn);
}

}  // namespace
