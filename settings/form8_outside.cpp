// The settings window's actions that reach outside the program: file types, shortcuts, the
// update list and the computer's time zone. The work lives in settings/filetypes.cpp,
// settings/shortcuts.cpp and settings/updates.cpp.
#include "core/options.h"
#include "platform/win/msgbox.h"
#include "settings/filetypes.h"
#include "settings/form8.h"
#include "settings/shortcuts.h"
#include "settings/updates.h"
#include "shell/form12.h"

#include <QImage>

void Form8::Command10_Click() { filetypes::RegisterFileTypes(); }

void Form8::Slider1_Scroll()
{
    // The slider runs through the map icon and the program's own; the choice is not stored.
    if (ImageList1.Count() == 0) {
        for (const QString& file : {filetypes::IconFile(0), filetypes::ProgramIconFile()}) {
            const QImage icon(file);
            ImageList1.Add(icon.isNull() ? gdi::Picture()
                                         : gdi::Picture(icon.scaled(Picture1.ClientSize(), Qt::KeepAspectRatio,
                                                                    Qt::SmoothTransformation)));
        }
    }
    Picture1.SetPicture(ImageList1.ListImage(Slider1.Value()));
}

void Form8::Command5_Click() { shortcuts::MakeShortcut(shortcuts::Place::Desktop); }

void Form8::Command4_Click() { shortcuts::MakeShortcut(shortcuts::Place::StartMenu); }

void Form8::Command6_Click() { shortcuts::MakeShortcut(shortcuts::Place::QuickLaunch); }

void Form8::Command15_Click() { updates::CheckUpdates(MasUpdate, List5); }

// The download uses the web-camera viewer's transfer control, which loads that window hidden.
void Form8::Command16_Click() { updates::DownloadUpdate(MasUpdate, List5, win::DefaultInstance<Form12>().Inet1); }

void Form8::Check3_Click() { win::MsgBox(OPTIONS::LocalPoyas(), win::vbOKOnly); }
