#pragma once
// A movie being played: each clip's current frame, visibility, playing state and variables.
// The stage knows no widget; the player control feeds it clicks and ticks and paints it.
#include "platform/flash/movie.h"

#include <QPainter>
#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace flash {

struct ClipState {
    const ClipDef* def = nullptr;
    ClipState* parent = nullptr;
    int frame = 1;
    bool visible = true;
    bool playing = false;
    std::map<QString, QString> vars;
    std::vector<std::unique_ptr<ClipState>> children;

    bool Shown() const { return visible && (!parent || parent->Shown()); }
};

struct ButtonRef {
    const ClipState* clip = nullptr;
    const Button* button = nullptr;
    explicit operator bool() const { return button != nullptr; }
    bool operator==(const ButtonRef& o) const { return clip == o.clip && button == o.button; }
};

struct FieldRef {
    ClipState* clip = nullptr;
    const Field* field = nullptr;
    QRectF box;  // in stage coordinates
};

struct Command {
    QString command, args;
};

class Stage {
public:
    // No movie: nothing is drawn, but the root clip still keeps variables.
    Stage();
    explicit Stage(std::shared_ptr<const MovieDef> movie);

    bool HasMovie() const { return loaded_; }
    const MovieDef& Movie() const { return *movie_; }

    // "/" or "" is the root; "/a/b" and "a/b" name clips below it. nullptr when there is none.
    ClipState* Find(const QString& clipPath);
    const ClipState* Find(const QString& clipPath) const;

    // "/clip:var", "/:var", or a bare name for a variable of the root.
    void SetVariable(const QString& path, const QString& value);
    QString GetVariable(const QString& path) const;

    void GotoFrame(ClipState& clip, int frame, bool play);
    void Play(ClipState& clip) { clip.playing = true; }
    void Advance();
    bool AnyPlaying() const;

    ButtonRef HitTest(const QPointF& point) const;
    void Click(const ButtonRef& button);
    // The user changed an input field's text: its variable takes it, then the field's actions run.
    void Edit(const Field& field, const QString& text);
    std::vector<Command> TakeCommands() { return std::exchange(commands_, {}); }

    void Paint(QPainter& p, const ButtonRef& hover, const ButtonRef& pressed) const;
    std::vector<FieldRef> InputFields();

private:
    void Build(ClipState& state, const ClipDef& def, ClipState* parent);
    void StartClips(ClipState& clip);
    void Enter(ClipState& clip, int depth);
    void Run(const ActionList& actions, int depth);
    void GotoFrame(ClipState& clip, int frame, bool play, int depth);
    void PaintClip(QPainter& p, const ClipState& clip, const ButtonRef& hover,
                   const ButtonRef& pressed) const;

    std::shared_ptr<const MovieDef> movie_;
    bool loaded_ = false;
    std::unique_ptr<ClipState> root_;
    std::vector<Command> commands_;
};

}  // namespace flash
