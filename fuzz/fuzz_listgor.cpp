// A map's places list, read and written back.
#include "core/modul1.h"
#include "fuzz/harness.h"

void fuzz::One(const QByteArray& input)
{
    Модуль1::AfterListGorLoaded = nullptr;
    const QString path = Write(QStringLiteral("list.txt"), input);
    Модуль1::LoadListGor(path);
    Модуль1::SaveListGor(Folder().filePath(QStringLiteral("saved.txt")));
}
