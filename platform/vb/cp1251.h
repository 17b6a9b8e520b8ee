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
// What a typed text holds that a field of a line file with this separator cannot keep (the
// separator, a line break, a character the code page lacks), as the words that name it to the
// user; "" when the text can be kept.
QString LineFieldFault(const QString& text, const QString& separator);

}  // namespace vb
