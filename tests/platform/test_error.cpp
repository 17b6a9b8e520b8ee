#include "platform/gdi/picture.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/textfile.h"
#include "tests/support/current_dir.h"
#include "tests/support/program_folder.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

TEST(Error, CarriesNumberAndStandardDescription)
{
    struct Row { int number; const char* text; };
    const Row rows[] = {
        {5, "Недопустимый вызов процедуры или аргумент"}, {6, "Переполнение"},
        {9, "Индекс вне допустимого диапазона"}, {13, "Несоответствие типа"}, {53, "Файл не найден"},
        {55, "Файл уже открыт"}, {62, "Ввод за пределами конца файла"}, {76, "Путь не найден"},
        {429, "Компоненту ActiveX не удается создать объект"},
        {438, "Объект не поддерживает это свойство или метод"},
        {450, "Неправильное число аргументов или недопустимое присвоение значения свойству"},
        {481, "Недопустимый рисунок"}, {35754, "Не удается подключиться к удаленному узлу"},
        {12345, "Ошибка, определяемая приложением или объектом"},
    };
    for (const Row& r : rows) {
        try {
            vb::Raise(r.number);
            FAIL() << "no throw";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), r.number);
            EXPECT_EQ(e.Description(), QString::fromUtf8(r.text));
        }
    }
}

TEST(Error, RunTimeErrorTextOfTheTopLevelHandler)
{
    EXPECT_EQ(vb::RunTimeErrorText(vb::Error(13)), "Ошибка выполнения '13':\n\n" + vb::StandardDescription(13));
    EXPECT_EQ(vb::RunTimeErrorText(vb::Error(53)), "Ошибка выполнения '53':\n\n" + vb::StandardDescription(53));
}

// A file operation's error names its file on the message's last line, under the program folder
// where it lies there; the description stays the run time's own.
TEST(Error, FileOperationsNameTheirPathOnTheMessagesLastLine)
{
    testsupport::TempProgramFolder folder;
    testsupport::CurrentDirectory here(folder.Path());
    ASSERT_TRUE(folder.WriteLines("Karta/Атлантика/info.txt", {"одна строка"}));
    ASSERT_TRUE(folder.WriteBytes("Oblaka/1.bmp", "BM"));
    QTemporaryDir outside;
    struct Row {
        const char* name;
        std::function<void()> operation;
        int number;
        QString shown;
    };
    const Row rows[] = {
        {"a missing file", [] { vb::ReadAllText(vb::ProgramFolder() + "\\Karta\\нет.txt"); }, 53, "Karta/нет.txt"},
        {"a missing folder", [] { vb::InputFile in("Karta\\Африка\\Data.txt"); }, 76, "Karta/Африка/Data.txt"},
        {"input past the end", [] {
             vb::InputFile in(vb::ProgramFolder() + "\\Karta\\Атлантика\\info.txt");
             in.LineInput();
             in.LineInput();
         }, 62, "Karta/Атлантика/info.txt"},
        {"a write into a missing folder", [] { vb::OutputFile out("Karta\\Африка\\Data.txt"); }, 76,
         "Karta/Африка/Data.txt"},
        {"a write over a folder", [] { vb::WriteAllText("Karta\\Атлантика", "x"); }, 75, "Karta/Атлантика"},
        {"no picture", [] { gdi::LoadPicture(vb::ProgramFolder() + "\\Oblaka\\0.bmp"); }, 53, "Oblaka/0.bmp"},
        {"a broken picture", [] { gdi::LoadPicture("Oblaka\\1.bmp"); }, 481, "Oblaka/1.bmp"},
        {"a missing folder to change to", [] { vb::ChDir("Karta\\Европа"); }, 76, "Karta/Европа"},
        {"the length of a missing file", [] { vb::FileLen("WMOD2.WAV"); }, 53, "WMOD2.WAV"},
        {"a file outside the program folder", [&] { vb::ReadAllText(outside.filePath("a.txt")); }, 53,
         outside.filePath("a.txt")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        try {
            r.operation();
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), r.number);
            EXPECT_EQ(e.Description(), vb::StandardDescription(r.number));
            EXPECT_TRUE(QFileInfo(e.Path()).isAbsolute());
            EXPECT_EQ(vb::RunTimeErrorText(e),
                      QStringLiteral("Ошибка выполнения '%1':\n\n%2\n%3").arg(r.number).arg(e.Description(), r.shown));
        }
    }
    // Errors of no file operation keep the message as it was.
    EXPECT_EQ(vb::RunTimeErrorText(vb::Error(9)), "Ошибка выполнения '9':\n\n" + vb::StandardDescription(9));
}

// An error raised while a line read from a file is worked on names that file and line; one that
// names a file of its own keeps it. Line ends count as the reader splits lines: CR LF once.
TEST(Error, WorkOnALineReadNamesTheFileAndTheLine)
{
    testsupport::TempProgramFolder folder;
    ASSERT_TRUE(folder.WriteBytes("Karta/Африка/Data.txt", "NEW=A\r\n1#2\n\r\n3#4\r5#6"));
    vb::InputFile in(vb::ProgramFolder() + "\\Karta\\Африка\\Data.txt");
    EXPECT_EQ(in.LastLine(), 0);
    const int lines[] = {1, 2, 3, 4, 5};
    for (int line : lines) {
        in.LineInput();
        EXPECT_EQ(in.LastLine(), line);
        try {
            in.OnLastLine([] { vb::Raise(9); });
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Line(), line);
            EXPECT_EQ(vb::RunTimeErrorText(e),
                      vb::RunTimeErrorText(vb::Error(9)) + QStringLiteral("\nKarta/Африка/Data.txt, строка %1").arg(line));
        }
    }
    try {
        in.OnLastLine([] { vb::RaiseForPath(53, vb::ProgramFolder() + "\\Oblaka\\0.bmp"); });
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(vb::RunTimeErrorText(e), vb::RunTimeErrorText(vb::Error(53)) + QStringLiteral("\nOblaka/0.bmp"));
    }
}
