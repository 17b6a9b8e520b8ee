// Plugin's eleven arguments as every plug-in receives them: the picture's Single width and
// height rounded to 16-bit integers (to the even one at a half, as the dispatch layer rounds),
// error 6 beyond their range, and the texts as they were passed.
#include "plugins/data.h"

#include "tests/support/vb_error.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

QVariantList Args(const QVariant& width, const QVariant& height)
{
    return {1234, "Карта Мира", "-180", "90", "180", "-90", "/k/karta.jpg", "/k/Города.txt", width, height,
            "C:\\skin.jss"};
}

}  // namespace

TEST(PluginArgs, WidthAndHeightAreRoundedToSixteenBitsOrFailWithOverflow)
{
    struct Row { float single; int integer; };  // integer -1: error 6
    const Row rows[] = {{0.5f, 0},           {1.5f, 2},          {2.5f, 2},         {-0.5f, 0},
                        {654.4f, 654},       {654.6f, 655},      {32767.49f, 32767}, {32767.5f, -1},
                        {-32768.5f, -32768}, {-32768.6f, -1},    {40000.f, -1},      {NAN, -1}};
    for (const Row& r : rows) {
        plugins::PluginArgs a;
        const int error = testsupport::VbErrorOf([&] { a = plugins::ReadPluginArgs(Args(r.single, 300.f)); });
        if (r.integer == -1) {
            EXPECT_EQ(error, 6) << r.single;
            continue;
        }
        EXPECT_EQ(error, 0) << r.single;
        EXPECT_EQ(a.WHi, r.integer) << r.single;
        EXPECT_EQ(a.Hig, 300);
    }
    EXPECT_EQ(testsupport::VbErrorOf([] { plugins::ReadPluginArgs(Args(100.f, 50000.f)); }), 6);
}

TEST(PluginArgs, TextsAndTheDeviceContextArriveAsPassed)
{
    const plugins::PluginArgs a = plugins::ReadPluginArgs(Args(654.f, 485.f));
    EXPECT_EQ(a.HDCKarta, 1234);
    const QStringList texts = {a.NameKarta, a.X1K, a.Y1K, a.X2K, a.Y2K, a.FileImageK, a.FileListGor, a.SkinFile};
    EXPECT_EQ(texts, (QStringList{"Карта Мира", "-180", "90", "180", "-90", "/k/karta.jpg", "/k/Города.txt",
                                  "C:\\skin.jss"}));
    // Empty arguments are "" and 0; a text that is no number is a type mismatch.
    const plugins::PluginArgs empty = plugins::ReadPluginArgs(QVariantList(11));
    EXPECT_EQ(empty.WHi, 0);
    EXPECT_TRUE(empty.SkinFile.isEmpty());
    EXPECT_EQ(testsupport::VbErrorOf([] { plugins::ReadPluginArgs(Args("wide", 1.f)); }), 13);
}
