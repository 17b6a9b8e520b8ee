// The text-file reader under every file of the program: Line Input and Input # over Windows-1251
// text, as info.txt and the map header Карта.velm are read.
#include "core/modul1.h"
#include "core/modul1_karta.h"
#include "fuzz/harness.h"
#include "platform/vb/textfile.h"

void fuzz::One(const QByteArray& input)
{
    Write(QStringLiteral("Karta/m/Карта.velm"), input);
    try {
        Модуль1::ReadKartaHead(QStringLiteral("m"));
    } catch (const vb::Error&) {
    }
    vb::InputFile lines(Folder().filePath(QStringLiteral("Karta/m/Карта.velm")));
    while (!lines.Eof())
        lines.LineInput();
    vb::InputFile fields(Folder().filePath(QStringLiteral("Karta/m/Карта.velm")));
    while (!fields.Eof())
        fields.InputItem();
}
