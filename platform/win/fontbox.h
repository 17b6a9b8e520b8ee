#pragma once
// The font box as a Russian Windows shows it: typeface, style, size, the effects strike-out and
// underline, and a sample. Qt's own font box names the styles after the font files ("Bold",
// "Italic"), which a Russian user should not meet.
#include <QDialog>
#include <QFont>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;

namespace win {

class FontBox : public QDialog {
    Q_OBJECT
public:
    explicit FontBox(const QFont& preset, QWidget* parent = nullptr);

    QFont SelectedFont() const;

private:
    void updateSample();

    QFontComboBox* family_;
    QComboBox* style_;
    QComboBox* size_;
    QCheckBox* strike_;
    QCheckBox* underline_;
    QLabel* sample_;
};

}  // namespace win
