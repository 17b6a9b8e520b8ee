#include "platform/vb/error.h"

#include "platform/vb/paths.h"

#include <QDir>
#include <QFileInfo>

#include <map>

namespace vb {

QString StandardDescription(int number)
{
    // The texts of a Russian system's run time, by number. The controls' and the transfer
    // control's own numbers are here too, so that every description comes from one table.
    static const std::map<int, const char*> texts = {
        {3, "Return без GoSub"},
        {5, "Недопустимый вызов процедуры или аргумент"},
        {6, "Переполнение"},
        {7, "Недостаточно памяти"},
        {9, "Индекс вне допустимого диапазона"},
        {10, "Массив фиксирован или временно заблокирован"},
        {11, "Деление на ноль"},
        {13, "Несоответствие типа"},
        {28, "Недостаточно места в стеке"},
        {51, "Внутренняя ошибка"},
        {52, "Неверное имя файла или номер"},
        {53, "Файл не найден"},
        {54, "Неверный режим файла"},
        {55, "Файл уже открыт"},
        {57, "Ошибка ввода/вывода устройства"},
        {58, "Файл уже существует"},
        {61, "Диск заполнен"},
        {62, "Ввод за пределами конца файла"},
        {67, "Слишком много файлов"},
        {68, "Устройство недоступно"},
        {70, "Отказано в разрешении"},
        {71, "Диск не готов"},
        {75, "Ошибка доступа к пути/файлу"},
        {76, "Путь не найден"},
        {91, "Не задана переменная объекта или переменная блока With"},
        {94, "Недопустимое использование Null"},
        {364, "Объект был выгружен"},
        {380, "Недопустимое значение свойства"},
        {381, "Недопустимый индекс массива свойств"},
        {383, "Свойство 'Text' доступно только для чтения"},
        {424, "Требуется объект"},
        {429, "Компоненту ActiveX не удается создать объект"},
        {438, "Объект не поддерживает это свойство или метод"},
        {440, "Ошибка автоматизации"},
        {450, "Неправильное число аргументов или недопустимое присвоение значения свойству"},
        {453, "Не найдена указанная функция DLL"},
        {481, "Недопустимый рисунок"},
        {35600, "Индекс вне допустимых границ"},
        {35613, "Перед использованием ImageList необходимо инициализировать"},
        {35752, "Неверный формат URL-адреса"},
        {35754, "Не удается подключиться к удаленному узлу"},
        {35756, "Ошибка запроса к серверу"},
        {35761, "Истекло время ожидания запроса"},
        {35764, "Предыдущий запрос еще выполняется"},
    };
    auto it = texts.find(number);
    return QString::fromUtf8(it != texts.end() ? it->second : "Ошибка, определяемая приложением или объектом");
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
    QString text = QStringLiteral("Ошибка выполнения '%1':\n\n%2").arg(error.Number()).arg(error.Description());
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
