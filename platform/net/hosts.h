#pragma once
// The program's two servers: the weather provider, whose script the side panel downloads, and
// the update server, whose list the settings window reads. Tests and a developer's by-hand runs
// point them elsewhere (a local server): SetWeatherHost and SetUpdateHost, or the environment
// variables ATLAS_WEATHER_HOST and ATLAS_UPDATE_HOST at start-up. A host may carry a port
// ("127.0.0.1:8080").
#include <QString>

namespace net {

QString WeatherHost();
QString UpdateHost();
// An empty text goes back to the environment's host, else the built-in one.
void SetWeatherHost(const QString& host);
void SetUpdateHost(const QString& host);

// The name the program gives itself in its requests.
QString AgentName();

// "http://" + host + path.
QString HttpUrl(const QString& host, const QString& path);

}  // namespace net
