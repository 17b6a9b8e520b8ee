// The start-up's warm-up thread fills the font database while the main thread measures text and
// loads pictures as it always does.
#include "platform/gdi/canvas.h"
#include "platform/gdi/picture.h"
#include "platform/gdi/warmup.h"

#include <gtest/gtest.h>

namespace {

TEST(WarmUp, TextAndPicturesMadeMeanwhileAreAsWithoutIt)
{
    const QString caption = QStringLiteral("Африка и Средиземноморье");
    const QString jpeg = QStringLiteral(ATLAS_SOURCE_DIR "/data/Pictures/chooser.jpg");
    float width = 0;
    QImage picture;
    {
        const gdi::WarmUp warmUp;
        gdi::Canvas canvas(200, 40);
        canvas.SetFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6.75));
        width = canvas.TextWidth(caption);
        canvas.Print(caption);
        picture = gdi::LoadPicture(jpeg).Image();
    }
    gdi::Canvas canvas(200, 40);
    canvas.SetFont(gdi::MakeFont(QStringLiteral("Small Fonts"), 6.75));
    EXPECT_EQ(canvas.TextWidth(caption), width);
    EXPECT_EQ(gdi::LoadPicture(jpeg).Image(), picture);
}

}  // namespace
