// The report-view list's pictures, tooltips and sorting, and the image lists' mask colour.
#include "platform/win/controls/imagelist.h"
#include "platform/win/controls/listview.h"
#include "tests/support/qtprint.h"
#include "tests/support/vb_error.h"

#include <QHeaderView>
#include <gtest/gtest.h>

using testsupport::VbErrorOf;

namespace {

gdi::Picture TwoColours()
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(192, 192, 192));
    image.setPixel(1, 0, qRgb(10, 20, 30));
    return gdi::Picture(image);
}

TEST(ImageList, AnIconLeavesTheMaskColourTransparent)
{
    win::ImageList images;
    images.Add(TwoColours());
    images.Add(TwoColours());
    EXPECT_EQ(VbErrorOf([&] { images.ListImage(0); }), 35600);
    EXPECT_EQ(VbErrorOf([&] { images.ListImage(3); }), 35600);
    QImage shown = images.Icon(1).pixmap(2, 1).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(1, 0), qRgb(10, 20, 30));
    images.SetUseMaskColor(false);
    shown = images.Icon(1).pixmap(2, 1).toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(192, 192, 192));
}

class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        small.Add(TwoColours());
        view.SetSmallIcons(&small);
        view.AddColumn("Город", 1500);
        view.AddColumn("", 600, 1);
        for (const auto& [city, t] : {std::pair{"Омск", "-22"}, {"анадырь", "-27"}, {"Баку", "7"},
                                      {"АНКАРА", "-4"}, {"Берлин", "-3"}, {"Бангкок", "22"}}) {
            const int row = view.AddItem(city);
            view.SetSubItem(row, 1, t);
        }
    }
    QStringList Column(int k) const
    {
        QStringList texts;
        for (int i = 1; i <= view.ListCount(); ++i)
            texts << (k == 0 ? view.ItemText(i) : view.SubItem(i, k));
        return texts;
    }

    win::ImageList small;
    win::ListView view;
};

TEST_F(ListViewTest, HeadersAndSubItemsCarryPicturesAndSubItemsToolTips)
{
    EXPECT_EQ(view.ColumnIcon(1), 0);
    EXPECT_EQ(view.ColumnIcon(2), 1);
    EXPECT_NEAR(view.ColumnWidth(2), 600, 15);
    view.SetSubItemIcon(1, 1, 1);
    view.SetSubItemToolTip(1, 1, "Облачно....");
    EXPECT_EQ(view.SubItemIcon(1, 1), 1);
    EXPECT_EQ(view.SubItemIcon(2, 1), 0);
    EXPECT_EQ(view.SubItemToolTip(1, 1), "Облачно....");
    const QImage shown = view.topLevelItem(0)->icon(1).pixmap(2, 1).toImage();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);  // the mask colour
    EXPECT_EQ(VbErrorOf([&] { view.SetSubItemIcon(1, 2, 1); }), 35600);  // past the columns
    EXPECT_EQ(VbErrorOf([&] { view.SetSubItemIcon(1, 1, 2); }), 35600);  // past the pictures
    EXPECT_EQ(VbErrorOf([&] { view.ColumnWidth(3); }), 35600);
}

TEST_F(ListViewTest, SortsByTheKeyColumnAsTextWithoutLetterCase)
{
    view.SetSorted(true);
    EXPECT_EQ(Column(0), (QStringList{"анадырь", "АНКАРА", "Баку", "Бангкок", "Берлин", "Омск"}));
    view.SetSortKey(1);
    EXPECT_EQ(Column(1), (QStringList{"-22", "-27", "-3", "-4", "22", "7"}));
    view.SetSortOrder(1);
    EXPECT_EQ(Column(1), (QStringList{"7", "22", "-4", "-3", "-27", "-22"}));
    // A row added while sorted takes its place at once.
    view.SetSortOrder(0);
    view.SetSortKey(0);
    EXPECT_EQ(view.AddItem("Абакан"), 1);
    EXPECT_EQ(view.ItemText(2), "анадырь");
}

TEST_F(ListViewTest, RowsOfEqualKeysKeepTheirOrder)
{
    for (int row : {1, 2, 3, 4, 5, 6})
        view.SetSubItem(row, 1, row % 2 ? "a" : "A");
    view.SetSortKey(1);
    view.SetSorted(true);
    EXPECT_EQ(Column(0), (QStringList{"Омск", "анадырь", "Баку", "АНКАРА", "Берлин", "Бангкок"}));
}

TEST_F(ListViewTest, AHeaderClickIsReportedAndSortsNothingByItself)
{
    QList<int> clicked;
    view.OnColumnClick = [&](vb::Integer column) { clicked << column; };
    const QStringList before = Column(0);
    emit view.header()->sectionClicked(1);
    emit view.header()->sectionClicked(0);
    EXPECT_EQ(clicked, (QList<int>{2, 1}));
    EXPECT_EQ(Column(0), before);
}

}  // namespace
