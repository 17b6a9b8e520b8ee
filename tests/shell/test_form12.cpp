// The web-camera viewer against cameras served from 127.0.0.1: the download goes into the
// camera's cache file and shows, the cached picture shows when nothing comes, every error ends
// Text1, and the window fits the picture inside its frame.
#include "platform/vb/error.h"
#include "core/modul1.h"
#include "platform/net/http.h"
#include "platform/vb/paths.h"
#include "shell/form12.h"
#include "tests/support/http_server.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

QByteArray Jpeg(int w, int h, QColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

Модуль1::WebCamRec Camera(const QString& name, const QString& url, const QString& caption)
{
    return {name, {url}, {caption}};
}

class WebCamViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.IsListening());
        net::SetTimeouts({2000, 1000});
        Модуль1::MasWebCam = {Camera("Кремль", server.Url("/cam0.jpg"), "Красная площадь"),
                              Camera("Эйфелева башня", server.Url("/cam1.jpg"), "Марсово поле")};
    }
    void TearDown() override
    {
        viewer.reset();
        Модуль1::MasWebCam.clear();
        net::ResetTimeouts();
    }
    void Open()
    {
        viewer = std::make_unique<Form12>();
        viewer->Load();
    }
    QByteArray Cache(const QString& name) const
    {
        QFile f(folder.FilePath("WebCam/" + name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    // The picture's right and bottom edges meet the right and bottom borders.
    void ExpectFitted() const
    {
        const Form12& v = *viewer;
        EXPECT_EQ(v.width(), v.Picture1.x() + v.Picture1.width() + v.JSBORDER3.Thickness());
        EXPECT_EQ(v.height(), v.Picture1.y() + v.Picture1.height() + v.JSBORDER2.Thickness());
        EXPECT_EQ(v.JSBORDER3.x() + v.JSBORDER3.width(), v.width());
        EXPECT_EQ(v.JSBORDER2.y() + v.JSBORDER2.height(), v.height());
    }

    testsupport::TempProgramFolder folder;
    testsupport::LocalHttpServer server;
    std::unique_ptr<Form12> viewer;
};

TEST_F(WebCamViewer, ANeverSetCameraIsTheFirstWithTheCacheTempcamJpg)
{
    const QByteArray picture = Jpeg(120, 90, Qt::darkCyan);
    server.Serve("/cam0.jpg", picture);
    Open();
    EXPECT_FALSE(viewer->li.has_value());
    viewer->Command1_Click();
    EXPECT_EQ(viewer->Text1.Text(), "Кремль - скачено!");
    EXPECT_EQ(viewer->Text3.Text(), "Красная площадь");
    EXPECT_EQ(Cache("tempcam.jpg"), picture);
    EXPECT_FALSE(QFile::exists(folder.FilePath("WebCam/tempcam0.jpg")));
    EXPECT_EQ(viewer->Picture1.Picture().Width(), 120);
    EXPECT_EQ(viewer->Picture1.Picture().Height(), 90);
    ExpectFitted();
}

TEST_F(WebCamViewer, ThePickedCameraHasItsOwnCache)
{
    const QByteArray picture = Jpeg(64, 48, Qt::darkRed);
    server.Serve("/cam1.jpg", picture);
    Open();
    ASSERT_EQ(viewer->Combo1.ListCount(), 2);
    EXPECT_EQ(viewer->Combo1.List(1), "Эйфелева башня");
    viewer->Combo1.SetListIndex(1);
    viewer->Combo1_Click();
    ASSERT_EQ(viewer->li, 1);
    viewer->Command1_Click();
    EXPECT_EQ(viewer->Text1.Text(), "Эйфелева башня - скачено!");
    EXPECT_EQ(Cache("tempcam1.jpg"), picture);
    EXPECT_EQ(server.Requests("/cam0.jpg"), 0);
    ExpectFitted();
}

TEST_F(WebCamViewer, NothingDownloadedShowsTheCachedPicture)
{
    const QByteArray cached = Jpeg(80, 60, Qt::darkGreen);
    ASSERT_TRUE(folder.WriteBytes("WebCam/tempcam.jpg", cached));
    server.Serve("/cam0.jpg", QByteArray());
    Open();
    viewer->Command1_Click();
    EXPECT_EQ(viewer->Text1.Text(), "Кремль");
    EXPECT_EQ(Cache("tempcam.jpg"), cached);
    EXPECT_EQ(viewer->Picture1.Picture().Width(), 80);
    ExpectFitted();
}

TEST_F(WebCamViewer, ErrorsEndTheStatusText)
{
    const struct {
        const char* name;
        QByteArray body;  // what /cam0.jpg serves; null: nothing is served and no cache exists
        QString text;
        QByteArray cache;
    } cases[] = {
        {"not a picture", "<html>no camera</html>", "Кремль - скачено!:ERR:" + vb::StandardDescription(481), "<html>no camera</html>"},
        {"nothing and no cache", QByteArray(""), "Кремль:ERR:" + vb::StandardDescription(53), "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(folder.FilePath("WebCam/tempcam.jpg"));
        server.Serve("/cam0.jpg", c.body);
        Open();
        viewer->Command1_Click();
        EXPECT_EQ(viewer->Text1.Text(), c.text);
        EXPECT_EQ(Cache("tempcam.jpg"), c.cache);
    }
}

TEST_F(WebCamViewer, AFailedTransferKeepsTheCache)
{
    testsupport::RefusingHost refusing;
    server.Serve("/gone.jpg", "<html>404 Not Found</html>", 404);
    server.Serve("/broken.jpg", "<html>500</html>", 500);
    const struct {
        QString url;
        QString named;  // what the status text must name
    } cases[] = {
        {"http://" + refusing.Host() + "/cam0.jpg", ""},
        {server.Url("/gone.jpg"), "404 Not Found"},  // an error page is no picture
        {server.Url("/broken.jpg"), "500"},
    };
    const QByteArray cached = Jpeg(40, 30, Qt::gray);
    ASSERT_TRUE(folder.WriteBytes("WebCam/tempcam.jpg", cached));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        Модуль1::MasWebCam[0].CamURL = QStringList{c.url};
        Open();
        viewer->Command1_Click();
        EXPECT_TRUE(viewer->Text1.Text().startsWith("Кремль:ERR:")) << viewer->Text1.Text().toStdString();
        EXPECT_TRUE(viewer->Text1.Text().contains(c.named)) << viewer->Text1.Text().toStdString();
        EXPECT_EQ(Cache("tempcam.jpg"), cached);
    }
}

TEST_F(WebCamViewer, AnEmptyCameraListAppendsAnErrorEachClick)
{
    Модуль1::MasWebCam.clear();
    Open();
    EXPECT_EQ(viewer->Combo1.ListCount(), 0);
    viewer->Text1.SetText("Камера");
    viewer->Command1_Click();
    viewer->Command1_Click();
    EXPECT_EQ(viewer->Text1.Text(), "Камера:ERR:" + vb::StandardDescription(9) + ":ERR:" + vb::StandardDescription(9));
}

TEST_F(WebCamViewer, TheStartPictureFitsAndTheControlsStandInsideTheFrame)
{
    Open();
    viewer->Show();
    EXPECT_EQ(server.Requests("/cam0.jpg"), 0);
    EXPECT_EQ(viewer->Picture1.Picture().Width(), 200);
    EXPECT_EQ(viewer->Picture1.Picture().Height(), 152);
    ExpectFitted();
    const int caption = viewer->JSCAPTION1.y() + viewer->JSCAPTION1.height();
    for (QWidget* w : {static_cast<QWidget*>(&viewer->Command1), static_cast<QWidget*>(&viewer->Text1),
                       static_cast<QWidget*>(&viewer->Combo1), static_cast<QWidget*>(&viewer->Picture1)}) {
        EXPECT_GE(w->y(), caption);
        EXPECT_GE(w->x(), viewer->JSBORDER1.width());
        EXPECT_LE(w->x() + w->width(), viewer->JSBORDER3.x());
    }
}

TEST(WebCamPlace, RightOfTheMapWhereThereIsRoomNeverOverTheControlPanel)
{
    const QRect panel(6, 2, 100, 343);
    const QSize viewer(213, 260);
    const struct {
        const char* name;
        QRect area, map;
        QPoint place;
    } cases[] = {
        {"room at the right", QRect(0, 0, 1264, 900), QRect(103, 2, 690, 600), QPoint(798, 2)},
        {"pushed back to the right edge", QRect(0, 0, 900, 700), QRect(103, 2, 690, 600), QPoint(687, 2)},
        {"never over the panel", QRect(0, 0, 250, 700), QRect(103, 2, 690, 600), QPoint(111, 2)},
        {"no map window shown", QRect(0, 0, 1264, 900), QRect(), QPoint(111, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebCamPlace(c.area, c.map, panel, viewer), c.place);
    }
}

// The side panel at the right of the host area bounds the room as the area's edge does.
TEST(WebCamPlace, NeverOverTheSidePanel)
{
    const QRect panel(6, 2, 100, 343), side(800, 5, 202, 409);
    const struct {
        const char* name;
        QSize viewer;
        QPoint place;
    } cases[] = {
        {"pushed back left of the side panel", QSize(213, 260), QPoint(582, 2)},
        {"a wide picture ends at the side panel", QSize(600, 400), QPoint(195, 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WebCamPlace(QRect(0, 0, 1008, 661), QRect(103, 2, 690, 600), panel, c.viewer, side), c.place);
    }
}

}  // namespace

namespace {

TEST_F(WebCamViewer, TheStatusBoxGrowsToShowAWholeErrorAndTheControlsBelowMoveDown)
{
    testsupport::RefusingHost refusing;
    Open();
    viewer->show();
    const int captionTop = viewer->Text3.y();
    const int statusHeight = viewer->Text1.height();
    const int pictureTop = viewer->Picture1.y();
    const int height = viewer->height();
    Модуль1::MasWebCam[0].CamURL = QStringList{"http://" + refusing.Host() + "/cam0.jpg"};
    viewer->Command1_Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(viewer->Text1.Text().endsWith(vb::StandardDescription(35754))) << viewer->Text1.Text().toStdString();
    auto* box = qobject_cast<QPlainTextEdit*>(viewer->Text1.Editor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->verticalScrollBar()->maximum(), 0) << "a line of the status is out of sight";
    EXPECT_GT(viewer->Text1.height(), statusHeight);
    const int grown = viewer->Text1.height() - statusHeight;
    EXPECT_EQ(viewer->Text3.y(), captionTop + grown);
    EXPECT_EQ(viewer->Picture1.y(), pictureTop + grown);
    EXPECT_EQ(viewer->height(), height + grown);
    EXPECT_GE(viewer->Text3.y(), viewer->Text1.y() + viewer->Text1.height());
    ExpectFitted();

    // A status of one line takes the box back to the height it opened with.
    server.Serve("/cam0.jpg", Jpeg(40, 30, Qt::gray));
    Модуль1::MasWebCam[0].CamURL = QStringList{server.Url("/cam0.jpg")};
    viewer->Command1_Click();
    EXPECT_EQ(viewer->Text1.height(), statusHeight);
    EXPECT_EQ(viewer->Text3.y(), captionTop);
}

}  // namespace
