#pragma once
// A home of the test's own: HOME, XDG_CONFIG_HOME and XDG_DATA_HOME point into a temporary
// folder while it lives, and the special folders follow them instead of the test folders, so
// that a test of the user's folders never reaches the real ones.
#include "platform/shell/folders.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

namespace testsupport {

class TempUserFolders {
public:
    TempUserFolders()
    {
        for (Saved& s : saved_) {
            s.set = qEnvironmentVariableIsSet(s.name);
            s.value = qgetenv(s.name);
        }
        qputenv("HOME", QFile::encodeName(Home()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(Config()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(Data()));
        shell::testing::UseEnvironmentFolders(true);
    }
    ~TempUserFolders()
    {
        shell::testing::UseEnvironmentFolders(false);
        for (const Saved& s : saved_) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }
    TempUserFolders(const TempUserFolders&) = delete;
    TempUserFolders& operator=(const TempUserFolders&) = delete;

    QString Home() const { return dir_.path() + QStringLiteral("/home"); }
    QString Config() const { return Home() + QStringLiteral("/.config"); }
    QString Data() const { return Home() + QStringLiteral("/.local/share"); }

private:
    struct Saved {
        const char* name;
        bool set = false;
        QByteArray value;
    };
    QTemporaryDir dir_;
    Saved saved_[3] = {{"HOME"}, {"XDG_CONFIG_HOME"}, {"XDG_DATA_HOME"}};
};

}  // namespace testsupport
