#include "plugins/animals/form1.h"

#include "core/window_look.h"
#include "platform/gdi/types.h"

#include <QImage>

namespace Animals {
namespace {

constexpr qint32 kBack = gdi::RGB(205, 205, 205);

// The picture is built into the library, as a form's picture is.
gdi::Picture AnimalsPicture() { return gdi::Picture(QImage(QStringLiteral(":/Animals/animals.png"))); }

}  // namespace

Form1::Form1() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    resize(win::PixelsX(4365), win::PixelsY(4770));
    look::SetBackColor(*this, QColor(205, 205, 205));

    Frame3.SetCaption(QStringLiteral("Animals - TavoroStudio"));
    Frame3.SetBackColor(kBack);
    Frame3.Move(0, 0, 4335, 4755);

    Picture1.SetBorderStyle(0);
    Picture1.Move(30, 195, 4280, 4485);
    Picture1.SetPicture(AnimalsPicture());

    Label1.SetBackStyle(0);
    Label1.SetAlignment(2);
    Label1.Move(2895, 3810, 1290, 645);
    Label1.SetCaption(QStringLiteral("Рисунки — общественное достояние"));
}

}  // namespace Animals
