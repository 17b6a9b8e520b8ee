// Draws the Animals plug-in's picture from the land outlines and the Open Clip Art Library's
// SVG files, which rsvg-convert turns into images.
//   makeanimals LAND.json CLIPART_SVG_DIR OUT.png
#include "animals.h"
#include "land.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// DrawAnimals calls this for each stamp and skips a null image, so a file that cannot be rendered
// costs one animal and not the whole picture.
QImage Render(const QString& svg, int width)
{
    // One folder serves all calls and lasts until the program ends. Each call overwrites the same
    // file, which is fine because QImage has read it into memory before the next call.
    static QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("stamp.png"));
    QProcess rsvg;
    rsvg.start(QStringLiteral("rsvg-convert"),
               {QStringLiteral("-w"), QString::number(width), QStringLiteral("-o"), png, svg});
    // The wait also fails when the program could not be started or runs longer than a minute.
    if (!rsvg.waitForFinished(60000) || rsvg.exitCode() != 0) {
        std::fprintf(stderr, "cannot render %s\n", qPrintable(svg));
        return QImage();
    }
    return QImage(png);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: makeanimals LAND.json CLIPART_SVG_DIR OUT.png\n");
        return 2;
    }
    const QVector<QPolygonF> land = ReadLand(QString::fromLocal8Bit(argv[1]));
    if (land.isEmpty()) {
        std::fprintf(stderr, "no land in %s\n", argv[1]);
        return 1;
    }
    const QImage picture = DrawAnimals(land, QString::fromLocal8Bit(argv[2]), &Render);
    if (!picture.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("%dx%d picture written to %s\n", picture.width(), picture.height(), argv[3]);
    return 0;
}
