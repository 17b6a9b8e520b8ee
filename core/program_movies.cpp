#include "core/program_movies.h"

#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/win/msgbox.h"

#include <QFile>

namespace Модуль1 {

void SetProgramMovie(flash::ShockwaveFlash& player, const QString& file)
{
    const QString path = vb::ProgramFolder() + QStringLiteral("\\") + file;
    player.SetMovie(path);
    if (player.LoadError().isEmpty())
        return;
    // Missing, unreadable, or a file that holds no movie the player can play.
    QFile movie(vb::MapPath(path));
    vb::Error error(!vb::FileExists(path) ? 53 : !movie.open(QIODevice::ReadOnly) ? 75 : 380);
    vb::AttachFile(error, path);
    win::MsgBox(vb::RunTimeErrorText(error), win::vbOKOnly | win::vbCritical);
}

}  // namespace Модуль1
