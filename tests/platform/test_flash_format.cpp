#include "platform/flash/movie_parser.h"
#include "platform/flash/shockwave_flash.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A movie whose root clip is the given JSON text.
QByteArray WithRoot(const char* root, const char* extra = "")
{
    return QByteArray(R"({"movie": 1, "size": [50, 40], )") + extra + R"("root": )" + root + "}";
}

}  // namespace

TEST(FlashFormat, ReadsAMovieWithEveryKindOfItem)
{
    const QByteArray json = WithRoot(R"({
        "vars": {"a": "1"},
        "draw": [
          {"rect": [0, 0, 10, 10], "radius": 2, "fill": {"vertical": ["#ffffff", [1, "#000000"]]}, "pen": "#11223344"},
          {"ellipse": [0, 0, 5, 5], "fill": {"radial": ["#ff0000", "#00ff00"]}},
          {"line": [0, 0, 5, 5, 9, 1], "dash": "dot", "cap": "round"},
          {"polygon": [0, 0, 5, 0, 5, 5], "fill": "#00ff00"},
          {"arc": [0, 0, 8, 8], "angles": [0, 90]},
          {"text": "Сетка", "box": [0, 0, 40, 10], "bold": true, "align": "right", "valign": "top"},
          {"use": "s", "at": [3, 4]}
        ],
        "clips": [{"name": "c", "at": [5, 5], "frames": {"0": {}, "2": {"stop": true, "actions": [{"goto": 0, "andPlay": true}]}},
                   "fields": [{"var": "t", "box": [0, 0, 10, 10], "html": true}]}]
    })", R"("symbols": {"s": [{"use": "t"}], "t": [{"rect": [0, 0, 1, 1]}]}, "text": {"px": 9}, )");
    const flash::LoadResult r = flash::ParseMovie(json, ".", "m.swf");
    ASSERT_EQ(r.error, QString());
    ASSERT_TRUE(r.movie);
    const flash::ClipDef& c = r.movie->root.clips.at(0);
    EXPECT_EQ(c.path, "/c");
    EXPECT_EQ(c.FirstFrame(), 0);
    EXPECT_EQ(c.LastFrame(), 2);
    EXPECT_EQ(c.layer.fields.at(0).var, "/c:t") << "a bare name in a clip is that clip's variable";
    EXPECT_EQ(r.movie->root.layer.draw.at(5).style.px, 9) << "the movie's text style is the default";
    EXPECT_EQ(r.movie->root.layer.draw.at(0).pen.alpha(), 0x44);
}

TEST(FlashFormat, RejectsMistakesSayingWhere)
{
    struct Row { QByteArray json; const char* fragment; };
    const Row rows[] = {
        {"{\"movie\": 1,\n \"size\": [50 40]}", "line 2, column"},
        {"[1, 2]", "not a JSON object"},
        {R"({"movie": 2, "size": [1, 1], "root": {}})", "only version 1"},
        {R"({"movie": 1, "root": {}})", "missing key \"size\""},
        {WithRoot(R"({"colour": 1})"), "root: unknown key \"colour\""},
        {WithRoot(R"({"draw": [{"rect": [0, 0, 1]}]})"), "root.draw[0].rect: [x, y, width, height]"},
        {WithRoot(R"({"draw": [{"rect": [0, 0, 1, 1], "fill": "red"}]})"), "root.draw[0].fill: a colour"},
        {WithRoot(R"({"draw": [{"rect": [0, 0, 1, 1], "fill": {"diagonal": ["#000000", "#ffffff"]}}]})"), "unknown gradient"},
        {WithRoot(R"({"draw": [{"rect": [0, 0, 1, 1], "ellipse": [0, 0, 1, 1]}]})"), "an item is one of"},
        {WithRoot(R"({"draw": [{"use": "nothing"}]})"), "no symbol \"nothing\""},
        {WithRoot(R"({})", R"("symbols": {"a": [{"use": "b"}], "b": [{"use": "a"}]}, )"), "in a circle"},
        {WithRoot(R"({"clips": [{"name": "k", "frames": {"x": {}}}]})"), "\"x\" is not a frame number"},
        {WithRoot(R"({"clips": [{"name": "k"}, {"name": "k"}]})"), "a second clip named \"k\""},
        {WithRoot(R"({"clips": [{"name": "a/b"}]})"), "not a clip name"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"goto": 2, "clip": "/kn11"}]}]})"),
         "root.buttons[0].actions[0].clip: no clip \"/kn11\""},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"goto": 2, "andPlay": 1}]}]})"), "true or false"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"toggle": "/:a", "on": 10}]}]})"), "go together"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"fscommand": ""}]}]})"), "must not be empty"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"set": "a", "goto": 1}]}]})"), "one verb"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [{"jump": 1}]}]})"), "an action is one of"},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1]}]})"), "missing key \"actions\""},
        {WithRoot(R"({"buttons": [{"box": [0, 0, 1, 1], "actions": [], "press": 1}]})"), "true or false"},
        {WithRoot(R"({"fields": [{"var": "a:b:", "box": [0, 0, 1, 1]}]})"), "not a variable path"},
        {WithRoot(R"({"fields": [{"var": "a", "box": [0, 0, 1, 1], "edited": []}]})"), "only an input field is edited"},
        {WithRoot(R"({"fields": [{"var": "a", "box": [0, 0, 1, 1], "input": true, "edited": [{"hide": "/x"}]}]})"),
         "root.fields[0].edited[0].hide: no clip \"/x\""},
        {WithRoot(R"({"clips": [{"name": "k", "frames": {"1": {}}, "start": 5}]})"), "outside the clip's frames"},
        {WithRoot(R"({"draw": [{"picture": "none.png", "box": [0, 0, 1, 1]}]})"), "cannot read the picture"},
    };
    for (const Row& r : rows) {
        const flash::LoadResult res = flash::ParseMovie(r.json, ".", "m.swf");
        EXPECT_FALSE(res.movie) << r.fragment;
        EXPECT_TRUE(res.error.startsWith("m.swf: ")) << res.error.toStdString();
        EXPECT_TRUE(res.error.contains(QString::fromUtf8(r.fragment)))
            << "expected \"" << r.fragment << "\" in: " << res.error.toStdString();
    }
}

// Symbols that use each other in a long chain, or each use the next one twice, are refused with the
// reader's message: the first would exhaust the stack of a recursive check, the second paints 2^n items.
TEST(FlashFormat, RefusesSymbolChainsTooDeepOrTooCostlyToPaint)
{
    auto chain = [](int links, int usesEach) {
        QByteArray symbols = R"("symbols": {)";
        for (int i = 0; i < links; ++i) {
            symbols += "\"s" + QByteArray::number(i) + "\": [";
            for (int u = 0; u < usesEach; ++u)
                symbols += (u ? ", " : "") + QByteArray(R"({"use": "s)") + QByteArray::number(i + 1) + "\"}";
            symbols += "], ";
        }
        symbols += "\"s" + QByteArray::number(links) + R"(": [{"rect": [0, 0, 1, 1]}]}, )";
        return WithRoot(R"({"draw": [{"use": "s0"}]})", symbols.constData());
    };
    struct Row { QByteArray json; const char* fragment; };
    const Row rows[] = {
        {chain(200000, 1), "nest more than 32 deep"},
        {chain(32, 2), "paints more than 100000 items"},
    };
    for (const Row& r : rows) {
        const flash::LoadResult res = flash::ParseMovie(r.json, ".", "m.swf");
        EXPECT_FALSE(res.movie);
        EXPECT_TRUE(res.error.startsWith("m.swf: movie.symbols: ")) << res.error.toStdString();
        EXPECT_TRUE(res.error.contains(r.fragment)) << res.error.toStdString();
    }
    const flash::LoadResult fine = flash::ParseMovie(chain(32, 1), ".", "m.swf");
    EXPECT_TRUE(fine.movie) << fine.error.toStdString();
}

TEST(FlashFormat, BrokenMovieFileShowsNothingAndKeepsVariables)
{
    const QByteArray broken[] = {
        QByteArray(),
        QByteArray("\xff\xfe\x00garbage", 10),
        WithRoot(R"({"clips": [{"name": "kn1", "frames": {"1": {"buttons": [{"box": [0, 0, 9, 9]}]}}}]})"),
        QByteArray(R"({"movie": 1, "size": [50, 40], "root": {"clips": [)"),
    };
    QTemporaryDir dir;
    for (const QByteArray& json : broken) {
        QFile f(dir.path() + "/mnsm.swf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(json);
        f.close();
        flash::ShockwaveFlash w;
        w.resize(50, 40);
        w.SetMovie(f.fileName());
        EXPECT_FALSE(w.LoadError().isEmpty());
        EXPECT_EQ(w.TCurrentFrame("/kn1"), -1);
        w.SetVariable("/:m_kn1", "1");
        EXPECT_EQ(w.GetVariable("/:m_kn1"), "1");
        QImage img(50, 40, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        w.render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(img.pixel(25, 20), qRgba(0, 0, 0, 0));
    }
}

TEST(FlashFormat, LoopingFrameActionsDoNotHang)
{
    // Two frames that send the clip to each other on entry.
    const QByteArray json = WithRoot(R"({"clips": [{"name": "k", "frames": {
        "1": {"actions": [{"goto": 2}]}, "2": {"actions": [{"goto": 1}]}}}]})");
    QTemporaryDir dir;
    QFile f(dir.path() + "/loop.swf");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
    f.close();
    flash::ShockwaveFlash w;
    w.SetMovie(f.fileName());
    ASSERT_EQ(w.LoadError(), QString());
    w.TGotoFrame("/k", 1);
    const int frame = w.TCurrentFrame("/k");
    EXPECT_TRUE(frame == 1 || frame == 2);
}
