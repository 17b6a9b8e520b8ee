#include "platform/flash/movie_parser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cmath>
#include <cstdint>
#include <functional>
#include <set>

namespace flash {
namespace {

struct ParseError {
    QString where, what;
};

const char* const kStyleKeys[] = {"font", "px", "bold", "italic", "color", "align", "valign", "wrap"};

bool IsName(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re.match(s).hasMatch();
}

QString Sub(const QString& where, const QString& key) { return where + "." + key; }
QString At(const QString& where, qsizetype i) { return where + "[" + QString::number(i) + "]"; }

class Reader {
public:
    explicit Reader(QString baseDir) : base_(std::move(baseDir)) {}

    MovieDef Movie(const QJsonObject& o)
    {
        const QString w = QStringLiteral("movie");
        Keys(o, w, {"movie", "size", "frameRate", "background", "text", "symbols", "root"},
             {"movie", "size", "root"});
        if (Int(o["movie"], Sub(w, "movie"), 0, 1000) != 1)
            Fail(Sub(w, "movie"), "only version 1 is known");
        MovieDef m;
        const QPointF size = Point(o["size"], Sub(w, "size"));
        if (size.x() < 1 || size.y() < 1 || size.x() > 8192 || size.y() > 8192)
            Fail(Sub(w, "size"), "width and height must lie between 1 and 8192");
        m.size = QSizeF(size.x(), size.y());
        if (o.contains("frameRate")) {
            m.frameRate = Number(o["frameRate"], Sub(w, "frameRate"));
            if (m.frameRate < 1 || m.frameRate > 120)
                Fail(Sub(w, "frameRate"), "must lie between 1 and 120");
        }
        if (o.contains("background"))
            m.background = Fill(o["background"], Sub(w, "background"));
        if (o.contains("text"))
            textDefault_ = Style(Object(o["text"], Sub(w, "text")), Sub(w, "text"), textDefault_,
                                 true);
        if (o.contains("symbols"))
            m.symbols = Symbols(Object(o["symbols"], Sub(w, "symbols")), Sub(w, "symbols"));
        m.root = Clip(Object(o["root"], "root"), "root", QString());
        CheckClipRefs(m.root);
        return m;
    }

private:
    [[noreturn]] void Fail(const QString& where, const QString& what) const
    {
        throw ParseError{where, what};
    }

    void Keys(const QJsonObject& o, const QString& where, std::initializer_list<const char*> allowed,
              std::initializer_list<const char*> required = {}, bool styleKeys = false) const
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char* k : allowed)
                known = known || it.key() == QLatin1String(k);
            if (styleKeys)
                for (const char* k : kStyleKeys)
                    known = known || it.key() == QLatin1String(k);
            if (!known)
                Fail(where, "unknown key \"" + it.key() + "\"");
        }
        for (const char* k : required)
            if (!o.contains(QLatin1String(k)))
                Fail(where, QStringLiteral("missing key \"%1\"").arg(QLatin1String(k)));
    }

    QJsonObject Object(const QJsonValue& v, const QString& where) const
    {
        if (!v.isObject())
            Fail(where, "an object is expected");
        return v.toObject();
    }
    QJsonArray Array(const QJsonValue& v, const QString& where) const
    {
        if (!v.isArray())
            Fail(where, "a list is expected");
        return v.toArray();
    }
    double Number(const QJsonValue& v, const QString& where) const
    {
        if (!v.isDouble() || !std::isfinite(v.toDouble()) || std::fabs(v.toDouble()) > 1e6)
            Fail(where, "a number is expected");
        return v.toDouble();
    }
    int Int(const QJsonValue& v, const QString& where, int lo, int hi) const
    {
        const double d = Number(v, where);
        if (d != std::floor(d) || d < lo || d > hi)
            Fail(where, QStringLiteral("a whole number from %1 to %2 is expected").arg(lo).arg(hi));
        return int(d);
    }
    QString String(const QJsonValue& v, const QString& where) const
    {
        if (!v.isString())
            Fail(where, "a text is expected");
        return v.toString();
    }
    bool Bool(const QJsonValue& v, const QString& where) const
    {
        if (!v.isBool())
            Fail(where, "true or false is expected");
        return v.toBool();
    }
    std::vector<double> Numbers(const QJsonValue& v, const QString& where) const
    {
        const QJsonArray a = Array(v, where);
        std::vector<double> out;
        for (qsizetype i = 0; i < a.size(); ++i)
            out.push_back(Number(a[i], At(where, i)));
        return out;
    }
    QPointF Point(const QJsonValue& v, const QString& where) const
    {
        const auto n = Numbers(v, where);
        if (n.size() != 2)
            Fail(where, "[x, y] is expected");
        return {n[0], n[1]};
    }
    QRectF Box(const QJsonValue& v, const QString& where) const
    {
        const auto n = Numbers(v, where);
        if (n.size() != 4)
            Fail(where, "[x, y, width, height] is expected");
        if (n[2] < 0 || n[3] < 0)
            Fail(where, "width and height must not be negative");
        return {n[0], n[1], n[2], n[3]};
    }
    QPolygonF Points(const QJsonValue& v, const QString& where, int minPoints) const
    {
        const auto n = Numbers(v, where);
        if (n.size() % 2 != 0 || int(n.size()) < 2 * minPoints)
            Fail(where, QStringLiteral("at least %1 points [x1, y1, x2, y2, ...] are expected")
                            .arg(minPoints));
        QPolygonF p;
        for (size_t i = 0; i < n.size(); i += 2)
            p << QPointF(n[i], n[i + 1]);
        return p;
    }

    QColor Colour(const QJsonValue& v, const QString& where) const
    {
        static const QRegularExpression re(QStringLiteral("^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$"));
        const auto m = re.match(String(v, where));
        if (!m.hasMatch())
            Fail(where, "a colour \"#rrggbb\" or \"#rrggbbaa\" is expected");
        QColor c(QStringLiteral("#") + m.captured(1));
        if (m.hasCaptured(2))
            c.setAlpha(m.captured(2).toInt(nullptr, 16));
        return c;
    }

    Paint Fill(const QJsonValue& v, const QString& where) const
    {
        Paint p;
        if (v.isString()) {
            p.kind = Paint::Solid;
            p.color = Colour(v, where);
            return p;
        }
        const QJsonObject o = Object(v, where);
        if (o.size() != 1)
            Fail(where, "a colour or one of {\"vertical\"|\"horizontal\"|\"radial\": [stops]}");
        const QString kind = o.begin().key();
        if (kind == "vertical")
            p.kind = Paint::Vertical;
        else if (kind == "horizontal")
            p.kind = Paint::Horizontal;
        else if (kind == "radial")
            p.kind = Paint::Radial;
        else
            Fail(where, "unknown gradient \"" + kind + "\"");
        const QString sw = Sub(where, kind);
        const QJsonArray stops = Array(o.begin().value(), sw);
        if (stops.size() < 2)
            Fail(sw, "a gradient needs at least two stops");
        for (qsizetype i = 0; i < stops.size(); ++i) {
            const QString w = At(sw, i);
            if (stops[i].isString()) {
                p.stops.append({double(i) / double(stops.size() - 1), Colour(stops[i], w)});
                continue;
            }
            const QJsonArray pair = Array(stops[i], w);
            if (pair.size() != 2)
                Fail(w, "a stop is a colour or [position, colour]");
            const double pos = Number(pair[0], At(w, 0));
            if (pos < 0 || pos > 1 || (!p.stops.isEmpty() && pos < p.stops.last().first))
                Fail(At(w, 0), "positions run from 0 to 1 in order");
            p.stops.append({pos, Colour(pair[1], At(w, 1))});
        }
        return p;
    }

    TextStyle Style(const QJsonObject& o, const QString& where, TextStyle s, bool alone) const
    {
        if (alone)
            Keys(o, where, {}, {}, true);
        if (o.contains("font"))
            s.family = String(o["font"], Sub(where, "font"));
        if (o.contains("px")) {
            s.px = Number(o["px"], Sub(where, "px"));
            if (s.px < 1 || s.px > 500)
                Fail(Sub(where, "px"), "a size from 1 to 500 pixels is expected");
        }
        if (o.contains("bold"))
            s.bold = Bool(o["bold"], Sub(where, "bold"));
        if (o.contains("italic"))
            s.italic = Bool(o["italic"], Sub(where, "italic"));
        if (o.contains("color"))
            s.color = Colour(o["color"], Sub(where, "color"));
        if (o.contains("wrap"))
            s.wrap = Bool(o["wrap"], Sub(where, "wrap"));
        Qt::Alignment h = s.align & Qt::AlignHorizontal_Mask;
        Qt::Alignment v = s.align & Qt::AlignVertical_Mask;
        if (o.contains("align")) {
            const QString a = String(o["align"], Sub(where, "align"));
            if (a == "left") h = Qt::AlignLeft;
            else if (a == "center") h = Qt::AlignHCenter;
            else if (a == "right") h = Qt::AlignRight;
            else Fail(Sub(where, "align"), "\"left\", \"center\" or \"right\" is expected");
        }
        if (o.contains("valign")) {
            const QString a = String(o["valign"], Sub(where, "valign"));
            if (a == "top") v = Qt::AlignTop;
            else if (a == "middle") v = Qt::AlignVCenter;
            else if (a == "bottom") v = Qt::AlignBottom;
            else Fail(Sub(where, "valign"), "\"top\", \"middle\" or \"bottom\" is expected");
        }
        s.align = h | v;
        return s;
    }

    std::vector<DrawList> Symbols(const QJsonObject& o, const QString& where)
    {
        // Names first, so that a symbol may use one written after it.
        int i = 0;
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!IsName(it.key()))
                Fail(where, "\"" + it.key() + "\" is not a symbol name");
            symbolIndex_[it.key()] = i++;
        }
        std::vector<DrawList> symbols;
        for (auto it = o.begin(); it != o.end(); ++it)
            symbols.push_back(Draw(it.value(), Sub(where, it.key())));
        CheckSymbolCycles(symbols, where);
        return symbols;
    }

    // Walks the uses without recursion, so that a long chain of symbols cannot exhaust the stack,
    // and works out how deep each symbol nests and how many items it paints.
    void CheckSymbolCycles(const std::vector<DrawList>& symbols, const QString& where) const
    {
        const size_t n = symbols.size();
        std::vector<int> state(n, 0);  // 0 new, 1 on the path, 2 done
        std::vector<int> depth(n, 0);
        std::vector<std::int64_t> items(n, 0);
        struct Step {
            int symbol;
            size_t next;  // the next item of the symbol to look at
        };
        std::vector<Step> path;
        for (size_t root = 0; root < n; ++root) {
            if (state[root] != 0)
                continue;
            state[root] = 1;
            path.push_back({int(root), 0});
            while (!path.empty()) {
                Step& top = path.back();
                const DrawList& list = symbols[size_t(top.symbol)];
                if (top.next < list.size()) {
                    const DrawItem& item = list[top.next++];
                    if (item.kind != DrawItem::Use)
                        continue;
                    if (state[size_t(item.symbol)] == 1)
                        Fail(where, "symbols use each other in a circle");
                    if (state[size_t(item.symbol)] == 0) {
                        state[size_t(item.symbol)] = 1;
                        path.push_back({item.symbol, 0});
                    }
                    continue;
                }
                const size_t s = size_t(top.symbol);
                for (const DrawItem& item : list) {
                    ++items[s];
                    if (item.kind == DrawItem::Use) {
                        depth[s] = std::max(depth[s], depth[size_t(item.symbol)] + 1);
                        items[s] += items[size_t(item.symbol)];
                    }
                    if (items[s] > kMaxPaintItems)
                        Fail(where, QString("a symbol paints more than %1 items").arg(kMaxPaintItems));
                }
                if (depth[s] > kMaxSymbolDepth)
                    Fail(where, QString("symbols nest more than %1 deep").arg(kMaxSymbolDepth));
                state[s] = 2;
                path.pop_back();
            }
        }
    }

    DrawList Draw(const QJsonValue& v, const QString& where)
    {
        const QJsonArray a = Array(v, where);
        DrawList list;
        for (qsizetype i = 0; i < a.size(); ++i)
            list.push_back(Item(Object(a[i], At(where, i)), At(where, i)));
        return list;
    }

    void Outline(const QJsonObject& o, const QString& where, DrawItem& d) const
    {
        if (o.contains("pen"))
            d.pen = Colour(o["pen"], Sub(where, "pen"));
        if (o.contains("penWidth")) {
            d.penWidth = Number(o["penWidth"], Sub(where, "penWidth"));
            if (d.penWidth <= 0 || d.penWidth > 100)
                Fail(Sub(where, "penWidth"), "a width above 0 is expected");
        }
        if (o.contains("dash")) {
            const QString s = String(o["dash"], Sub(where, "dash"));
            if (s == "solid") d.dash = Qt::SolidLine;
            else if (s == "dash") d.dash = Qt::DashLine;
            else if (s == "dot") d.dash = Qt::DotLine;
            else Fail(Sub(where, "dash"), "\"solid\", \"dash\" or \"dot\" is expected");
        }
        if (o.contains("cap")) {
            const QString s = String(o["cap"], Sub(where, "cap"));
            if (s == "flat") d.cap = Qt::FlatCap;
            else if (s == "round") d.cap = Qt::RoundCap;
            else if (s == "square") d.cap = Qt::SquareCap;
            else Fail(Sub(where, "cap"), "\"flat\", \"round\" or \"square\" is expected");
        }
    }

    DrawItem Item(const QJsonObject& o, const QString& where)
    {
        static const char* const kinds[] = {"rect", "ellipse", "line", "polygon", "arc",
                                            "text", "picture", "use"};
        QString kind;
        for (const char* k : kinds) {
            if (!o.contains(QLatin1String(k)))
                continue;
            if (!kind.isEmpty())
                Fail(where, "an item is one of rect, ellipse, line, polygon, arc, text, picture, use");
            kind = QLatin1String(k);
        }
        DrawItem d;
        const QString kw = Sub(where, kind);
        if (kind == "rect" || kind == "ellipse") {
            if (kind == "rect")
                Keys(o, where, {"rect", "radius", "fill", "pen", "penWidth", "dash"});
            else
                Keys(o, where, {"ellipse", "fill", "pen", "penWidth", "dash"});
            d.kind = kind == "rect" ? DrawItem::Rect : DrawItem::Ellipse;
            d.box = Box(o[kind], kw);
            if (o.contains("radius"))
                d.radius = Number(o["radius"], Sub(where, "radius"));
            if (o.contains("fill"))
                d.fill = Fill(o["fill"], Sub(where, "fill"));
            Outline(o, where, d);
        } else if (kind == "line") {
            Keys(o, where, {"line", "pen", "penWidth", "dash", "cap"});
            d.kind = DrawItem::Line;
            d.points = Points(o["line"], kw, 2);
            d.pen = textDefault_.color;
            Outline(o, where, d);
        } else if (kind == "polygon") {
            Keys(o, where, {"polygon", "fill", "pen", "penWidth", "dash"});
            d.kind = DrawItem::Polygon;
            d.points = Points(o["polygon"], kw, 3);
            if (o.contains("fill"))
                d.fill = Fill(o["fill"], Sub(where, "fill"));
            Outline(o, where, d);
        } else if (kind == "arc") {
            Keys(o, where, {"arc", "angles", "pen", "penWidth", "dash", "cap"}, {"angles"});
            d.kind = DrawItem::Arc;
            d.box = Box(o["arc"], kw);
            const QPointF a = Point(o["angles"], Sub(where, "angles"));
            d.startAngle = a.x();
            d.spanAngle = a.y();
            d.pen = textDefault_.color;
            Outline(o, where, d);
        } else if (kind == "text") {
            Keys(o, where, {"text", "box"}, {"box"}, true);
            d.kind = DrawItem::Text;
            d.text = String(o["text"], kw);
            d.box = Box(o["box"], Sub(where, "box"));
            d.style = Style(o, where, textDefault_, false);
        } else if (kind == "picture") {
            Keys(o, where, {"picture", "box"}, {"box"});
            d.kind = DrawItem::Picture;
            d.box = Box(o["box"], Sub(where, "box"));
            const QString file = String(o["picture"], kw);
            QImageReader reader(QDir(base_).filePath(file));
            d.picture = reader.read();
            if (d.picture.isNull())
                Fail(kw, "cannot read the picture \"" + file + "\": " + reader.errorString());
        } else if (kind == "use") {
            Keys(o, where, {"use", "at"});
            d.kind = DrawItem::Use;
            const QString name = String(o["use"], kw);
            auto it = symbolIndex_.find(name);
            if (it == symbolIndex_.end())
                Fail(kw, "no symbol \"" + name + "\"");
            d.symbol = it->second;
            if (o.contains("at"))
                d.at = Point(o["at"], Sub(where, "at"));
        } else {
            Fail(where, "an item is one of rect, ellipse, line, polygon, arc, text, picture, use");
        }
        return d;
    }

    // "." is the clip the item belongs to; otherwise an absolute path.
    QString ClipPath(const QString& text, const QString& where, const QString& own)
    {
        if (text == ".")
            return own;
        if (text == "/")
            return QStringLiteral("/");
        if (!text.startsWith('/') || text.endsWith('/'))
            Fail(where, "a clip path is \".\", \"/\" or \"/name/name...\", not \"" + text + "\"");
        for (const QString& part : text.mid(1).split('/'))
            if (!IsName(part))
                Fail(where, "\"" + text + "\" is not a clip path");
        clipRefs_.push_back({text, where});
        return text;
    }

    // "name" is a variable of the clip the item belongs to; "/clip:name" and "/:name" are absolute.
    QString VarPath(const QString& text, const QString& where, const QString& own)
    {
        const qsizetype colon = text.lastIndexOf(':');
        const QString name = colon < 0 ? text : text.mid(colon + 1);
        if (!IsName(name))
            Fail(where, "\"" + text + "\" is not a variable path");
        if (colon < 0)
            return (own == "/" ? QString() : own) + ":" + name;
        const QString clip = ClipPath(text.left(colon), where, own);
        return (clip == "/" ? QString() : clip) + ":" + name;
    }

    ActionList Actions(const QJsonValue& v, const QString& where, const QString& own)
    {
        const QJsonArray a = Array(v, where);
        ActionList list;
        for (qsizetype i = 0; i < a.size(); ++i)
            list.push_back(ActionOf(Object(a[i], At(where, i)), At(where, i), own));
        return list;
    }

    Action ActionOf(const QJsonObject& o, const QString& where, const QString& own)
    {
        static const char* const verbs[] = {"set", "toggle", "goto", "play", "stop",
                                            "show", "hide", "fscommand"};
        QString verb;
        for (const char* k : verbs) {
            if (!o.contains(QLatin1String(k)))
                continue;
            if (!verb.isEmpty())
                Fail(where, "an action has one verb");
            verb = QLatin1String(k);
        }
        if (verb.isEmpty())
            Fail(where, "an action is one of set, toggle, goto, play, stop, show, hide, fscommand");
        Action a;
        const QString vw = Sub(where, verb);
        const QString clipText = o.contains("clip") ? String(o["clip"], Sub(where, "clip")) : ".";
        if (verb == "set") {
            Keys(o, where, {"set", "value"}, {"value"});
            a.verb = Action::Set;
            a.var = VarPath(String(o["set"], vw), vw, own);
            a.value = String(o["value"], Sub(where, "value"));
        } else if (verb == "toggle") {
            Keys(o, where, {"toggle", "clip", "on", "off"});
            a.verb = Action::Toggle;
            a.var = VarPath(String(o["toggle"], vw), vw, own);
            a.clip = ClipPath(clipText, Sub(where, "clip"), own);
            if (o.contains("on") != o.contains("off"))
                Fail(where, "\"on\" and \"off\" go together");
            if (o.contains("on")) {
                a.on = Int(o["on"], Sub(where, "on"), 0, 100000);
                a.off = Int(o["off"], Sub(where, "off"), 0, 100000);
            }
        } else if (verb == "goto") {
            Keys(o, where, {"goto", "clip", "andPlay"});
            a.verb = Action::Goto;
            a.frame = Int(o["goto"], vw, 0, 100000);
            a.clip = ClipPath(clipText, Sub(where, "clip"), own);
            if (o.contains("andPlay"))
                a.play = Bool(o["andPlay"], Sub(where, "andPlay"));
        } else if (verb == "fscommand") {
            Keys(o, where, {"fscommand", "args"});
            a.verb = Action::FSCommand;
            a.value = String(o["fscommand"], vw);
            if (a.value.isEmpty())
                Fail(vw, "a command word must not be empty");
            if (o.contains("args"))
                a.args = String(o["args"], Sub(where, "args"));
        } else {
            Keys(o, where, {verb.toLatin1().constData()});
            a.verb = verb == "play" ? Action::Play
                   : verb == "stop" ? Action::Stop
                   : verb == "show" ? Action::Show
                                    : Action::Hide;
            a.clip = ClipPath(String(o[verb], vw), vw, own);
        }
        return a;
    }

    Button ButtonOf(const QJsonObject& o, const QString& where, const QString& own)
    {
        Keys(o, where, {"box", "normal", "hover", "pressed", "content", "actions", "tip", "press"},
             {"box", "actions"});
        Button b;
        b.box = Box(o["box"], Sub(where, "box"));
        if (o.contains("normal")) b.normal = Draw(o["normal"], Sub(where, "normal"));
        if (o.contains("hover")) b.hover = Draw(o["hover"], Sub(where, "hover"));
        if (o.contains("pressed")) b.pressed = Draw(o["pressed"], Sub(where, "pressed"));
        if (o.contains("content")) b.content = Draw(o["content"], Sub(where, "content"));
        if (o.contains("tip")) b.tip = String(o["tip"], Sub(where, "tip"));
        if (o.contains("press")) b.onPress = Bool(o["press"], Sub(where, "press"));
        b.actions = Actions(o["actions"], Sub(where, "actions"), own);
        return b;
    }

    Field FieldOf(const QJsonObject& o, const QString& where, const QString& own)
    {
        Keys(o, where, {"var", "box", "input", "html", "edited"}, {"var", "box"}, true);
        Field f;
        f.var = VarPath(String(o["var"], Sub(where, "var")), Sub(where, "var"), own);
        f.box = Box(o["box"], Sub(where, "box"));
        if (o.contains("input")) f.input = Bool(o["input"], Sub(where, "input"));
        if (o.contains("html")) f.html = Bool(o["html"], Sub(where, "html"));
        if (f.input && f.html)
            Fail(where, "an input field shows plain text");
        if (o.contains("edited")) {
            if (!f.input)
                Fail(where, "only an input field is edited");
            f.edited = Actions(o["edited"], Sub(where, "edited"), own);
        }
        f.style = Style(o, where, textDefault_, false);
        return f;
    }

    Layer LayerOf(const QJsonObject& o, const QString& where, const QString& own)
    {
        Layer l;
        if (o.contains("draw"))
            l.draw = Draw(o["draw"], Sub(where, "draw"));
        if (o.contains("buttons")) {
            const QString w = Sub(where, "buttons");
            const QJsonArray a = Array(o["buttons"], w);
            for (qsizetype i = 0; i < a.size(); ++i)
                l.buttons.push_back(ButtonOf(Object(a[i], At(w, i)), At(w, i), own));
        }
        if (o.contains("fields")) {
            const QString w = Sub(where, "fields");
            const QJsonArray a = Array(o["fields"], w);
            for (qsizetype i = 0; i < a.size(); ++i)
                l.fields.push_back(FieldOf(Object(a[i], At(w, i)), At(w, i), own));
        }
        return l;
    }

    ClipDef Clip(const QJsonObject& o, const QString& where, const QString& parentPath)
    {
        const bool root = parentPath.isNull();
        ClipDef c;
        if (root) {
            Keys(o, where, {"vars", "draw", "buttons", "fields", "frames", "start", "clips"});
            c.path = QStringLiteral("/");
        } else {
            Keys(o, where, {"name", "at", "visible", "vars", "draw", "buttons", "fields", "frames",
                            "start", "clips"}, {"name"});
            c.name = String(o["name"], Sub(where, "name"));
            if (!IsName(c.name))
                Fail(Sub(where, "name"), "\"" + c.name + "\" is not a clip name");
            c.path = (parentPath == "/" ? QString() : parentPath) + "/" + c.name;
            if (o.contains("at"))
                c.at = Point(o["at"], Sub(where, "at"));
            if (o.contains("visible"))
                c.visible = Bool(o["visible"], Sub(where, "visible"));
        }
        if (o.contains("vars")) {
            const QString w = Sub(where, "vars");
            const QJsonObject vars = Object(o["vars"], w);
            for (auto it = vars.begin(); it != vars.end(); ++it) {
                if (!IsName(it.key()))
                    Fail(w, "\"" + it.key() + "\" is not a variable name");
                c.vars[it.key()] = String(it.value(), Sub(w, it.key()));
            }
        }
        c.layer = LayerOf(o, where, c.path);
        if (o.contains("frames")) {
            const QString w = Sub(where, "frames");
            const QJsonObject frames = Object(o["frames"], w);
            for (auto it = frames.begin(); it != frames.end(); ++it) {
                bool ok = false;
                const int n = it.key().toInt(&ok);
                if (!ok || n < 0 || n > 100000 || QString::number(n) != it.key())
                    Fail(w, "\"" + it.key() + "\" is not a frame number");
                const QString fw = w + "[" + it.key() + "]";
                const QJsonObject f = Object(it.value(), fw);
                Keys(f, fw, {"draw", "buttons", "fields", "actions", "stop"});
                Keyframe k;
                k.layer = LayerOf(f, fw, c.path);
                if (f.contains("actions"))
                    k.actions = Actions(f["actions"], Sub(fw, "actions"), c.path);
                if (f.contains("stop"))
                    k.stop = Bool(f["stop"], Sub(fw, "stop"));
                c.frames[n] = std::move(k);
            }
        }
        c.start = c.FirstFrame();
        if (o.contains("start")) {
            c.start = Int(o["start"], Sub(where, "start"), 0, 100000);
            if (c.start < c.FirstFrame() || c.start > c.LastFrame())
                Fail(Sub(where, "start"), "the start lies outside the clip's frames");
        }
        if (o.contains("clips")) {
            const QString w = Sub(where, "clips");
            const QJsonArray a = Array(o["clips"], w);
            std::set<QString> names;
            for (qsizetype i = 0; i < a.size(); ++i) {
                c.clips.push_back(Clip(Object(a[i], At(w, i)), At(w, i), c.path));
                if (!names.insert(c.clips.back().name).second)
                    Fail(At(w, i), "a second clip named \"" + c.clips.back().name + "\"");
            }
        }
        return c;
    }

    void CheckClipRefs(const ClipDef& root) const
    {
        std::set<QString> paths;
        std::function<void(const ClipDef&)> collect = [&](const ClipDef& c) {
            paths.insert(c.path);
            for (const ClipDef& child : c.clips)
                collect(child);
        };
        collect(root);
        for (const auto& [path, where] : clipRefs_)
            if (!paths.count(path))
                Fail(where, "no clip \"" + path + "\" in this movie");
    }

    QString base_;
    TextStyle textDefault_;
    std::map<QString, int> symbolIndex_;
    std::vector<std::pair<QString, QString>> clipRefs_;
};

QString LineColumn(const QByteArray& json, int offset)
{
    const QByteArray before = json.left(offset);
    const int line = int(before.count('\n')) + 1;
    const int column = int(before.size() - before.lastIndexOf('\n'));
    return QStringLiteral("line %1, column %2").arg(line).arg(column);
}

}  // namespace

LoadResult ParseMovie(const QByteArray& json, const QString& baseDir, const QString& name)
{
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &err);
    if (err.error != QJsonParseError::NoError)
        return {nullptr, name + ": " + LineColumn(json, err.offset) + ": " + err.errorString()};
    if (!doc.isObject())
        return {nullptr, name + ": the movie is not a JSON object"};
    try {
        Reader reader(baseDir);
        return {std::make_shared<const MovieDef>(reader.Movie(doc.object())), QString()};
    } catch (const ParseError& e) {
        return {nullptr, name + ": " + e.where + ": " + e.what};
    }
}

LoadResult LoadMovieFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr, path + ": " + file.errorString()};
    const QByteArray json = file.readAll();
    return ParseMovie(json, QFileInfo(path).absolutePath(), path);
}

}  // namespace flash
