#include "platform/net/hosts.h"

namespace net {

namespace {

const char* const kWeatherHost = "www.rbc.ru";
const char* const kUpdateHost = "www.tavoro.ru";

QString weatherOverride;
QString updateOverride;

QString Pick(const QString& set, const char* variable, const char* builtIn)
{
    if (!set.isEmpty())
        return set;
    const QString fromEnvironment = qEnvironmentVariable(variable);
    return fromEnvironment.isEmpty() ? QString::fromLatin1(builtIn) : fromEnvironment;
}

}  // namespace

QString WeatherHost() { return Pick(weatherOverride, "ATLAS_WEATHER_HOST", kWeatherHost); }
QString UpdateHost() { return Pick(updateOverride, "ATLAS_UPDATE_HOST", kUpdateHost); }
void SetWeatherHost(const QString& host) { weatherOverride = host; }
void SetUpdateHost(const QString& host) { updateOverride = host; }

QString AgentName() { return QStringLiteral("Velmira"); }

QString HttpUrl(const QString& host, const QString& path) { return QStringLiteral("http://") + host + path; }

}  // namespace net
