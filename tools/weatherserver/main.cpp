// A weather provider on this computer, for trying the weather download by hand: serves the
// download tests' script (140 cities with Cyrillic names) at /js/rbc_weather.js on 127.0.0.1.
//   weather_server [PORT] [--silent]
// --silent accepts every request and never answers, to see the download give up.
#include "tests/support/weather_fixture.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

int main(int argc, char** argv)
{
    int port = 8080;
    bool silent = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--silent") == 0)
            silent = true;
        else if ((port = std::atoi(argv[i])) <= 0 || port > 65535) {
            std::fprintf(stderr, "usage: weather_server [PORT] [--silent]\n");
            return 2;
        }
    }
    const std::string script = testsupport::WeatherScript(testsupport::FixtureWeather()).toStdString();
    httplib::Server server;
    server.Get("/js/rbc_weather.js", [&](const httplib::Request& req, httplib::Response& res) {
        std::printf("%s %s\n", req.method.c_str(), req.path.c_str());
        std::fflush(stdout);
        if (silent)
            std::this_thread::sleep_for(std::chrono::hours(1));
        res.set_content(script, "application/javascript; charset=windows-1251");
    });
    std::printf("Serving http://127.0.0.1:%d/js/rbc_weather.js%s\n"
                "Start the program against it from its folder:\n"
                "  ATLAS_WEATHER_HOST=127.0.0.1:%d ./atlasdesk\n"
                "Ctrl+C stops the server.\n",
                port, silent ? " (never answering)" : "", port);
    std::fflush(stdout);
    if (!server.listen("127.0.0.1", port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    return 0;
}
