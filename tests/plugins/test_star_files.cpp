// The delivered star files read as the plug-ins read them, and hold the sky as it is: the
// Sun's neighbours at their distances, the Plough and Orion where a star atlas has them.
#include "plugins/starchart/chart.h"
#include "plugins/starfield/space.h"

#include "tests/support/delivered.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Units of the 3D views: 100 a light year.
double LightYears(const starfield::Stars& s, int i)
{
    return std::sqrt(s.StarX[i] * s.StarX[i] + s.StarY[i] * s.StarY[i] + double(s.StarZ[i]) * s.StarZ[i]) / 100;
}

int IndexOf(const starfield::Stars& s, const QString& name)
{
    for (int i = 0; i < starfield::kStarCount; ++i)
        if (s.StarName[i] == name)
            return i;
    return -1;
}

}  // namespace

TEST(DeliveredStarFiles, TheSpaceFileHoldsTheBrightStarsAtTheirDistances)
{
    starfield::Stars stars;
    starfield::ReadStars(testsupport::DeliveredPath("Plugins/data1.txt"), stars);
    struct Known {
        const char* name;
        double lightYears;
    };
    for (const Known k : {Known{"Сириус", 8.6}, Known{"Вега", 25}, Known{"Арктур", 37}, Known{"Ригиль Кентаурус", 4.4}}) {
        const int i = IndexOf(stars, QString::fromUtf8(k.name));
        ASSERT_GE(i, 0) << k.name;
        EXPECT_NEAR(LightYears(stars, i), k.lightYears, k.lightYears * 0.1) << k.name;
    }
    // Polaris stands near the z axis.
    const int polaris = IndexOf(stars, QStringLiteral("Полярная"));
    ASSERT_GE(polaris, 0);
    EXPECT_GT(stars.StarZ[polaris] / LightYears(stars, polaris) / 100, 0.99);
    int inView = 0;
    for (int i = 0; i < starfield::kStarCount; ++i) {
        EXPECT_GE(LightYears(stars, i), 4) << i;  // none nearer than the nearest star
        inView += std::abs(stars.StarX[i]) < 80000 && std::abs(stars.StarY[i]) < 80000;
    }
    EXPECT_GT(inView, starfield::kStarCount * 3 / 4);
}

TEST(DeliveredStarFiles, TheChartFileReadsWholeAndPlacesThePloughAndOrion)
{
    const std::vector<starchart::ChartStar> stars =
        starchart::ReadCatalogue(testsupport::DeliveredPath("Plugins/data3.txt"));
    EXPECT_GT(stars.size(), 2000u);
    struct Known {
        const char* name;
        double ra, dec;
    };
    const Known known[] = {{"Дубхе", 165.93, 61.75}, {"Мицар", 200.98, 54.93}, {"Бетельгейзе", 88.79, 7.41},
                           {"Ригель", 78.63, -8.2}, {"Полярная", 37.95, 89.26}};
    for (const Known& k : known) {
        const auto it = std::find_if(stars.begin(), stars.end(), [&](const starchart::ChartStar& s) {
            return s.CsText3.trimmed() == QString::fromUtf8(k.name);
        });
        ASSERT_NE(it, stars.end()) << k.name;
        EXPECT_NEAR(it->CsRA, k.ra, 0.01) << k.name;
        EXPECT_NEAR(it->CsDec, k.dec, 0.5) << k.name;
        EXPECT_LE(it->CsMag, 2.5) << k.name;
    }
    for (size_t i = 0; i + 1 < stars.size(); ++i)
        ASSERT_LE(stars[i].CsMag, 9) << i;
}
