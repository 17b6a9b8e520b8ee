#include "shell/form12.h"

#include "core/modul1.h"
#include "core/options.h"
#include "core/window_look.h"
#include "platform/gdi/picture.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"
#include "platform/win/twips.h"
#include "shell/form1.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr vb::Single kPictureTop = 1065;  // below the camera list
constexpr vb::Single kStatusHeight = 285;
// A status longer than this many lines is not one any download gives; it stays at that height.
constexpr int kMostStatusLines = 6;

// The height of the lines the box wraps its text into at the given outer width, as the box
// itself lays them out (a window not shown yet has not sized the box's inside); at most
// kMostStatusLines of them.
int WrappedHeight(const QPlainTextEdit& box, const QString& text, int outerWidth)
{
    const int width = outerWidth - 2 * box.frameWidth() - 2 * int(box.document()->documentMargin());
    QTextLayout layout(text, box.font());
    QTextOption option;
    option.setWrapMode(box.wordWrapMode());
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid() && lines < kMostStatusLines; line = layout.createLine()) {
        line.setLineWidth(std::max(1, width));
        height += line.height();
        ++lines;
    }
    layout.endLayout();
    return int(std::ceil(height));
}

// The picture the viewer opens with, before any camera is shown: a camera on the window's grey.
gdi::Picture StartPicture()
{
    QImage image(win::PixelsX(3000), win::PixelsY(2280), QImage::Format_RGB32);
    image.fill(QColor(205, 205, 205));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(128, 128, 128), 2));
    p.drawRect(QRectF(1, 1, image.width() - 2, image.height() - 2));
    const QPointF c(image.width() / 2.0, image.height() / 2.0);
    p.setPen(QPen(QColor(64, 64, 64), 2));
    p.setBrush(QColor(160, 160, 160));
    p.drawRoundedRect(QRectF(c.x() - 46, c.y() - 26, 72, 52), 8, 8);
    QPainterPath lens;
    lens.moveTo(c.x() + 26, c.y() - 8);
    lens.lineTo(c.x() + 50, c.y() - 22);
    lens.lineTo(c.x() + 50, c.y() + 22);
    lens.lineTo(c.x() + 26, c.y() + 8);
    lens.closeSubpath();
    p.drawPath(lens);
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(c.x() - 10, c.y()), 15, 15);
    p.setBrush(QColor(40, 90, 160));
    p.drawEllipse(QPointF(c.x() - 10, c.y()), 7, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(QPointF(c.x() - 36, c.y() - 16), 4, 4);
    p.end();
    return gdi::Picture(image);
}

}  // namespace

Form12::Form12() : win::Form(win::kFramelessWindow | Qt::Tool)
{
    setWindowTitle(QStringLiteral("WEB-камеры"));
    look::SetBackColor(*this, QColor(205, 205, 205));
    resize(win::PixelsX(3135), win::PixelsY(3000));
    JSCAPTION1.SetStyle(skin::CaptionStyle::Fixed);
    JSCAPTION1.SetShowIcon(false);

    // Several lines when the status needs them, but no frame of margins around the one line.
    Text1.SetMultiLine(true);
    if (auto* box = qobject_cast<QPlainTextEdit*>(Text1.Editor()))
        box->document()->setDocumentMargin(1);
    Text1.SetLocked(true);
    Text3.SetLocked(true);
    Combo1.SetStyle(2);
    Picture1.SetScaleMode(gdi::vbPixels);
    Picture1.SetBackColor(gdi::RGB(205, 205, 205));
    Picture1.SetAutoSize(true);
    Picture1.SetPicture(StartPicture());

    Command1.OnClick = [this] { Command1_Click(); };
    Combo1.OnClick = [this] { Combo1_Click(); };
}

template <class C>
void Form12::Place(C& control, vb::Single left, vb::Single top, std::optional<vb::Single> width,
                   std::optional<vb::Single> height)
{
    const QPoint client = skin::ClientRect(this).topLeft();
    control.Move(left + win::TwipsX(client.x()), top + win::TwipsY(client.y()), width, height);
}

void Form12::Form_Load()
{
    look::SetSkinPath({&JSCAPTION1, &JSBORDER1, &JSBORDER2, &JSBORDER3}, OPTIONS::OptSkinFile);
    skin::Arrange(this);
    Place(Command1, 75, 60, 555, 585);
    ListCameras();
    FitStatus();
}

void Form12::FitStatus()
{
    Place(Text1, 675, 45, 2325, kStatusHeight);
    vb::Single extra = 0;
    if (auto* box = qobject_cast<QPlainTextEdit*>(Text1.Editor())) {
        // The box counts a line as shown only with a pixel to spare below it.
        const int needed = WrappedHeight(*box, box->toPlainText(), Text1.width())
                           + 2 * int(box->document()->documentMargin()) + 2 * box->frameWidth() + 1;
        extra = win::TwipsY(std::max(0, needed - Text1.height()));
        Place(Text1, 675, 45, 2325, kStatusHeight + extra);
    }
    Place(Text3, 675, 375 + extra, 2325, 285);
    Place(Combo1, 75, 690 + extra, 2925, 315);
    Place(Picture1, 75, kPictureTop + extra);
    ReSizeW();
}

void Form12::ListCameras()
{
    Combo1.Clear();
    for (const Модуль1::WebCamRec& cam : Модуль1::MasWebCam)
        Combo1.AddItem(cam.CamName);
}

QString Form12::CacheFile() const
{
    const QString number = li ? QString::number(*li) : QString();
    return vb::ProgramFolder() + QStringLiteral("\\WebCam\\tempcam") + number + QStringLiteral(".jpg");
}

void Form12::Load_SlideW()
{
    try {
        const Модуль1::WebCamRec& cam = vb::At(Модуль1::MasWebCam, li.value_or(0));
        Text1.SetText(cam.CamName);
        Text3.SetText(vb::At(cam.CamText, 0));
        Inet1.Cancel();
        const QByteArray bytes = Inet1.OpenURL(vb::At(cam.CamURL, 0));
        if (!bytes.isEmpty()) {
            // Written whole through a temporary file: a failed write keeps the earlier picture.
            // A program folder without its cache folder would fail every download.
            QDir().mkpath(QFileInfo(vb::MapPath(CacheFile())).path());
            vb::WriteAllBytes(CacheFile(), bytes);
            Text1.SetText(Text1.Text() + QStringLiteral(" - скачено!"));
        }
        Picture1.SetPicture(gdi::LoadPicture(CacheFile()));
        FitStatus();
    } catch (const vb::Error& e) {
        Inet1.Cancel();
        Text1.SetText(Text1.Text() + QStringLiteral(":ERR:") + e.Description());
        FitStatus();
    }
}

void Form12::ReSizeW()
{
    // The skin's right border and bottom border take the place of the tool window's frame.
    skin::Arrange(this);
    const int right = Picture1.x() + Picture1.width() + JSBORDER3.Thickness();
    const int bottom = Picture1.y() + Picture1.height() + JSBORDER2.Thickness();
    resize(right, bottom);
    skin::Arrange(this);
    // A picture larger than the last one must not grow the viewer over the main window's panels.
    if (win::IsLoaded<Form1>() && parentWidget() == &win::DefaultInstance<Form1>().Picture1)
        win::DefaultInstance<Form1>().PlaceWebCam(*this);
}

void Form12::Command1_Click() { Load_SlideW(); }

void Form12::Combo1_Click()
{
    if (Combo1.ListIndex() >= 0)
        li = Combo1.ListIndex();
}

QPoint WebCamPlace(const QRect& area, const QRect& mapWindow, const QRect& controlPanel, const QSize& viewer,
                   const QRect& sidePanel)
{
    constexpr int kGap = 5;
    int right = area.right() + 1;
    if (sidePanel.isValid() && sidePanel.left() > controlPanel.right())
        right = std::min(right, sidePanel.left() - kGap);
    int x = mapWindow.right() + 1 + kGap;
    if (x + viewer.width() > right)
        x = right - viewer.width();
    x = std::max(x, controlPanel.right() + 1 + kGap);
    int y = std::max(mapWindow.top(), area.top());
    return {x, y};
}
