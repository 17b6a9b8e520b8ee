#include "platform/flash/stage.h"

#include "platform/flash/painter.h"

#include <algorithm>
#include <functional>

namespace flash {
namespace {

// Frame actions may go to other frames whose actions go on again; a movie that loops that way
// must not hang the program.
constexpr int kMaxDepth = 16;

std::pair<QString, QString> SplitVarPath(const QString& path)
{
    const qsizetype colon = path.lastIndexOf(':');
    if (colon < 0)
        return {QStringLiteral("/"), path};
    return {path.left(colon), path.mid(colon + 1)};
}

template <typename F>
void ForLayers(const ClipState& clip, F&& f)
{
    f(clip.def->layer);
    if (const Keyframe* k = clip.def->Showing(clip.frame))
        f(k->layer);
}

}  // namespace

Stage::Stage() : Stage(nullptr) {}

Stage::Stage(std::shared_ptr<const MovieDef> movie)
    : root_(std::make_unique<ClipState>())
{
    loaded_ = movie != nullptr;
    movie_ = loaded_ ? std::move(movie) : std::make_shared<const MovieDef>();
    Build(*root_, movie_->root, nullptr);
    if (loaded_)
        StartClips(*root_);
}

void Stage::Build(ClipState& state, const ClipDef& def, ClipState* parent)
{
    state.def = &def;
    state.parent = parent;
    state.frame = def.start;
    state.visible = def.visible;
    state.vars = def.vars;
    for (const ClipDef& child : def.clips) {
        state.children.push_back(std::make_unique<ClipState>());
        Build(*state.children.back(), child, &state);
    }
}

void Stage::StartClips(ClipState& clip)
{
    Enter(clip, 0);
    for (auto& child : clip.children)
        StartClips(*child);
}

ClipState* Stage::Find(const QString& clipPath)
{
    ClipState* clip = root_.get();
    for (const QString& part : clipPath.split('/', Qt::SkipEmptyParts)) {
        auto it = std::find_if(clip->children.begin(), clip->children.end(),
                               [&](const auto& c) { return c->def->name == part; });
        if (it == clip->children.end())
            return nullptr;
        clip = it->get();
    }
    return clip;
}

const ClipState* Stage::Find(const QString& clipPath) const
{
    return const_cast<Stage*>(this)->Find(clipPath);
}

void Stage::SetVariable(const QString& path, const QString& value)
{
    const auto [clipPath, name] = SplitVarPath(path);
    if (name.isEmpty())
        return;
    if (ClipState* clip = Find(clipPath))
        clip->vars[name] = value;
}

QString Stage::GetVariable(const QString& path) const
{
    const auto [clipPath, name] = SplitVarPath(path);
    const ClipState* clip = Find(clipPath);
    if (!clip)
        return QString();
    auto it = clip->vars.find(name);
    return it == clip->vars.end() ? QString() : it->second;
}

void Stage::GotoFrame(ClipState& clip, int frame, bool play)
{
    GotoFrame(clip, frame, play, 0);
}

void Stage::GotoFrame(ClipState& clip, int frame, bool play, int depth)
{
    clip.frame = std::clamp(frame, clip.def->FirstFrame(), clip.def->LastFrame());
    clip.playing = play;
    Enter(clip, depth);
}

void Stage::Enter(ClipState& clip, int depth)
{
    auto it = clip.def->frames.find(clip.frame);
    if (it == clip.def->frames.end())
        return;
    if (it->second.stop)
        clip.playing = false;
    Run(it->second.actions, depth + 1);
}

void Stage::Advance()
{
    std::vector<ClipState*> playing;
    std::function<void(ClipState&)> collect = [&](ClipState& c) {
        if (c.playing)
            playing.push_back(&c);
        for (auto& child : c.children)
            collect(*child);
    };
    collect(*root_);
    for (ClipState* c : playing) {
        if (!c->playing)
            continue;  // an earlier clip's frame actions stopped it
        if (c->frame >= c->def->LastFrame()) {
            c->playing = false;
            continue;
        }
        ++c->frame;
        Enter(*c, 0);
        if (c->frame >= c->def->LastFrame())
            c->playing = false;
    }
}

bool Stage::AnyPlaying() const
{
    std::function<bool(const ClipState&)> any = [&](const ClipState& c) {
        if (c.playing)
            return true;
        return std::any_of(c.children.begin(), c.children.end(),
                           [&](const auto& child) { return any(*child); });
    };
    return any(*root_);
}

void Stage::Run(const ActionList& actions, int depth)
{
    if (depth > kMaxDepth)
        return;
    for (const Action& a : actions) {
        ClipState* clip = a.clip.isEmpty() ? nullptr : Find(a.clip);
        switch (a.verb) {
        case Action::Set:
            SetVariable(a.var, a.value);
            break;
        case Action::Toggle: {
            const QString now = GetVariable(a.var) == "1" ? "0" : "1";
            SetVariable(a.var, now);
            if (clip && a.on >= 0)
                GotoFrame(*clip, now == "1" ? a.on : a.off, false, depth);
            break;
        }
        case Action::Goto:
            if (clip)
                GotoFrame(*clip, a.frame, a.play, depth);
            break;
        case Action::Play:
            if (clip)
                clip->playing = true;
            break;
        case Action::Stop:
            if (clip)
                clip->playing = false;
            break;
        case Action::Show:
        case Action::Hide:
            if (clip)
                clip->visible = a.verb == Action::Show;
            break;
        case Action::FSCommand:
            commands_.push_back({a.value, a.args});
            break;
        }
    }
}

ButtonRef Stage::HitTest(const QPointF& point) const
{
    std::function<ButtonRef(const ClipState&, QPointF)> hit = [&](const ClipState& c, QPointF pt) {
        if (!c.visible)
            return ButtonRef{};
        pt -= c.def->at;
        for (auto it = c.children.rbegin(); it != c.children.rend(); ++it)
            if (ButtonRef b = hit(**it, pt))
                return b;
        std::vector<const Button*> buttons;
        ForLayers(c, [&](const Layer& l) {
            for (const Button& b : l.buttons)
                buttons.push_back(&b);
        });
        for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
            if ((*it)->box.contains(pt))
                return ButtonRef{&c, *it};
        return ButtonRef{};
    };
    return loaded_ ? hit(*root_, point) : ButtonRef{};
}

void Stage::Click(const ButtonRef& button)
{
    if (button)
        Run(button.button->actions, 0);
}

void Stage::Edit(const Field& field, const QString& text)
{
    SetVariable(field.var, text);
    Run(field.edited, 0);
}

std::vector<FieldRef> Stage::InputFields()
{
    std::vector<FieldRef> out;
    std::function<void(ClipState&, QPointF)> walk = [&](ClipState& c, QPointF origin) {
        if (!c.visible)
            return;
        origin += c.def->at;
        ForLayers(c, [&](const Layer& l) {
            for (const Field& f : l.fields)
                if (f.input)
                    out.push_back({&c, &f, f.box.translated(origin)});
        });
        for (auto& child : c.children)
            walk(*child, origin);
    };
    if (loaded_)
        walk(*root_, QPointF());
    return out;
}

void Stage::Paint(QPainter& p, const ButtonRef& hover, const ButtonRef& pressed) const
{
    if (!loaded_)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF all(QPointF(), movie_->size);
    if (movie_->background.kind != Paint::None) {
        DrawItem bg;
        bg.box = all;
        bg.fill = movie_->background;
        PaintItems(p, {bg}, *movie_);
    }
    PaintClip(p, *root_, hover, pressed);
    p.restore();
}

void Stage::PaintClip(QPainter& p, const ClipState& clip, const ButtonRef& hover,
                      const ButtonRef& pressed) const
{
    if (!clip.visible)
        return;
    p.save();
    p.translate(clip.def->at);
    ForLayers(clip, [&](const Layer& l) { PaintItems(p, l.draw, *movie_); });
    ForLayers(clip, [&](const Layer& l) {
        for (const Button& b : l.buttons) {
            const ButtonRef self{&clip, &b};
            const DrawList* look = &b.normal;
            if (self == hover && !b.hover.empty())
                look = &b.hover;
            if (self == pressed && self == hover)
                look = !b.pressed.empty() ? &b.pressed : !b.hover.empty() ? &b.hover : &b.normal;
            p.save();
            p.translate(b.box.topLeft());
            PaintItems(p, *look, *movie_);
            PaintItems(p, b.content, *movie_);
            p.restore();
        }
    });
    ForLayers(clip, [&](const Layer& l) {
        for (const Field& f : l.fields)
            if (!f.input)  // the player shows an editor there
                PaintText(p, f.box, GetVariable(f.var), f.style, f.html);
    });
    for (const auto& child : clip.children)
        PaintClip(p, *child, hover, pressed);
    p.restore();
}

}  // namespace flash
