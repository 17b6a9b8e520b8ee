#include "platform/vb/error.h"

#include "platform/vb/paths.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace vb {

QString StandardDescription(int number)
{
    static const std::map<int, const char*> texts = {
        {3, "Return without GoSub"},
        {5, "Invalid procedure call or argument"},
        {6, "Overflow"},
        {7, "Out of memory"},
        {9, "Subscript out of range"},
        {10, "This array is fixed or temporarily locked"},
        {11, "Division by zero"},
        {13, "Type mismatch"},
        {28, "Out of stack space"},
        {52, "Bad file name or number"},
        {53, "File not found"},
        {54, "Bad file mode"},
        {55, "File already open"},
        {57, "Device I/O error"},
        {58, "File already exists"},
        {61, "Disk full"},
        {62, "Input past end of file"},
        {67, "Too many files"},
        {68, "Device unavailable"},
        {70, "Permission denied"},
        {71, "Disk not ready"},
        {75, "Path/File access error"},
        {76, "Path not found"},
        {91, "Object variable or With block variable not set"},
        {94, "Invalid use of Null"},
        {380, "Invalid property value"},
        {424, "Object required"},
        {429, "ActiveX component can't create object"},
        {438, "Object doesn't support this property or method"},
        {440, "Automation error"},
        {450, "Wrong number of arguments or invalid property assignment"},
        {453, "Specified DLL function not found"},
        {481, "Invalid picture"},
    };
    auto it = texts.find(number);
    return QString::fromLatin1(it != texts.end() ? it->second
                                                 : "Application-defined or object-defined error");
}

Error::Error(int number) : Error(number, StandardDescription(number)) {}

Error::Error(int number, const QString& description)
    : number_(number), description_(description),
      what_("Run-time error '" + std::to_string(number) + "': " + description.toStdString())
{
}

namespace {

// A user with several map folders must see which file failed: the path under the program
// folder where it lies there, else the whole path.
QString ShownPath(const QString& absolute)
{
    const QString relative = QDir(ProgramFolder()).relativeFilePath(absolute);
    if (relative.isEmpty() || relative == QLatin1String("..") || relative.startsWith(QLatin1String("../")))
        return QDir::toNativeSeparators(absolute);
    return QDir::toNativeSeparators(relative);
}

}  // namespace

QString RunTimeErrorText(const Error& error)
{
    QString text = QStringLiteral("Run-time error '%1':\n\n%2").arg(error.Number()).arg(error.Description());
    if (!error.Path().isEmpty())
        text += QLatin1Char('\n') + ShownPath(error.Path());
    if (!error.Path().isEmpty() && error.Line() > 0)
        text += QStringLiteral(", строка %1").arg(error.Line());
    return text;
}

void Raise(int number) { throw Error(number); }
void Raise(int number, const QString& description) { throw Error(number, description); }

void RaiseForPath(int number, const QString& path)
{
    Error error(number);
    AttachFile(error, path);
    throw error;
}

void AttachFile(Error& error, const QString& path, int line)
{
    if (path.isEmpty())
        return;
    error.SetPath(QDir::cleanPath(QFileInfo(MapPath(path)).absoluteFilePath()));
    error.SetLine(line);
}

}  // namespace vb
