#include "platform/gdi/types.h"
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/listview.h"
#include "platform/win/controls/shape.h"
#include "platform/win/controls/treeview.h"
#include "tests/support/mouse.h"
#include "tests/support/pixels.h"
#include "tests/support/vb_error.h"

#include <QHeaderView>
#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

gdi::Picture Solid(QColor colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    return gdi::Picture(image);
}

}  // namespace

TEST(TreeView, NodesAreNumberedInTheOrderTheyAreAddedUnderTheirParents)
{
    win::TreeView tree;
    EXPECT_EQ(tree.AddNode("a"), 1);
    EXPECT_EQ(tree.AddNode("b"), 2);
    EXPECT_EQ(tree.AddNode("b1", 2), 3);
    EXPECT_EQ(tree.AddNode("b11", 3), 4);
    EXPECT_EQ(tree.NodeText(4), QStringLiteral("b11"));
    EXPECT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_FALSE(tree.Expanded(2));
    tree.EnsureVisible(4);
    EXPECT_TRUE(tree.Expanded(2));
    EXPECT_TRUE(tree.Expanded(3));
    EXPECT_EQ(VbErrorOf([&] { tree.AddNode("x", 5); }), 35600);
    EXPECT_EQ(VbErrorOf([&] { tree.NodeText(0); }), 35600);
    // Icons are numbers of the image list; one outside it is the same error.
    win::ImageList images;
    images.Add(Solid(Qt::red));
    tree.SetImageList(&images);
    EXPECT_EQ(VbErrorOf([&] { tree.AddNode("x", 0, 2); }), 35600);
    EXPECT_EQ(tree.NodeCount(), 4);
}

TEST(TreeView, NodeClickComesFromTheUserWithTheNodesNumberAndItsSelectedIcon)
{
    win::ImageList images;
    images.Add(Solid(Qt::red));
    images.Add(Solid(Qt::blue));
    win::TreeView tree;
    tree.SetImageList(&images);
    tree.resize(200, 150);
    tree.AddNode("one", 0, 1, 2);
    tree.AddNode("two", 0, 1, 1);
    tree.show();
    QList<int> clicks;
    tree.OnNodeClick = [&](vb::Integer index) { clicks << index; };
    tree.setCurrentItem(tree.topLevelItem(1));  // code selects: no event
    MouseClick(tree.viewport(), tree.visualItemRect(tree.topLevelItem(0)).center());
    EXPECT_EQ(clicks, QList<int>({1}));
    EXPECT_EQ(tree.SelectedNode(), 1);
    const QImage shown = tree.topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    EXPECT_EQ(PixelAt(shown, 8, 8), gdi::RGB(0, 0, 255));
    MouseClick(tree.viewport(), tree.visualItemRect(tree.topLevelItem(1)).center());
    EXPECT_EQ(PixelAt(tree.topLevelItem(0)->icon(0).pixmap(16, 16).toImage(), 8, 8), gdi::RGB(255, 0, 0));
    EXPECT_EQ(clicks, QList<int>({1, 2}));
}

TEST(ListView, ColumnsAndRowsWithSubItemsNumberedFromOne)
{
    win::ListView list;
    list.AddColumn("Название");
    list.AddColumn("Широта", 900);
    EXPECT_EQ(list.ColumnCount(), 2);
    EXPECT_EQ(list.columnWidth(0), 96);  // 1440 twips
    EXPECT_EQ(list.columnWidth(1), 60);
    EXPECT_EQ(list.headerItem()->text(1), QStringLiteral("Широта"));
    EXPECT_EQ(list.AddItem("Рим"), 1);
    EXPECT_EQ(list.AddItem("Осло"), 2);
    list.SetSubItem(2, 1, "59.9");
    EXPECT_EQ(list.ItemText(2), QStringLiteral("Осло"));
    EXPECT_EQ(list.SubItem(2, 1), QStringLiteral("59.9"));
    EXPECT_EQ(list.SubItem(1, 1), QString());
    EXPECT_EQ(VbErrorOf([&] { list.SetSubItem(1, 2, "x"); }), 35600);  // no third column
    EXPECT_EQ(VbErrorOf([&] { list.ItemText(3); }), 35600);
    EXPECT_EQ(VbErrorOf([&] { list.SubItem(0, 1); }), 35600);
    list.ClearItems();
    list.ClearColumns();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ColumnCount(), 0);
    EXPECT_EQ(list.ColumnText(1), QString());
}

TEST(ListView, ItemClickComesFromTheUsersClickOnARow)
{
    win::ListView list;
    list.resize(250, 150);
    list.AddColumn("Название");
    for (const char* name : {"Рим", "Осло", "Рим"})
        list.AddItem(name);
    list.show();
    QList<int> clicks;
    list.OnItemClick = [&](vb::Integer index) { clicks << index; };
    list.setCurrentItem(list.topLevelItem(0));
    MouseClick(list.viewport(), list.visualItemRect(list.topLevelItem(2)).center());
    MouseClick(list.viewport(), QPoint(5, 140));  // below the rows
    EXPECT_EQ(clicks, QList<int>({3}));
}

TEST(Shape, DrawsItsOutlineInsideItsEdgeAndLetsWhatIsBehindShow)
{
    struct Case {
        int kind;
        QRect outline;  // in the 24 x 12 control
    };
    // The square kinds take the shorter side, in the middle.
    const Case cases[] = {{0, QRect(0, 0, 24, 12)}, {1, QRect(6, 0, 12, 12)}};
    for (const Case& c : cases) {
        QWidget back;
        back.resize(24, 12);
        back.setAutoFillBackground(true);
        QPalette palette = back.palette();
        palette.setColor(QPalette::Window, Qt::white);
        back.setPalette(palette);
        win::Shape shape(&back);
        shape.setGeometry(0, 0, 24, 12);
        shape.SetKind(c.kind);
        const QImage image = back.grab().toImage();
        const QRect o = c.outline;
        for (const QPoint p : {o.topLeft(), o.topRight(), o.bottomLeft(), o.bottomRight(), QPoint(o.center().x(), o.top())})
            EXPECT_EQ(PixelAt(image, p.x(), p.y()), 0) << c.kind << " at " << p.x() << "," << p.y();
        EXPECT_EQ(PixelAt(image, o.center().x(), o.center().y()), 0xFFFFFF) << c.kind;
        if (c.kind == 1)
            EXPECT_EQ(PixelAt(image, 2, 6), 0xFFFFFF);
    }
    win::Shape shape;
    EXPECT_EQ(VbErrorOf([&] { shape.SetKind(6); }), 380);
    EXPECT_EQ(VbErrorOf([&] { shape.SetBorderWidth(0); }), 380);
}

TEST(Shape, AnOpaqueShapeFillsItsBackColourAndABorderStyleOfZeroDrawsNoOutline)
{
    QWidget back;
    back.resize(20, 10);
    back.setAutoFillBackground(true);
    QPalette palette = back.palette();
    palette.setColor(QPalette::Window, Qt::white);
    back.setPalette(palette);
    win::Shape shape(&back);
    shape.setGeometry(0, 0, 20, 10);
    shape.SetBackStyle(1);
    shape.SetBackColor(gdi::RGB(183, 183, 183));
    QImage image = back.grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 0), 0);                  // the outline
    EXPECT_EQ(PixelAt(image, 10, 5), gdi::RGB(183, 183, 183));  // the inside
    shape.SetBorderStyle(0);
    image = back.grab().toImage();
    EXPECT_EQ(PixelAt(image, 0, 0), gdi::RGB(183, 183, 183));
    EXPECT_EQ(VbErrorOf([&] { shape.SetBackStyle(2); }), 380);
    EXPECT_EQ(VbErrorOf([&] { shape.SetBorderStyle(-1); }), 380);
}
