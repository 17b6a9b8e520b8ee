#include "settings/shortcuts.h"

#include "platform/shell/folders.h"
#include "platform/shell/shortcut.h"
#include "platform/vb/paths.h"
#include "platform/win/msgbox.h"
#include "settings/filetypes.h"

#include <QDir>

namespace shortcuts {

namespace {

const QString kName = QStringLiteral("Велмира");

QString Folder(Place place)
{
    switch (place) {
    case Place::Desktop:
        return shell::GetSpecFolder(shell::CSIDL_DESKTOP);
    case Place::StartMenu: {
        const QString programs = shell::GetSpecFolder(shell::CSIDL_PROGRAMS);
        return programs.isEmpty() ? programs : programs + QLatin1Char('/') + kName;
    }
    case Place::QuickLaunch:
        // A second launcher in the applications folder would list the program twice in the menu.
        return QString();
    }
    return QString();
}

}  // namespace

QString ShortcutFile(Place place)
{
    const QString folder = Folder(place);
    return folder.isEmpty() ? folder : folder + QLatin1Char('/') + kName + QStringLiteral(".desktop");
}

void MakeShortcut(Place place)
{
    const QString file = ShortcutFile(place);
    if (file.isEmpty()) {
        QString text = QStringLiteral("Папка для ярлыка не найдена!");
        if (place == Place::Desktop)
            text += QStringLiteral("\r\n") + shell::DesktopFolder();
        win::MsgBox(text, win::vbOKOnly);
        return;
    }
    // An existing folder is no error.
    if (place == Place::StartMenu)
        QDir().mkpath(Folder(place));
    shell::Shortcut link(file);
    link.TargetPath = filetypes::ProgramFile();
    link.Arguments = QString();
    link.Description = QStringLiteral("Велмира V3.0");
    link.WindowStyle = 1;
    // The program opens its world-map files from the current directory: started elsewhere it
    // would not find them.
    link.WorkingDirectory = vb::ProgramFolder();
    link.IconLocation = filetypes::ProgramIconFile();
    if (!link.Save())
        win::MsgBox(QStringLiteral("Не удалось записать ярлык:\r\n") + file, win::vbOKOnly);
}

}  // namespace shortcuts
