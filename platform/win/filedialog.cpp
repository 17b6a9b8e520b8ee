#include "platform/win/filedialog.h"

#include "platform/vb/paths.h"
#include "platform/win/form.h"
#include "platform/win/msgbox.h"

#include <QApplication>
#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>

namespace win {
namespace {

struct Script {
    QList<testing::FileDialogCall> log;
    QQueue<QString> answers;
};

Script& script()
{
    static Script s;
    return s;
}

// VB's filter "Text (*.txt)|*.txt|All|*.*" as Qt's name filters.
QString QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // A text that names its patterns already ("Скрипт(*.vscr)") is shown as it stands.
        if (parts[i].endsWith(QLatin1Char('(') + parts[i + 1] + QLatin1Char(')')))
            out << parts[i];
        else
            out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

QString showDialog(bool save, const QString& title, const QString& filter, const QString& start)
{
    const QString verb = save ? QStringLiteral("Сохранить") : QStringLiteral("Открыть");
    QFileDialog dialog(DialogOwner(), title.isEmpty() ? verb : title, vb::MapPath(start),
                       QtFilter(filter));
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name typed without an extension takes that of the first file type ("*.vscr").
    const QString first = filter.section(QLatin1Char('|'), 1, 1);
    const QString suffix = first.mid(2);
    if (save && first.startsWith(QStringLiteral("*.")) && !suffix.isEmpty()
        && !suffix.contains(QRegularExpression(QStringLiteral("[*?;. ]"))))
        dialog.setDefaultSuffix(suffix);
    // Qt's own dialog, so that its texts come from the program's translation on every desktop.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The list of names alone: the detail columns' type names and dates come from the system's
    // own databases, which need not speak the program's language.
    dialog.setViewMode(QFileDialog::List);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Папка:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Имя файла:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Тип файлов:"));
    dialog.setLabelText(QFileDialog::Accept, verb);
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("Отмена"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString askFileName(bool save, const QString& title, const QString& filter, const QString& start)
{
    if (!testing::TestMode())
        return showDialog(save, title, filter, start);
    Script& s = script();
    const QString answer = s.answers.isEmpty() ? QString() : s.answers.dequeue();
    s.log.append({title, filter, start, answer, save});
    return answer;
}

}  // namespace

QString GetOpenFileName(const QString& title, const QString& filter, const QString& start)
{
    return askFileName(false, title, filter, start);
}

QString GetSaveFileName(const QString& title, const QString& filter, const QString& start)
{
    return askFileName(true, title, filter, start);
}

void CommonDialog::ShowOpen() { fileName_ = GetOpenFileName(title_, filter_, fileName_); }
void CommonDialog::ShowSave() { fileName_ = GetSaveFileName(title_, filter_, fileName_); }

namespace testing {

const QList<FileDialogCall>& FileDialogLog() { return script().log; }

void QueueFileName(const QString& path) { script().answers.enqueue(path); }

void ClearFileDialogs()
{
    script().log.clear();
    script().answers.clear();
}

}  // namespace testing
}  // namespace win
