// Pictures: LoadPicture of BMP, GIF and JPEG files made here, its errors, and SavePicture.
#include "platform/gdi/canvas.h"
#include "platform/gdi/picture.h"
#include "platform/vb/error.h"
#include "platform/vb/textfile.h"
#include "tests/support/pixels.h"
#include "tests/support/vb_error.h"
#include "tests/support/files.h"
#include "tests/support/gif.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <functional>

using namespace gdi;

namespace {

using testsupport::TinyGif;
using testsupport::VbErrorOf;
using testsupport::WriteFile;

}  // namespace

TEST(GdiPicture, EmptyPathGivesTheEmptyPicture)
{
    Picture p = LoadPicture("");
    EXPECT_TRUE(p.IsEmpty());
    EXPECT_EQ(p.Handle(), 0);
    EXPECT_EQ(p.Width(), 0);
    EXPECT_TRUE(p.Image().isNull());
}

TEST(GdiPicture, ErrorsOfMissingFilesAndOfFilesThatAreNoPicture)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("notes.bmp"), "these are words, not a bitmap\r\n");
    WriteFile(dir.filePath("empty.gif"), "");
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(Qt::red);
    ASSERT_TRUE(png.save(dir.filePath("real.png"), "PNG"));
    struct Case {
        QString path;
        int error;
    };
    const std::vector<Case> cases = {
        {dir.filePath("missing.bmp"), 53},
        {dir.filePath("nofolder/missing.gif"), 53},
        {dir.path(), 53},
        {dir.filePath("notes.bmp"), 481},
        {dir.filePath("empty.gif"), 481},
        {dir.filePath("real.png"), 481},  // a picture box takes no PNG
    };
    for (const Case& c : cases)
        EXPECT_EQ(VbErrorOf([&] { LoadPicture(c.path); }), c.error) << c.path.toStdString();
}

TEST(GdiPicture, LoadsBmpExactly)
{
    QTemporaryDir dir;
    QImage img(3, 2, QImage::Format_RGB32);
    img.fill(qRgb(10, 20, 30));
    img.setPixel(2, 1, qRgb(200, 100, 50));
    ASSERT_TRUE(img.save(dir.filePath("a.bmp"), "BMP"));
    Picture p = LoadPicture(dir.filePath("a.bmp"));
    ASSERT_FALSE(p.IsEmpty());
    EXPECT_NE(p.Handle(), 0);
    EXPECT_EQ(p.Width(), 3);
    EXPECT_EQ(p.Height(), 2);
    EXPECT_EQ(testsupport::PixelAt(p.Image(), 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(testsupport::PixelAt(p.Image(), 2, 1), RGB(200, 100, 50));
    EXPECT_FALSE(p.HasTransparency());
}

TEST(GdiPicture, LoadsGifWithItsPaletteAndTransparency)
{
    QTemporaryDir dir;
    const std::vector<QRgb> palette = {qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(1, 2, 3)};
    WriteFile(dir.filePath("smal.gif"), TinyGif(3, 2, palette, {0, 1, 2, 3, 2, 1}));
    Picture p = LoadPicture(dir.filePath("smal.gif"));
    ASSERT_EQ(p.Width(), 3);
    ASSERT_EQ(p.Height(), 2);
    const std::map<int, char> legend = {{RGB(0, 0, 0), 'k'}, {RGB(255, 0, 0), 'r'}, {RGB(0, 255, 0), 'g'},
                                        {RGB(1, 2, 3), 'x'}};
    const std::vector<std::string> expected = {"krg", "xgr"};
    EXPECT_EQ(testsupport::PixelMap(p.Image(), legend), expected);

    // Index 0 transparent: drawn over a canvas, those pixels keep the canvas colour.
    WriteFile(dir.filePath("frame.gif"), TinyGif(3, 2, palette, {0, 1, 2, 3, 2, 0}, 0));
    Picture framed = LoadPicture(dir.filePath("frame.gif"));
    EXPECT_TRUE(framed.HasTransparency());
    Canvas c(3, 2);
    c.SetBackColor(RGB(255, 255, 255));
    c.PaintPicture(framed, 0, 0);
    std::map<int, char> withWhite = legend;
    withWhite[RGB(255, 255, 255)] = '.';
    const std::vector<std::string> drawn = {".rg", "xg."};
    EXPECT_EQ(testsupport::PixelMap(c.Image(), withWhite), drawn);
}

TEST(GdiPicture, LoadsJpeg)
{
    QTemporaryDir dir;
    QImage img(16, 8, QImage::Format_RGB32);
    img.fill(qRgb(200, 40, 40));
    ASSERT_TRUE(img.save(dir.filePath("cam.jpg"), "JPEG", 100));
    // The name does not decide: a JPEG called .bmp is still read.
    QFile::copy(dir.filePath("cam.jpg"), dir.filePath("tempcam.bmp"));
    for (const char* name : {"cam.jpg", "tempcam.bmp"}) {
        Picture p = LoadPicture(dir.filePath(name));
        ASSERT_EQ(p.Width(), 16) << name;
        EXPECT_EQ(p.Height(), 8);
        QColor c = p.Image().pixelColor(5, 5);
        EXPECT_NEAR(c.red(), 200, 3);
        EXPECT_NEAR(c.green(), 40, 3);
        EXPECT_NEAR(c.blue(), 40, 3);
    }
}

TEST(GdiPicture, SavePictureWritesA24BitBmpThatLoadsBackExactly)
{
    QTemporaryDir dir;
    Canvas c(5, 3);  // rows of 15 bytes need padding
    c.SetBackColor(RGB(120, 181, 254));
    c.PSet(0, 0, RGB(255, 0, 0));
    c.PSet(4, 2, RGB(0, 128, 0));
    const QString path = dir.filePath("tempNobl.bmp");
    WriteFile(path, "an older snapshot");
    SavePicture(c.Image(), path);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 54);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    EXPECT_EQ(quint8(bytes[28]), 24);
    EXPECT_EQ(bytes.size(), 54 + 16 * 3);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"tempNobl.bmp"});

    Picture back = LoadPicture(path);
    ASSERT_EQ(back.Width(), 5);
    ASSERT_EQ(back.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(testsupport::PixelAt(back.Image(), x, y), c.Point(x, y)) << x << "," << y;

    SavePicture(back, dir.filePath("copy.bmp"));
    EXPECT_EQ(LoadPicture(dir.filePath("copy.bmp")).Width(), 5);

    // The program builds its paths with "\".
    const QString windowsPath = QString(dir.filePath("copy.bmp")).replace('/', '\\');
    EXPECT_EQ(LoadPicture(windowsPath).Width(), 5);
}

TEST(GdiPicture, SavePictureErrors)
{
    QTemporaryDir dir;
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::black);
    EXPECT_EQ(VbErrorOf([&] { SavePicture(img, dir.filePath("no/such/folder/x.bmp")); }), 76);
    EXPECT_EQ(VbErrorOf([&] { SavePicture(Picture(), dir.filePath("x.bmp")); }), 380);
    EXPECT_FALSE(QFile::exists(dir.filePath("x.bmp")));
}

TEST(GdiPicture, HandleSelectsIntoAMemoryContext)
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(qRgb(9, 8, 7));
    Picture p(img);
    Picture copy = p;
    EXPECT_EQ(copy.Handle(), p.Handle());
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, p.Handle());
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(9, 8, 7));
    SelectObject(dc, old);
    DeleteDC(dc);
}

// Telling a JPEG or a GIF from its first bytes is ours: asking the image library which kind a file
// is would load each of its plug-ins (WebP, TIFF, MNG with their libraries) at every start.
TEST(GdiPicture, APictureLoadsOnlyTheImagePluginOfItsKind)
{
    const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/imageformats/";
    auto loaded = [&](const char* plugin) {
        void* handle = dlopen(QFile::encodeName(plugins + plugin).constData(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    };
    const std::vector<const char*> others = {"libqwebp.so", "libqtiff.so", "libqmng.so"};
    for (const char* other : others)
        if (!QFile::exists(plugins + other) || loaded(other))
            GTEST_SKIP() << other << " is not installed or already loaded";
    EXPECT_FALSE(LoadPicture(QStringLiteral(ATLAS_SOURCE_DIR "/data/Pictures/chooser.jpg")).IsEmpty());
    EXPECT_FALSE(LoadPicture(QStringLiteral(ATLAS_SOURCE_DIR "/data/Pictures/frame.gif")).IsEmpty());
    EXPECT_TRUE(loaded("libqjpeg.so"));
    for (const char* other : others)
        EXPECT_FALSE(loaded(other)) << other;
}

TEST(GdiPicture, APalettePictureShowsItsColoursThroughEveryWayIn)
{
    // An 8-bit BMP, as the cloud pictures are: kept as indices, its pixels made when asked for.
    QTemporaryDir dir;
    QImage img(5, 3, QImage::Format_Indexed8);
    img.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50), qRgb(0, 255, 7)});
    img.fill(0);
    img.setPixel(4, 2, 1);
    img.setPixel(0, 2, 2);
    ASSERT_TRUE(img.save(dir.filePath("p.bmp"), "BMP"));
    struct Way {
        const char* name;
        std::function<COLORREF(const Picture&, int, int)> at;
    };
    const Way ways[] = {
        {"Pixels", [](const Picture& p, int x, int y) { return testsupport::PixelAt(p.Pixels(), x, y); }},
        {"Image", [](const Picture& p, int x, int y) { return testsupport::PixelAt(p.Image(), x, y); }},
        {"handle",
         [](const Picture& p, int x, int y) {
             HDC dc = CreateCompatibleDC(0);
             HGDIOBJ old = SelectObject(dc, p.Handle());
             const COLORREF c = GetPixel(dc, x, y);
             SelectObject(dc, old);
             DeleteDC(dc);
             return c;
         }},
        {"PaintPicture",
         [](const Picture& p, int x, int y) {
             Canvas canvas(8, 8);
             canvas.PaintPicture(p, 0, 0);
             return canvas.Point(float(x), float(y));
         }},
    };
    for (const Way& way : ways) {
        const Picture p = LoadPicture(dir.filePath("p.bmp"));
        EXPECT_EQ(p.Width(), 5);
        EXPECT_EQ(p.Height(), 3);
        EXPECT_FALSE(p.HasTransparency());
        EXPECT_EQ(way.at(p, 1, 1), RGB(10, 20, 30)) << way.name;
        EXPECT_EQ(way.at(p, 4, 2), RGB(200, 100, 50)) << way.name;
        EXPECT_EQ(way.at(p, 0, 2), RGB(0, 255, 7)) << way.name;
        EXPECT_EQ(p.Image().format(), QImage::Format_RGB32);
        EXPECT_EQ(p.Pixels(), p.Image()) << way.name;
    }
}

// A cloud picture is checked at the start and read again when it is first shown: what it shows is
// what LoadPicture shows, and a file gone or changed in between fails at that first use.
TEST(GdiPicture, APictureLoadedForLaterShowsWhatTheFileHeldOrFailsAtItsFirstUse)
{
    QTemporaryDir dir;
    QImage img(4, 2, QImage::Format_Indexed8);
    img.setColorTable({qRgb(1, 2, 3), qRgb(250, 128, 0)});
    img.fill(0);
    img.setPixel(3, 1, 1);
    const QString path = dir.filePath("c.bmp");
    ASSERT_TRUE(img.save(path, "BMP"));

    const Picture later = LoadPictureLater(path);
    EXPECT_EQ(later.Width(), 4);
    EXPECT_EQ(later.Height(), 2);
    EXPECT_EQ(later.Pixels(), LoadPicture(path).Image());
    EXPECT_EQ(testsupport::PixelAt(later.Image(), 3, 1), RGB(250, 128, 0));
    // Once shown it keeps its pixels: the file is no longer needed.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(testsupport::PixelAt(later.Image(), 0, 0), RGB(1, 2, 3));

    const struct {
        const char* name;
        std::function<void()> change;
        int error;
    } cases[] = {
        {"removed", [&] { QFile::remove(path); }, 53},
        {"another size", [&] { QFile::remove(path); img.copy(0, 0, 2, 2).save(path, "BMP"); }, 481},
        {"no picture", [&] { QFile::remove(path); vb::WriteAllBytes(path, "not a picture"); }, 481},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path);
        ASSERT_TRUE(img.save(path, "BMP"));
        const Picture p = LoadPictureLater(path);
        c.change();
        try {
            (void)p.Image();
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), c.error);
        }
    }
    // The start-up's check is LoadPicture's.
    QFile::remove(path);
    try {
        (void)LoadPictureLater(path);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.Number(), 53);
    }
}
