#pragma once
// Windows-1251, the Cyrillic ANSI code page of every text file the program reads and writes.
#include <QByteArray>
#include <QString>

namespace vb {

QString DecodeCp1251(const QByteArray& bytes);
// Characters the code page has no byte for become "?".
QByteArray EncodeCp1251(const QString& text);
// The first character of the text that the code page has no byte for; "" when there is none.
QString FirstNotInCp1251(const QString& text);

}  // namespace vb
