#pragma once
// Shortcuts as the Windows Script Host makes them (CreateShortcut, the properties, Save), written
// as freedesktop launchers: a .desktop file that menus and desktops show under its file name.
// IconLocation names an icon file; WindowStyle has no counterpart and is kept for the caller.
#include <QString>
#include <QStringList>

namespace shell {

class Shortcut {
public:
    // The launcher's file, "\" or "/" separated; its name without ".desktop" is what is shown.
    explicit Shortcut(const QString& file);

    QString TargetPath;
    QString Arguments;
    QString Description;
    int WindowStyle = 1;
    QString WorkingDirectory;
    QString IconLocation;
    // Beyond what Windows shortcuts hold: the file types the program opens (MimeType=), and a
    // launcher that menus do not list (NoDisplay=), for a file manager's "open with" only.
    QStringList MimeTypes;
    bool NoDisplay = false;

    const QString& FullName() const { return file_; }
    // The entry's text.
    QString Text() const;
    // Replaces the file whole, executable so that desktops start it; false when it cannot be
    // written (the old file, if any, stays).
    bool Save() const;

private:
    QString file_;
};

// One argument of an Exec line: quoted, with the characters the freedesktop rules reserve
// escaped, so that a path with blanks or quotes stays one argument.
QString ExecArgument(const QString& argument);

}  // namespace shell
