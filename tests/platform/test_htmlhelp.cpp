#include "platform/media/htmlhelp.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "tests/support/files.h"

#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <vector>

namespace {

const char* kBook = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Справка <b>Атлас</b></title>
<style>h1 { color: #336; }</style><style>p { margin: 2px; }</style></head>
<body>
<section id="start" class="page"><h1>Начало <i>работы</i></h1><p>См. <a href="#map">карту</a>.</p></section>
<section id='map'><h1>Карта</h1><p><a name="ruler">Линейка</a></p><p><a href="#ruler">ниже</a></p></section>
<section id="bare"><p>Без заголовка</p></section>
</body></html>)";

QString Write(const QTemporaryDir& dir, const QByteArray& bytes)
{
    testsupport::WriteFile(dir.filePath("HELP.chm"), bytes);
    return dir.filePath("HELP.chm");
}

TEST(HelpFile, SectionsArePagesTitledByTheirFirstHeading)
{
    const media::HelpBook book = media::ParseHelp(QString::fromUtf8(kBook));
    EXPECT_EQ(book.title, QStringLiteral("Справка Атлас"));
    EXPECT_EQ(book.style, QStringLiteral("h1 { color: #336; }p { margin: 2px; }"));
    ASSERT_EQ(book.pages.size(), 3);
    const QString ids[] = {"start", "map", "bare"};
    const QString titles[] = {QStringLiteral("Начало работы"), QStringLiteral("Карта"), QStringLiteral("bare")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(book.pages[i].id, ids[i]);
        EXPECT_EQ(book.pages[i].title, titles[i]);
    }
    EXPECT_TRUE(book.pages[2].html.contains(QStringLiteral("Без заголовка")));
    EXPECT_FALSE(book.pages[0].html.contains(QStringLiteral("Карта</h1>")));
}

TEST(HelpFile, ADocumentWithoutSectionsIsOnePage)
{
    const media::HelpBook book =
        media::ParseHelp(QStringLiteral("<html><head><title>Т</title></head><body><p>Текст</p></body></html>"));
    ASSERT_EQ(book.pages.size(), 1);
    EXPECT_EQ(book.pages[0].title, QStringLiteral("Т"));
    EXPECT_EQ(book.pages[0].html, QStringLiteral("<p>Текст</p>"));
}

TEST(HelpFile, UnclosedAndLookAlikeTagsAreNoPages)
{
    struct Row { const char* html; std::vector<const char*> ids; };
    const Row rows[] = {
        {R"(<section id="a">A</section><section id="b">never closed)", {"a"}},
        {R"(<sections id="x">no</sections><section id="y">yes</section>)", {"y"}},
        {R"(<section class="c">no id</section><SECTION ID='z'>upper</SECTION>)", {"z"}},
        {R"(<section data-id="no" id = "w">spaced</section>)", {"w"}},
    };
    for (const Row& r : rows) {
        const media::HelpBook book = media::ParseHelp(QString::fromUtf8(r.html));
        ASSERT_EQ(book.pages.size(), qsizetype(r.ids.size())) << r.html;
        for (size_t i = 0; i < r.ids.size(); ++i)
            EXPECT_EQ(book.pages[qsizetype(i)].id, QString::fromUtf8(r.ids[i])) << r.html;
    }
    EXPECT_EQ(media::ParseHelp(QStringLiteral("<title>a < b</title>")).title, QStringLiteral("a < b"));
}

// Thousands of tags that never close would make a pattern search rescan the rest of the file
// from each of them; the reader takes them in one pass.
TEST(HelpFile, AFileOfUnclosedTagsIsReadInOnePass)
{
    QString html;
    for (int i = 0; i < 100000; ++i)
        html += QStringLiteral("<section id='p'><style><h1><title><");
    const media::HelpBook book = media::ParseHelp(html);
    ASSERT_EQ(book.pages.size(), 1);
    EXPECT_EQ(book.pages[0].id, QString());
}

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        win::testing::Clear();
        owner.show();
    }
    void TearDown() override { win::testing::Clear(); }

    QTemporaryDir dir;
    QWidget owner;
};

TEST_F(HelpViewer, ShowsTheFirstPageAndFollowsLinksBetweenPages)
{
    const qint32 h = media::HtmlHelpA(win::HandleOf(&owner), Write(dir, kBook), media::HH_DISPLAY_TOPIC, 0);
    QWidget* viewer = win::WidgetOf(h);
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isWindow());
    EXPECT_EQ(viewer->parentWidget(), &owner);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Справка Атлас"));
    auto* contents = viewer->findChild<QListWidget*>("contents");
    auto* page = viewer->findChild<QTextBrowser*>("page");
    ASSERT_TRUE(contents && page);
    EXPECT_EQ(contents->count(), 3);
    EXPECT_EQ(contents->currentRow(), 0);
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Начало работы")));

    emit page->anchorClicked(QUrl("#map"));
    EXPECT_EQ(contents->currentRow(), 1);
    EXPECT_TRUE(page->toPlainText().contains(QStringLiteral("Линейка")));
    emit page->anchorClicked(QUrl("#ruler"));  // a place inside the page
    EXPECT_EQ(contents->currentRow(), 1);
    emit page->anchorClicked(QUrl("http://example.org/#start"));  // never followed
    EXPECT_EQ(contents->currentRow(), 1);

    // Asked again, the one viewer shows the default topic.
    EXPECT_EQ(media::HtmlHelpA(win::HandleOf(&owner), dir.filePath("HELP.chm"), media::HH_DISPLAY_TOPIC, 0), h);
    EXPECT_EQ(contents->currentRow(), 0);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
}

// A new viewer opens over the middle of its owner, never over the owner's top left corner
// (its menu), and stays inside the screen when the owner lies near its edge.
TEST_F(HelpViewer, OpensOverTheMiddleOfItsOwnerInsideTheScreen)
{
    const QRect screen = owner.screen()->availableGeometry();
    owner.setGeometry(screen);
    QWidget* viewer = win::WidgetOf(media::HtmlHelpA(win::HandleOf(&owner), Write(dir, kBook), media::HH_DISPLAY_TOPIC, 0));
    ASSERT_NE(viewer, nullptr);
    EXPECT_LE((viewer->frameGeometry().center() - owner.frameGeometry().center()).manhattanLength(), 2);

    delete viewer;
    owner.setGeometry(screen.right() - 100, screen.bottom() - 100, 80, 80);
    viewer = win::WidgetOf(media::HtmlHelpA(win::HandleOf(&owner), dir.filePath("HELP.chm"), media::HH_DISPLAY_TOPIC, 0));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(screen.contains(viewer->frameGeometry())) << viewer->frameGeometry().x() << "," << viewer->frameGeometry().y() << " " << viewer->frameGeometry().width() << "x" << viewer->frameGeometry().height() << " in " << screen.width() << "x" << screen.height();
}

TEST_F(HelpViewer, AFileThatCannotBeReadGetsTheViewersMessage)
{
    const QString missing = dir.filePath("нет.chm");
    const QString cases[] = {missing, dir.path()};  // a missing file, a folder
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        win::testing::Clear();
        EXPECT_EQ(media::HtmlHelpA(win::HandleOf(&owner), path, media::HH_DISPLAY_TOPIC, 0), 0);
        ASSERT_EQ(win::testing::MessageLog().size(), 1);
        EXPECT_TRUE(win::testing::MessageLog()[0].prompt.contains(path));
        EXPECT_EQ(win::testing::MessageLog()[0].title, QStringLiteral("Справка"));
    }
    EXPECT_TRUE(owner.findChildren<QTextBrowser*>().isEmpty());
}

TEST_F(HelpViewer, OtherCommandsDoNothing)
{
    EXPECT_EQ(media::HtmlHelpA(win::HandleOf(&owner), Write(dir, kBook), 0x12, 0), 0);
    EXPECT_TRUE(win::testing::MessageLog().isEmpty());
    EXPECT_TRUE(owner.findChildren<QTextBrowser*>().isEmpty());
}

}  // namespace
