#include "core/map_changes.h"

#include "core/modul1.h"
#include "platform/win/msgbox.h"

namespace Модуль1 {

void SavePlaces()
{
    SaveListGor(KartaHead.KListGor);
    UnsavedPlaces = false;
}

void SaveMapRegions()
{
    SaveRegions();
    UnsavedRegions = false;
}

bool AskToSaveMapChanges()
{
    if (!UnsavedPlaces && !UnsavedRegions)
        return true;
    const int answer = win::MsgBox(QStringLiteral("Сохранить изменения ?"), win::vbYesNoCancel | win::vbQuestion,
                                   QStringLiteral("Сохранение..."));
    if (answer == win::vbCancel)
        return false;
    if (answer == win::vbYes) {
        if (UnsavedPlaces)
            SavePlaces();
        if (UnsavedRegions)
            SaveMapRegions();
    }
    return true;
}

}  // namespace Модуль1
