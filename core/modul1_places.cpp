#include "core/modul1.h"

#include "platform/vb/convert.h"
#include "platform/vb/cp1251.h"
#include "platform/vb/error.h"
#include "platform/vb/paths.h"
#include "platform/vb/strings.h"
#include "platform/vb/textfile.h"

namespace Модуль1 {

namespace {

constexpr int kTemperRows = 133;

// Numbers in the data files: the leading number of the field, "." as the decimal sign.
vb::Single SingleField(const QStringList& f, qsizetype i) { return vb::CSng(vb::Val(vb::At(f, i))); }
vb::Integer IntegerField(const QStringList& f, qsizetype i) { return vb::CInt(vb::Val(vb::At(f, i))); }

// A table that the file left without a single entry: VB's ReDim Preserve to -1, naming the file.
template <class Table>
void DropSpareEntry(Table& table, const QString& file)
{
    if (table.size() < 2)
        vb::RaiseForPath(9, file);
    table.pop_back();
}

QString WorldFile(const char* name)
{
    return QStringLiteral("Karta\\КартаМира\\") + QString::fromUtf8(name);
}

// Schet is an Integer shared with the region loader; stepping past 32767 overflows.
void StepSchet(int step) { Schet = vb::CInt(static_cast<vb::Double>(Schet) + step); }

}  // namespace

GorodRec ParseListGorLine(const QString& line)
{
    const QStringList f = vb::Split(line, QStringLiteral("##"));
    GorodRec g;
    g.GorShow = vb::CBool(vb::At(f, 0));
    g.GorName = vb::At(f, 1);
    g.GorLat = SingleField(f, 2);
    g.GorLon = SingleField(f, 3);
    g.GorPoyas = IntegerField(f, 4);
    g.GorTemper = vb::At(f, 5);
    g.GorRazmer = IntegerField(f, 6);
    g.GorText7 = vb::At(f, 7);
    return g;
}

QString FormatListGorLine(const GorodRec& g)
{
    const QString sep = QStringLiteral("##");
    return QStringLiteral("1") + sep + g.GorName + sep + vb::LTrim(vb::Str(g.GorLat)) + sep
           + vb::LTrim(vb::Str(g.GorLon)) + sep + QString::number(g.GorPoyas) + sep + g.GorTemper + sep
           + QString::number(g.GorRazmer) + sep + g.GorText7;
}

QString ListGorFieldFault(const QString& text) { return vb::LineFieldFault(text, QStringLiteral("##")); }

std::vector<GorodRec> ReadListGor(const QString& Path)
{
    std::vector<GorodRec> places(1);
    vb::InputFile in(Path);
    while (!in.Eof()) {
        const QString line = in.LineInput();
        in.OnLastLine([&] { places.back() = ParseListGorLine(line); });
        places.emplace_back();
    }
    DropSpareEntry(places, Path);
    return places;
}

void UseListGor(std::vector<GorodRec> places)
{
    MasGor = std::move(places);
    if (AfterListGorLoaded)
        AfterListGorLoaded();
}

void LoadListGor(const QString& Path) { UseListGor(ReadListGor(Path)); }

namespace {

// One step of a hook, run after the steps attached before it.
struct HookStep {
    std::function<void()> before;
    const void* key = nullptr;
    std::function<void()> step;
    void operator()() const
    {
        if (before)
            before();
        step();
    }
};

bool Attached(const std::function<void()>* hook, const void* key)
{
    while (const auto* link = hook->target<HookStep>()) {
        if (link->key == key)
            return true;
        hook = &link->before;
    }
    return false;
}

void Attach(std::function<void()>& hook, const void* key, std::function<void()> step)
{
    if (!Attached(&hook, key))
        hook = HookStep{hook, key, std::move(step)};
}

}  // namespace

void AttachAfterListGor(const void* key, std::function<void()> step)
{
    Attach(AfterListGorLoaded, key, std::move(step));
}

void AttachAfterGorAdded(const void* key, std::function<void()> step)
{
    Attach(AfterGorAdded, key, std::move(step));
}

namespace {

// The line reads back as the place it was made of: the texts as they stand, the numbers as the
// writer rounds them. A place whose text holds "##", a line break or a character the file's code
// page lacks would read back as another.
bool ReadsBack(const QString& line, const GorodRec& g)
{
    if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n')) || !vb::FirstNotInCp1251(line).isEmpty())
        return false;
    try {
        const GorodRec r = ParseListGorLine(line);
        return r.GorName == g.GorName && vb::Str(r.GorLat) == vb::Str(g.GorLat)
               && vb::Str(r.GorLon) == vb::Str(g.GorLon) && r.GorPoyas == g.GorPoyas
               && r.GorTemper == g.GorTemper && r.GorRazmer == g.GorRazmer && r.GorText7 == g.GorText7;
    } catch (const vb::Error&) {
        return false;
    }
}

TemperBase ReadTemper(vb::InputFile& in)
{
    TemperBase base;
    base.rows.assign(kTemperRows, TemperRec{});
    for (TemperRec& t : base.rows) {
        const QStringList f = vb::Split(in.InputItem(), QStringLiteral("/"));
        in.OnLastLine([&] {
            t.TemGor = vb::At(f, 0);
            t.TemT1 = IntegerField(f, 1);
            t.TemT2 = IntegerField(f, 2);
        });
    }
    base.date = in.InputItem();
    return base;
}

}  // namespace

void SaveListGor(const QString& Path)
{
    QStringList lines;
    for (const GorodRec& g : MasGor) {
        lines << FormatListGorLine(g);
        if (!ReadsBack(lines.back(), g))
            vb::Raise(5, QStringLiteral("Место \"%1\" нельзя записать в список мест: в его полях не может быть "
                                        "\"##\", перевода строки и знаков, которых нет в кодировке Windows-1251.")
                             .arg(g.GorName));
    }
    vb::OutputFile out(Path);
    for (const QString& line : lines)
        out.Print(line);
    out.Close();
}

TemperBase ReadTemperText(const QString& text)
{
    vb::InputFile in = vb::InputFile::OfText(text);
    TemperBase base = ReadTemper(in);
    if (!in.Eof())
        vb::Raise(5);
    return base;
}

void LoadTemper()
{
    // Read whole before anything changes: a base that fails half-way leaves the old rows.
    vb::InputFile in(vb::ProgramFolder() + QStringLiteral("\\temper.vtem"));
    TemperBase base = ReadTemper(in);
    MasTemper = std::move(base.rows);
    TemperDate = base.date;
}

namespace {

// One camera of WEBCAMERS.txt; the number in field 3 says how many (URL, caption) pairs follow.
void ReadWebCam(const QStringList& f, WebCamRec& cam)
{
    cam.CamName = vb::At(f, 0);
    cam.CamURL = QStringList{QString()};
    cam.CamText = QStringList{QString()};
    const vb::Integer last = vb::CInt((vb::Val(vb::At(f, 3)) + 1) * 2);
    for (Schet = 2; Schet <= last; StepSchet(2)) {
        cam.CamURL.back() = vb::At(f, Schet);
        cam.CamText.back() = vb::At(f, Schet + 1);
        cam.CamURL.append(QString());
        cam.CamText.append(QString());
    }
    // A camera left without a pair: the line is short of what its field 3 asks for.
    if (cam.CamURL.size() < 2)
        vb::Raise(9);
    cam.CamURL.pop_back();
    cam.CamText.pop_back();
}

}  // namespace

void LoadWebCams()
{
    MasWebCam.assign(1, WebCamRec{});
    vb::InputFile in(WorldFile("WEBCAMERS.txt"));
    while (!in.Eof()) {
        const QStringList f = vb::Split(in.LineInput(), QStringLiteral("#"));
        in.OnLastLine([&] { ReadWebCam(f, MasWebCam.back()); });
        MasWebCam.emplace_back();
    }
    DropSpareEntry(MasWebCam, WorldFile("WEBCAMERS.txt"));
}

namespace {

// One world city of NEW KARTA.txt, with its camera and whether it is always labelled.
void ReadWorldCity(const QStringList& f, const QStringList& always, GorMiraRec& m)
{
    m.MirName = vb::At(f, 0);
    m.MirGroup = vb::At(f, 1);
    m.MirLat = SingleField(f, 2);
    m.MirLon = SingleField(f, 3);
    m.MirNadpis = vb::At(f, 4);
    m.MirText5 = vb::At(f, 5);
    m.MirInt6 = IntegerField(f, 6);
    m.MirWebCam = -1;
    for (size_t k = 0; k < MasWebCam.size(); ++k)
        if (vb::InStr(m.MirNadpis, MasWebCam[k].CamName) > 0)
            m.MirWebCam = vb::CInt(static_cast<vb::Double>(k));
    for (const QString& name : always)
        if (name == m.MirName)
            m.MirAlways = true;
}

}  // namespace

void LoadGorMira()
{
    QStringList always;
    {
        vb::InputFile in(WorldFile("k_set.txt"));
        while (!in.Eof())
            always << in.LineInput();
    }
    if (always.isEmpty())
        vb::RaiseForPath(9, WorldFile("k_set.txt"));

    MasGorMira.assign(1, GorMiraRec{});
    vb::InputFile in(WorldFile("NEW KARTA.txt"));
    // The camera loop runs over a table that LoadWebCams always leaves with an entry.
    if (MasWebCam.empty())
        vb::Raise(9);
    while (!in.Eof()) {
        const QStringList f = vb::Split(in.LineInput(), QStringLiteral("#"));
        in.OnLastLine([&] { ReadWorldCity(f, always, MasGorMira.back()); });
        MasGorMira.emplace_back();
    }
    DropSpareEntry(MasGorMira, WorldFile("NEW KARTA.txt"));
}

}  // namespace Модуль1
