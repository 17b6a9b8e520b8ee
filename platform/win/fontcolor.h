#pragma once
// The common dialog's font and colour boxes. As with the other boxes the program asks through
// these calls only: under a test nothing is shown, every call is recorded and answered from a
// queue (an empty answer is the user's Cancel).
#include <QList>
#include <QString>
#include <optional>

namespace win {

// What the font box shows and gives back.
struct FontChoice {
    QString name;
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool underline = false;
    bool operator==(const FontChoice&) const = default;
};

// Shows the font box preset with the choice, effects (strike-out, underline) offered; the
// user's choice, nothing on Cancel.
std::optional<FontChoice> ChooseFont(const FontChoice& preset);
// Shows the colour box preset with a Windows RGB value; the chosen RGB value, nothing on Cancel.
std::optional<qint32> ChooseColor(qint32 preset);

namespace testing {

struct FontDialogCall {
    FontChoice preset;
    std::optional<FontChoice> answer;
};
struct ColorDialogCall {
    qint32 preset = 0;
    std::optional<qint32> answer;
};

const QList<FontDialogCall>& FontDialogLog();
const QList<ColorDialogCall>& ColorDialogLog();
// The answers of the next boxes; with an empty queue a box is cancelled.
void QueueFont(const std::optional<FontChoice>& answer);
void QueueColor(const std::optional<qint32>& answer);
void ClearFontColorDialogs();

}  // namespace testing
}  // namespace win
