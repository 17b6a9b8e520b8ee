#pragma once
// Run-time errors: the program's failures are numbered as the VB run time numbers them, and
// travel as one C++ exception type until a handler traps them or the top-level handler shows
// "Ошибка выполнения 'N':" and ends the action they broke (win/application.h).
#include <QString>
#include <exception>
#include <string>

namespace vb {

class Error : public std::exception {
public:
    // The standard description of the number is used.
    explicit Error(int number);
    Error(int number, const QString& description);

    int Number() const noexcept { return number_; }
    const QString& Description() const noexcept { return description_; }
    const char* what() const noexcept override { return what_.c_str(); }
    // The file or folder that the failing file operation named, absolute; empty when the error
    // comes from no file operation.
    const QString& Path() const noexcept { return path_; }
    void SetPath(const QString& path) { path_ = path; }
    // The line of that file (from 1) whose reading failed; 0 when none is known.
    int Line() const noexcept { return line_; }
    void SetLine(int line) { line_ = line; }

private:
    int number_;
    QString description_;
    std::string what_;
    QString path_;
    int line_ = 0;
};

// The description that a Russian system's run time gives the error number ("Несоответствие
// типа" for 13); "Ошибка, определяемая приложением или объектом" for numbers it has none for.
QString StandardDescription(int number);

// The top-level handler's message: "Ошибка выполнения '13':\n\n" and the description. An error of
// a file operation adds a last line with the path it named, relative to the program folder when
// it lies inside it ("Ошибка выполнения '53':\n\nФайл не найден\nKarta/Атлантика/info.txt"), and the
// line when the error comes from reading one ("Karta/Африка/Data.txt, строка 12").
QString RunTimeErrorText(const Error& error);

[[noreturn]] void Raise(int number);
[[noreturn]] void Raise(int number, const QString& description);
// The error of a file operation, with the standard description and the path (in "\" or "/"
// form, relative to the current directory or absolute) that the operation named.
[[noreturn]] void RaiseForPath(int number, const QString& path);
// Names the file (a path as RaiseForPath takes it) and its line (0 for none) in the error.
void AttachFile(Error& error, const QString& path, int line = 0);

}  // namespace vb
