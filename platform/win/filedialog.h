#pragma once
// The common dialog's open and save boxes. The program asks for a file through this facade only, so that a
// test can script the answer: under a test nothing is shown, every call is recorded and answered
// from a queue (an empty answer is the user's Cancel).
#include <QList>
#include <QString>

namespace win {

// VB's CommonDialog control as far as opening goes: FileName is what the last dialog returned,
// "" after a Cancel; Filter is VB's "text|pattern|text|pattern", empty for every file.
class CommonDialog {
public:
    const QString& FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }
    const QString& Filter() const { return filter_; }
    void SetFilter(const QString& filter) { filter_ = filter; }
    const QString& DialogTitle() const { return title_; }
    void SetDialogTitle(const QString& title) { title_ = title; }

    void ShowOpen();
    // The save box; a name that exists is asked about before it is taken.
    void ShowSave();

private:
    QString fileName_;
    QString filter_;
    QString title_;
};

// Shows the open dialog, starting at the file or folder given; the chosen file, or "" on Cancel.
// An empty title shows "Открыть".
QString GetOpenFileName(const QString& title, const QString& filter, const QString& start);
// The same for saving; an empty title shows "Сохранить".
QString GetSaveFileName(const QString& title, const QString& filter, const QString& start);

namespace testing {

struct FileDialogCall {
    QString title;
    QString filter;
    QString start;
    QString answer;
    bool save = false;
};

// Every open or save dialog asked for since the last ClearFileDialogs(), in order.
const QList<FileDialogCall>& FileDialogLog();
// The answers of the next dialogs; with an empty queue a dialog is cancelled.
void QueueFileName(const QString& path);
void ClearFileDialogs();

}  // namespace testing
}  // namespace win
