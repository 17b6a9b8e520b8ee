#pragma once
// A movie as loaded from its file: an immutable description that a Stage plays. Paths inside it
// are already absolute ("/clip:var", "/clip"), so the stage never has to know which clip an item
// was written in.
#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <map>
#include <vector>

namespace flash {

struct Paint {
    enum Kind { None, Solid, Vertical, Horizontal, Radial };
    Kind kind = None;
    QColor color;
    QGradientStops stops;
};

struct TextStyle {
    QString family = QStringLiteral("DejaVu Sans");
    double px = 11;
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    bool wrap = false;
};

struct DrawItem {
    enum Kind { Rect, Ellipse, Line, Polygon, Arc, Text, Picture, Use };
    Kind kind = Rect;
    QRectF box;          // Rect, Ellipse, Arc, Text, Picture
    QPolygonF points;    // Line, Polygon
    double radius = 0;   // Rect
    Paint fill;
    QColor pen;          // invalid: no outline
    double penWidth = 1;
    Qt::PenStyle dash = Qt::SolidLine;
    Qt::PenCapStyle cap = Qt::FlatCap;
    double startAngle = 0, spanAngle = 360;  // Arc, degrees counter-clockwise from 3 o'clock
    QString text;
    TextStyle style;
    QImage picture;
    int symbol = -1;     // Use: index into MovieDef::symbols
    QPointF at;          // Use: offset
};
using DrawList = std::vector<DrawItem>;

struct Action {
    enum Verb { Set, Toggle, Goto, Play, Stop, Show, Hide, FSCommand };
    Verb verb = Set;
    QString var;    // Set, Toggle: absolute variable path
    QString clip;   // Toggle, Goto, Play, Stop, Show, Hide: absolute clip path
    QString value;  // Set: the value; FSCommand: the command word
    QString args;   // FSCommand
    int frame = 0;  // Goto
    int on = -1, off = -1;  // Toggle: frames for "1" and "0"; -1 when the clip does not move
    bool play = false;      // Goto: play on from the frame
};
using ActionList = std::vector<Action>;

struct Button {
    QRectF box;
    DrawList normal, hover, pressed;  // empty hover/pressed fall back to the look below them
    DrawList content;                 // drawn over whichever look is shown
    ActionList actions;
    QString tip;
    bool onPress = false;  // the actions run as the button is pressed, not at the click
};

struct Field {
    QString var;  // absolute variable path
    QRectF box;
    bool input = false;
    bool html = false;
    TextStyle style;
    ActionList edited;  // input fields: run after each change the user types
};

struct Layer {
    DrawList draw;
    std::vector<Button> buttons;
    std::vector<Field> fields;
};

struct Keyframe {
    Layer layer;
    ActionList actions;  // run when the clip enters this frame
    bool stop = false;   // playing stops on this frame
};

struct ClipDef {
    QString name;   // empty for the root
    QString path;   // "/" for the root, else "/a/b"
    QPointF at;
    bool visible = true;
    std::map<QString, QString> vars;
    Layer layer;                      // on every frame, under the frame's own layer
    std::map<int, Keyframe> frames;   // a frame without a keyframe shows the one before it
    int start = 1;
    std::vector<ClipDef> clips;

    int FirstFrame() const { return frames.empty() ? start : frames.begin()->first; }
    int LastFrame() const { return frames.empty() ? start : frames.rbegin()->first; }
    // The keyframe whose content frame n shows; nullptr before the first one.
    const Keyframe* Showing(int n) const;
};

// What one drawing list may cost once its symbols are expanded: the reader refuses symbols
// nested deeper or painting more, and the painter stops a list at the item bound.
constexpr int kMaxSymbolDepth = 32;
constexpr int kMaxPaintItems = 100000;

struct MovieDef {
    QSizeF size{1, 1};
    double frameRate = 12;
    Paint background;
    std::vector<DrawList> symbols;
    ClipDef root;
};

}  // namespace flash
