#include "core/modul1.h"
#include "platform/vb/convert.h"
#include "platform/vb/paths.h"
#include "platform/vb/regional.h"
#include "platform/vb/textfile.h"
#include "tests/support/current_dir.h"
#include "tests/support/program_folder.h"
#include "tests/support/qtprint.h"
#include "tests/support/delivered.h"
#include "tests/support/vb_error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace Модуль1;
using testsupport::VbErrorOf;

namespace {

const QString kWorld = QStringLiteral("Karta/КартаМира/");

class Places : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.IsValid());
        cwd_ = std::make_unique<testsupport::CurrentDirectory>(folder_.Path());
        ResetData();
    }
    void TearDown() override
    {
        AfterListGorLoaded = nullptr;
        ResetData();
        cwd_.reset();
    }
    QString Write(const QString& name, const QStringList& lines)
    {
        EXPECT_TRUE(folder_.WriteLines(name, lines));
        return folder_.FilePath(name);
    }
    QString WriteEmpty(const QString& name)
    {
        EXPECT_TRUE(folder_.WriteBytes(name, QByteArray()));
        return folder_.FilePath(name);
    }
    static void SetCameras(const QStringList& names)
    {
        MasWebCam.clear();
        for (const QString& n : names)
            MasWebCam.push_back(WebCamRec{n, {"u"}, {"c"}});
    }

    testsupport::TempProgramFolder folder_;
    std::unique_ptr<testsupport::CurrentDirectory> cwd_;
};

void ExpectPlace(const GorodRec& a, const GorodRec& b)
{
    EXPECT_EQ(a.GorShow, b.GorShow);
    EXPECT_EQ(a.GorName, b.GorName);
    EXPECT_EQ(a.GorLat, b.GorLat);
    EXPECT_EQ(a.GorLon, b.GorLon);
    EXPECT_EQ(a.GorPoyas, b.GorPoyas);
    EXPECT_EQ(a.GorTemper, b.GorTemper);
    EXPECT_EQ(a.GorRazmer, b.GorRazmer);
    EXPECT_EQ(a.GorText7, b.GorText7);
}

// A number as the places list keeps it: seven significant digits.
vb::Single Seven(vb::Single v) { return static_cast<vb::Single>(QString::number(v, 'g', 7).toDouble()); }

QStringList TemperRows(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("Город%1/ %1/-%1").arg(i);
    return rows;
}

}  // namespace

TEST_F(Places, ListGorFieldsAreReadByTheirRules)
{
    struct Row { const char* line; GorodRec place; };
    const Row rows[] = {
        {"1##Москва##55.75##37.62##3####1##", {true, "Москва", 55.75f, 37.62f, 3, "", 1, ""}},
        {"True##Рим##41,9##12.5##-2.5##12##3.5##текст##лишнее", {true, "Рим", 41, 12.5f, -2, "12", 4, "текст"}},
        {"0##B##-1e1##.5##2.5######", {false, "B", -10, 0.5f, 2, "", 0, ""}},
        {"-1## x ##  12 .5##abc######7## a b ", {true, " x ", 12.5f, 0, 0, "", 7, " a b "}},
        {"False##D##1.5D1##-0.5##-3.5##132##-2##", {false, "D", 15, -0.5f, -4, "132", -2, ""}},
    };
    // Data files keep "." as the decimal sign whatever the regional settings say.
    const vb::RegionalOverride russian(vb::Regional::Russian());
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        LoadListGor(Write("list.txt", {r.line}));
        ASSERT_EQ(MasGor.size(), 1u);
        ExpectPlace(MasGor[0], r.place);
    }
}

TEST_F(Places, ListGorKeepsFileOrderAndThenRunsTheHook)
{
    std::vector<QString> seen;
    int calls = 0;
    AfterListGorLoaded = [&] {
        ++calls;
        for (const GorodRec& g : MasGor)
            seen.push_back(g.GorName);
    };
    MasGor.resize(5);
    LoadListGor(Write("list.txt", {"1##A##1##2##3####1##", "1##Б##1##2##3####1##", "1##C##1##2##3####1##"}));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, (std::vector<QString>{"A", "Б", "C"}));
}

TEST_F(Places, MalformedListGorRaisesAndSkipsTheHook)
{
    struct Row { const char* name; QStringList lines; int error; };
    const Row rows[] = {
        {"flag not a Boolean", {"yes##A##1##2##3##4##5##6"}, 13},
        {"empty flag", {"##A##1##2##3##4##5##6"}, 13},
        {"zone out of Integer", {"1##A##1##2##40000##4##5##6"}, 6},
        {"size out of Integer", {"1##A##1##2##3##4##-40000##6"}, 6},
        {"latitude out of Single", {"1##A##1e39##2##3##4##5##6"}, 6},
        {"seven fields", {"1##A##1##2##3##4##5"}, 9},
        {"empty line", {"1##A##1##2##3##4##5##6", ""}, 9},
        {"single # separators make the whole line the flag", {"1#A#1#2#3#4#5#6"}, 13},
    };
    int calls = 0;
    AfterListGorLoaded = [&] { ++calls; };
    for (const Row& r : rows) {
        const QString path = Write("list.txt", r.lines);
        EXPECT_EQ(VbErrorOf([&] { LoadListGor(path); }), r.error) << r.name;
    }
    EXPECT_EQ(VbErrorOf([&] { LoadListGor(WriteEmpty("empty.txt")); }), 9);
    EXPECT_EQ(VbErrorOf([&] { LoadListGor(folder_.FilePath("none.txt")); }), 53);
    EXPECT_EQ(VbErrorOf([&] { LoadListGor(folder_.FilePath("none\\list.txt")); }), 76);
    EXPECT_EQ(calls, 0);
}

TEST_F(Places, SavedListGorHasTheLineFormInWindows1251)
{
    MasGor = {{false, "Москва", 55.75f, 37.62f, 3, "", 1, ""}, {true, "Лима", -12.05f, -77.04f, -5, "17", 2, "x y"}};
    const QString path = folder_.FilePath("list.txt");
    const vb::RegionalOverride russian(vb::Regional::Russian());
    SaveListGor(path);
    EXPECT_EQ(vb::ReadAllBytes(path),
              vb::EncodeCp1251("1##Москва##55.75##37.62##3####1##\r\n1##Лима##-12.05##-77.04##-5##17##2##x y\r\n"));
}

TEST_F(Places, SavedListGorReadsBackToSevenSignificantDigits)
{
    const std::vector<GorodRec> places = {
        {false, "Москва", 55.7558f, 37.6173f, 3, "", 1, ""},
        {true, "Сидней", -33.86882f, 151.20929f, 10, "132", 0, "текст/с,знаками"},
        {true, "Тест", 12.3456789f, -123.456789f, -12, "0", -1, " "},
        {true, "Малые", 0.5f, -0.00001234567f, 0, "", 32767, ""},
        {true, "Ноль", 0, 1e-20f, -32768, "5", 3, "a"},
    };
    MasGor = places;
    const QString path = folder_.FilePath("list.txt");
    ASSERT_TRUE(folder_.WriteLines("list.txt", QStringList(20, "1##старое##1##2##3####1##")));
    SaveListGor(path);
    LoadListGor(path);
    ASSERT_EQ(MasGor.size(), places.size());
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].GorName.toStdString());
        GorodRec expected = places[i];
        expected.GorShow = true;
        expected.GorLat = Seven(expected.GorLat);
        expected.GorLon = Seven(expected.GorLon);
        ExpectPlace(MasGor[i], expected);
    }
}

TEST_F(Places, SaveListGorOnAFullDiskRaises61AndKeepsTheOldList)
{
    ASSERT_TRUE(folder_.WriteLines("list.txt", {"1##старое##1##2##3####1##"}));
    const QByteArray before = vb::ReadAllBytes(folder_.FilePath("list.txt"));
    MasGor = {{true, "Новое", 1, 2, 3, "", 1, ""}};
    vb::testing::FailWritesAfter(7);
    EXPECT_EQ(VbErrorOf([&] { SaveListGor(folder_.FilePath("list.txt")); }), 61);
    vb::testing::FailWritesAfter(-1);
    EXPECT_EQ(vb::ReadAllBytes(folder_.FilePath("list.txt")), before);
}

TEST_F(Places, SaveListGorRefusesAPlaceThatWouldNotReadBackAndKeepsTheOldList)
{
    ASSERT_TRUE(folder_.WriteLines("list.txt", {"1##старое##1##2##3####1##"}));
    const QByteArray before = vb::ReadAllBytes(folder_.FilePath("list.txt"));
    const GorodRec good{true, "Москва", 55.75f, 37.62f, 3, "", 1, ""};
    struct Row {
        const char* name;
        GorodRec place;
    };
    const Row rows[] = {
        {"separator in the name", {true, "Нью##Йорк", 40.7f, -74, -5, "", 1, ""}},
        {"line break in the name", {true, "Арх\r\nСевер", 64.5f, 40.5f, 3, "", 1, ""}},
        {"lone line feed", {true, "Арх\nСевер", 64.5f, 40.5f, 3, "", 1, ""}},
        {"separator in the weather row", {true, "Рим", 41.9f, 12.5f, 1, "1##2", 1, ""}},
        {"separator in the further text", {true, "Рим", 41.9f, 12.5f, 1, "", 1, "a##b"}},
        {"a letter the code page lacks", {true, "Café", 48.9f, 2.35f, 1, "", 1, ""}},
        {"a sign the code page lacks", {true, "Рим ★", 41.9f, 12.5f, 1, "", 1, ""}},
    };
    for (const Row& r : rows) {
        MasGor = {good, r.place};
        QString description;
        try {
            SaveListGor(folder_.FilePath("list.txt"));
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.Number(), 5) << r.name;
            description = e.Description();
        }
        EXPECT_TRUE(description.contains(r.place.GorName)) << r.name;
        EXPECT_EQ(vb::ReadAllBytes(folder_.FilePath("list.txt")), before) << r.name;
    }
}

TEST_F(Places, SaveListGorIntoAMissingFolderRaises76)
{
    MasGor = {{true, "A", 1, 2, 3, "", 1, ""}};
    EXPECT_EQ(VbErrorOf([&] { SaveListGor(folder_.FilePath("none\\list.txt")); }), 76);
    EXPECT_FALSE(QFileInfo::exists(folder_.FilePath("none")));
}

TEST_F(Places, WeatherBaseRowsAndDate)
{
    QStringList rows = TemperRows(133);
    rows[0] = "Москва/ 5/-3";
    rows[1] = "Рим/ 2.5/ 3.5";
    rows[2] = "Икс/abc/";
    rows[3] = "\"Кавычки/ 1/ 2\"";
    rows[132] = "  Последний/ 10/ 0";
    Write("temper.vtem", rows + QStringList{"База Погоды на: 27.12.2025 12:00:00"});
    // The weather base belongs to the program folder, whatever the current directory is.
    QTemporaryDir elsewhere;
    testsupport::CurrentDirectory away(elsewhere.path());
    LoadTemper();
    ASSERT_EQ(MasTemper.size(), 133u);
    struct Expect { int i; const char* name; int t1, t2; };
    for (const Expect& e : {Expect{0, "Москва", 5, -3}, {1, "Рим", 2, 4}, {2, "Икс", 0, 0}, {3, "Кавычки", 1, 2},
                            {77, "Город77", 77, -77}, {132, "Последний", 10, 0}}) {
        EXPECT_EQ(MasTemper[e.i].TemGor, QString::fromUtf8(e.name)) << e.i;
        EXPECT_EQ(MasTemper[e.i].TemT1, e.t1) << e.i;
        EXPECT_EQ(MasTemper[e.i].TemT2, e.t2) << e.i;
    }
    EXPECT_EQ(TemperDate, "База Погоды на: 27.12.2025 12:00:00");
}

TEST_F(Places, MalformedWeatherBaseRaises)
{
    const QString date = "База Погоды на: 27.12.2025 12:00:00";
    auto with = [&](int i, const QString& row) {
        QStringList rows = TemperRows(133);
        rows[i] = row;
        return rows + QStringList{date};
    };
    struct Row { const char* name; QStringList lines; int error; };
    const Row rows[] = {
        {"no date line", TemperRows(133), 62},
        {"short base", TemperRows(120), 62},
        {"row without /", with(5, "Город"), 9},
        {"row with one temperature", with(5, "Город/ 1"), 9},
        {"temperature out of Integer", with(5, "Город/ 1/ 99999"), 6},
        {"comma in a name starts another item", with(5, "Нью,Йорк/ 1/ 2"), 9},
    };
    // A base that fails leaves the rows and the date read before, whole.
    Write("temper.vtem", with(0, "Прежний/ 1/ 2"));
    LoadTemper();
    for (const Row& r : rows) {
        Write("temper.vtem", r.lines);
        EXPECT_EQ(VbErrorOf([] { LoadTemper(); }), r.error) << r.name;
        ASSERT_EQ(MasTemper.size(), 133u) << r.name;
        EXPECT_EQ(MasTemper[0].TemGor, "Прежний") << r.name;
        EXPECT_EQ(MasTemper[5].TemGor, "Город5") << r.name;
        EXPECT_EQ(TemperDate, date) << r.name;
    }
    QFile::remove(folder_.FilePath("temper.vtem"));
    EXPECT_EQ(VbErrorOf([] { LoadTemper(); }), 53);
}

TEST_F(Places, WebCameraPairsFollowFieldThree)
{
    using Pairs = std::vector<std::pair<QString, QString>>;
    struct Row { const char* line; Pairs pairs; int error; };
    const Row rows[] = {
        {"Кремль#x#url#caption", {{"url", "caption"}}, 0},
        {"Cam#x#u1#1#u2#c2", {{"u1", "1"}, {"u2", "c2"}}, 0},
        {"Cam#x#u1#2#u2#c2#u3#c3#extra", {{"u1", "2"}, {"u2", "c2"}, {"u3", "c3"}}, 0},
        {"Cam#x#u1# 1.4 камеры#u2#c2", {{"u1", " 1.4 камеры"}, {"u2", "c2"}}, 0},
        {"Cam#x#u1#1#u2", {}, 9},
        {"Cam#x#u1#-1", {}, 9},
        {"Cam#x#u1", {}, 9},
        {"", {}, 9},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        Write(kWorld + "WEBCAMERS.txt", {r.line});
        ASSERT_EQ(VbErrorOf([] { LoadWebCams(); }), r.error);
        if (r.error)
            continue;
        ASSERT_EQ(MasWebCam.size(), 1u);
        EXPECT_EQ(MasWebCam[0].CamName, QString::fromUtf8(r.line).section("#", 0, 0));
        ASSERT_EQ(MasWebCam[0].CamURL.size(), qsizetype(r.pairs.size()));
        ASSERT_EQ(MasWebCam[0].CamText.size(), qsizetype(r.pairs.size()));
        for (size_t i = 0; i < r.pairs.size(); ++i) {
            EXPECT_EQ(MasWebCam[0].CamURL[i], r.pairs[i].first);
            EXPECT_EQ(MasWebCam[0].CamText[i], r.pairs[i].second);
        }
    }
}

TEST_F(Places, WebCameraListOneEntryPerLine)
{
    Write(kWorld + "WEBCAMERS.txt", {"A#x#ua#ca", "Б#x#u1#1#u2#c2", "C#x#uc#cc"});
    LoadWebCams();
    ASSERT_EQ(MasWebCam.size(), 3u);
    EXPECT_EQ(MasWebCam[1].CamName, "Б");
    EXPECT_EQ(MasWebCam[1].CamURL, (QStringList{"u1", "u2"}));
    EXPECT_EQ(MasWebCam[2].CamText, (QStringList{"cc"}));

    WriteEmpty(kWorld + "WEBCAMERS.txt");
    EXPECT_EQ(VbErrorOf([] { LoadWebCams(); }), 9);
    QFile::remove(folder_.FilePath(kWorld + "WEBCAMERS.txt"));
    EXPECT_EQ(VbErrorOf([] { LoadWebCams(); }), 53);
}

TEST_F(Places, WorldCitiesFieldsCamerasAndAlwaysLabelledNames)
{
    SetCameras({"Alpha", "Beta", "Gamma", "Delta", "Eps", "Zeta"});
    Write(kWorld + "k_set.txt", {"Москва", "Paris"});
    Write(kWorld + "NEW KARTA.txt", {"Москва#1#55.75#37.62#Москва Zeta и Gamma#t5#2",
                                     "москва#1#1#2#нет камеры#x#0",
                                     "Paris #2#48.85#2.35#Beta#x#2.5",
                                     "Paris#2#48,85#2.35#alpha#x#3.5#лишнее"});
    LoadGorMira();
    ASSERT_EQ(MasGorMira.size(), 4u);
    const GorMiraRec& m = MasGorMira[0];
    EXPECT_TRUE(m.MirAlways);
    EXPECT_EQ(m.MirName, "Москва");
    EXPECT_EQ(m.MirGroup, "1");
    EXPECT_EQ(m.MirLat, 55.75f);
    EXPECT_EQ(m.MirLon, 37.62f);
    EXPECT_EQ(m.MirNadpis, "Москва Zeta и Gamma");
    EXPECT_EQ(m.MirText5, "t5");
    EXPECT_EQ(m.MirInt6, 2);
    EXPECT_EQ(m.MirWebCam, 5);  // the last camera found wins

    struct Expect { bool always; int cam; float lat; int int6; };
    const Expect rest[] = {{false, -1, 1, 0}, {false, 1, 48.85f, 2}, {true, -1, 48, 4}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(MasGorMira[i + 1].MirAlways, rest[i].always) << i + 1;
        EXPECT_EQ(MasGorMira[i + 1].MirWebCam, rest[i].cam) << i + 1;
        EXPECT_EQ(MasGorMira[i + 1].MirLat, rest[i].lat) << i + 1;
        EXPECT_EQ(MasGorMira[i + 1].MirInt6, rest[i].int6) << i + 1;
    }
}

TEST_F(Places, CameraWithAnEmptyNameIsFoundInEveryLabel)
{
    SetCameras({"A", "", "B"});
    Write(kWorld + "k_set.txt", {"x"});
    Write(kWorld + "NEW KARTA.txt", {"c1#g#1#2#xyz#t#0", "c2#g#1#2#A#t#0", "c3#g#1#2#B и A#t#0"});
    LoadGorMira();
    ASSERT_EQ(MasGorMira.size(), 3u);
    EXPECT_EQ(MasGorMira[0].MirWebCam, 1);
    EXPECT_EQ(MasGorMira[1].MirWebCam, 1);
    EXPECT_EQ(MasGorMira[2].MirWebCam, 2);
}

TEST_F(Places, MalformedWorldCitiesRaise)
{
    struct Row { const char* name; QStringList kset; QStringList cities; bool noCameras; int error; };
    const Row rows[] = {
        {"six fields", {"x"}, {"c#g#1#2#n#t"}, false, 9},
        {"empty line", {"x"}, {"c#g#1#2#n#t#0", ""}, false, 9},
        {"number out of Integer", {"x"}, {"c#g#1#2#n#t#40000"}, false, 6},
        {"empty k_set.txt", {}, {"c#g#1#2#n#t#0"}, false, 9},
        {"empty NEW KARTA.txt", {"x"}, {}, false, 9},
        {"cameras not loaded", {"x"}, {"c#g#1#2#n#t#0"}, true, 9},
    };
    for (const Row& r : rows) {
        SetCameras(r.noCameras ? QStringList{} : QStringList{"cam"});
        r.kset.isEmpty() ? WriteEmpty(kWorld + "k_set.txt") : Write(kWorld + "k_set.txt", r.kset);
        r.cities.isEmpty() ? WriteEmpty(kWorld + "NEW KARTA.txt") : Write(kWorld + "NEW KARTA.txt", r.cities);
        EXPECT_EQ(VbErrorOf([] { LoadGorMira(); }), r.error) << r.name;
    }
    QFile::remove(folder_.FilePath(kWorld + "k_set.txt"));
    EXPECT_EQ(VbErrorOf([] { LoadGorMira(); }), 53);
}

TEST_F(Places, WorldFilesAreOpenedRelativeToTheCurrentDirectory)
{
    Write(kWorld + "WEBCAMERS.txt", {"Программа#x#u#c"});
    Write(kWorld + "k_set.txt", {"x"});
    Write(kWorld + "NEW KARTA.txt", {"c#g#1#2#Программа#t#0"});
    QTemporaryDir other;
    {
        testsupport::CurrentDirectory away(other.path());
        EXPECT_EQ(VbErrorOf([] { LoadWebCams(); }), 76);
        EXPECT_EQ(VbErrorOf([] { LoadGorMira(); }), 76);
        QDir(other.path()).mkpath(kWorld);
        vb::WriteAllText(other.filePath(kWorld + "WEBCAMERS.txt"), "Другая#x#u#c\r\n");
        LoadWebCams();
        EXPECT_EQ(MasWebCam[0].CamName, "Другая");
    }
    LoadWebCams();
    LoadGorMira();
    EXPECT_EQ(MasWebCam[0].CamName, "Программа");
    EXPECT_EQ(MasGorMira[0].MirWebCam, 0);
}

namespace {

const QString kDelivered = testsupport::DeliveredPath();

class DeliveredData : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetData();
        vb::SetProgramFolder(kDelivered);
    }
    void TearDown() override
    {
        FreeRegions();
        ResetData();
        vb::SetProgramFolder(QString());
    }
    static QStringList Missing(const QStringList& relative)
    {
        QStringList missing;
        for (const QString& r : relative)
            if (!QFileInfo::exists(kDelivered + "/" + r))
                missing << r;
        return missing;
    }
};

}  // namespace

TEST_F(DeliveredData, WorldFilesAndWeatherBaseLoad)
{
    const QStringList missing = Missing({kWorld + "WEBCAMERS.txt", kWorld + "k_set.txt", kWorld + "NEW KARTA.txt",
                                         "temper.vtem"});
    if (!missing.isEmpty())
        GTEST_SKIP() << "not delivered yet: " << missing.join(", ").toStdString();
    testsupport::CurrentDirectory here(kDelivered);
    ASSERT_EQ(VbErrorOf([] { LoadWebCams(); }), 0);
    ASSERT_EQ(VbErrorOf([] { LoadGorMira(); }), 0);
    ASSERT_EQ(VbErrorOf([] { LoadTemper(); }), 0);
    EXPECT_FALSE(MasWebCam.empty());
    EXPECT_FALSE(MasGorMira.empty());
    EXPECT_TRUE(std::any_of(MasGorMira.begin(), MasGorMira.end(), [](const GorMiraRec& m) { return m.MirAlways; }));
    EXPECT_EQ(MasTemper.size(), 133u);
}

TEST_F(DeliveredData, TimeZonesOfMoscowAndLondon)
{
    if (!Missing({"datchp.txt"}).isEmpty())
        GTEST_SKIP() << "datchp.txt not delivered yet";
    ASSERT_EQ(VbErrorOf([] { LoadPoyasa(vb::ProgramFolder() + "\\datchp.txt"); }), 0);
    EXPECT_EQ(FindPoyas(37.6f, 55.75f), 3);
    EXPECT_EQ(FindPoyas(-0.1f, 51.5f), 0);
}

TEST_F(DeliveredData, EveryMapsRegionsAndPlacesLoad)
{
    const QStringList maps = vb::DirFolders(kDelivered + "/Karta");
    if (Missing({kWorld + "Data.txt", kWorld + "Карта.velm"}).size() > 0)
        GTEST_SKIP() << "the world map is not delivered yet";
    for (const QString& map : maps) {
        SCOPED_TRACE(map.toStdString());
        const QString folder = vb::ProgramFolder() + "\\Karta\\" + map + "\\";
        if (!vb::FileExists(folder + "Карта.velm"))
            continue;
        vb::InputFile header(folder + "Карта.velm");
        QString listGor;
        for (int i = 0; i < 7; ++i)
            listGor = header.LineInput();
        ASSERT_EQ(VbErrorOf([&] { LoadRegions(folder + "Data.txt"); }), 0);
        ASSERT_EQ(VbErrorOf([&] { LoadListGor(folder + listGor); }), 0);
        EXPECT_GT(MasRegion.size(), 1u);
        EXPECT_FALSE(MasGor.empty());
    }
}
