#include <QColor>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

namespace {
QString Delivered(const char* name) { return QStringLiteral(ATLAS_SOURCE_DIR "/data/Pictures/") + name; }
}  // namespace

TEST(DeliveredPictures, HaveTheirSizesAndFormats)
{
    struct Row { const char* file; const char* format; QSize size; };
    const Row rows[] = {
        {"splash.jpg", "jpeg", {493, 327}},     // Form7's picMain, sized to its picture
        {"chooser.jpg", "jpeg", {482, 360}},    // Form6's Picture1
        {"frame.gif", "gif", {96, 96}},         // the thumbnail list's frame
        {"frame_selected.gif", "gif", {96, 96}},
        {"clock_dial.bmp", "bmp", {50, 50}},      // Form4's Picture1, sized to its picture
        {"clock_leaf.bmp", "bmp", {76, 70}},      // Form4's Image1
        {"search_tree.bmp", "bmp", {163, 285}},   // Form5's Picture1
        {"search_panel.bmp", "bmp", {311, 75}},   // Form5's TAB_OPT(2) and TAB_OPT(3)
        {"search_name.bmp", "bmp", {16, 16}},     // Form5's ImageList1
        {"search_coords.bmp", "bmp", {16, 16}},
        {"search_saved.bmp", "bmp", {16, 16}},
        {"search_lists.bmp", "bmp", {16, 16}},
        {"weather_night.bmp", "bmp", {16, 16}},   // Form10's ImageList1 and ImageList2
        {"weather_day.bmp", "bmp", {16, 16}},
        {"weather_cloud.bmp", "bmp", {16, 16}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        QImageReader reader(Delivered(r.file));
        EXPECT_EQ(reader.format(), QByteArray(r.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), r.size);
    }
}

// The weather table's pictures stand on silver, which the image lists leave transparent.
TEST(DeliveredPictures, WeatherPicturesStandOnTheImageListsMaskColour)
{
    for (const char* file : {"weather_night.bmp", "weather_day.bmp", "weather_cloud.bmp"}) {
        SCOPED_TRACE(file);
        const QImage image(Delivered(file));
        ASSERT_FALSE(image.isNull());
        for (const QPoint corner : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
            EXPECT_EQ(QColor(image.pixel(corner)), QColor(192, 192, 192));
        int drawn = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                drawn += QColor(image.pixel(x, y)) != QColor(192, 192, 192);
        EXPECT_GT(drawn, 40);
    }
}

TEST(DeliveredPictures, FramesAreGreyAndBlueRoundedSquaresOnWhite)
{
    struct Row { const char* file; QColor inside; QColor edge; };
    const Row rows[] = {
        {"frame.gif", QColor(236, 236, 236), QColor(168, 168, 168)},
        {"frame_selected.gif", QColor(216, 230, 248), QColor(50, 110, 200)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        const QImage f(Delivered(r.file));
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(QColor(f.pixel(0, 0)), QColor(Qt::white));    // rounded corner on the white canvas
        EXPECT_EQ(QColor(f.pixel(95, 95)), QColor(Qt::white));
        EXPECT_EQ(QColor(f.pixel(48, 48)), r.inside);
        EXPECT_EQ(QColor(f.pixel(48, 0)), r.edge);
        EXPECT_EQ(QColor(f.pixel(0, 48)), r.edge);
    }
}

// The dial's hands are white, green and yellow: the face under them is blue, the corners outside
// it the clock window's grey, and the leaf is yellow inside its folded corner.
TEST(DeliveredPictures, DialIsABlueFaceAndTheLeafAYellowNoteOnTheClocksGrey)
{
    const QImage dial(Delivered("clock_dial.bmp"));
    const QImage leaf(Delivered("clock_leaf.bmp"));
    ASSERT_FALSE(dial.isNull());
    ASSERT_FALSE(leaf.isNull());
    const QColor grey(205, 205, 205);
    EXPECT_EQ(QColor(dial.pixel(0, 0)), grey);
    EXPECT_EQ(QColor(dial.pixel(49, 49)), grey);
    for (QPoint p : {QPoint(15, 30), QPoint(32, 18), QPoint(25, 10)}) {
        const QColor c(dial.pixel(p));
        EXPECT_GT(c.blue(), c.red() + 60) << p.x() << "," << p.y();
        EXPECT_GT(c.blue(), c.green() + 30) << p.x() << "," << p.y();
    }
    EXPECT_EQ(QColor(leaf.pixel(75, 69)), grey);  // cut off by the fold
    for (QPoint p : {QPoint(10, 30), QPoint(60, 8), QPoint(30, 60)}) {
        const QColor c(leaf.pixel(p));
        EXPECT_GT(c.red(), 230) << p.x() << "," << p.y();
        EXPECT_GT(c.green(), 210) << p.x() << "," << p.y();
        EXPECT_LT(c.blue(), 200) << p.x() << "," << p.y();
    }
}
