#pragma once
// The editor's window "Редактор Карт": the places list with its pop-up menu, the edit frame and
// the time-zone button. The file format and the zone table live in places_file.h and zones.h.
#include "mapedit/places_file.h"
#include "mapedit/zones.h"
#include "platform/win/controls/controls.h"
#include "platform/win/filedialog.h"
#include "platform/win/form.h"

#include <QProgressBar>

class QAction;
class QMenu;
class QTreeWidgetItem;

namespace mapedit {

class ListView;

class Form1 : public win::Form {
    Q_OBJECT
public:
    Form1();

    win::CommandButton* Command5 = nullptr;  // "Открыть"
    win::CommandButton* Command1 = nullptr;  // "Сохранить"
    win::Image* Image1 = nullptr;
    ListView* ListView1 = nullptr;
    win::Control<QProgressBar>* ProgressBar1 = nullptr;
    win::CommonDialog CommonDialog1;
    win::Frame* Frame1 = nullptr;
    win::CheckBox* Check1 = nullptr;
    win::Label* Label1 = nullptr;
    win::Label* Label2 = nullptr;
    win::Label* Label3 = nullptr;
    win::Label* Label4 = nullptr;
    win::Label* Label5 = nullptr;
    win::Label* Label6 = nullptr;
    win::TextBox* Text1 = nullptr;
    win::TextBox* Text2 = nullptr;
    win::TextBox* Text3 = nullptr;
    win::TextBox* Text4 = nullptr;
    win::TextBox* Text5 = nullptr;
    win::ComboBox* Combo1 = nullptr;
    win::CommandButton* Command3 = nullptr;  // "Авто Опр."
    win::CommandButton* Command4 = nullptr;  // "Ок"
    win::CommandButton* Command2 = nullptr;  // "x"
    QMenu* keyRedak = nullptr;
    QAction* keyIZMEN = nullptr;
    QAction* keytr = nullptr;
    QAction* keyDel = nullptr;

    bool FileOpened = false;
    bool MenuArmed = false;
    ZoneTable MasZona;

    void Form_Activate();
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Command5_Click();
    void Command1_Click();
    void ListView1_MouseDown(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);
    void ListView1_MouseUp(vb::Integer Button, vb::Integer Shift, vb::Single X, vb::Single Y);
    void ListView1_ItemClick(QTreeWidgetItem* Item);
    void keyIZMEN_Click();
    void keyDel_Click();
    void Command3_Click();
    void Command4_Click();
    // The edit frame's texts can go into the file: otherwise a message names the field and the
    // character, and the frame stays open.
    bool FieldsCanBeSaved();
    void Command2_Click();

    // The list's rows as the file holds them, and a fresh list of them.
    QList<PlaceRow> Rows() const;
    void SetRows(const QList<PlaceRow>& rows);

    // How often the pop-up menu was asked for while no menu may be shown (tests).
    int MenuPopups() const { return menuPopups_; }

protected:
    void Form_Load() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void buildFrame();
    void buildMenu();
    // "Сохранить": false when the file could not be written (the message was shown).
    bool Save();
    // The save prompt of opening and closing; false when the command is to stop there.
    bool AskToSave();
    void AddRow(const PlaceRow& row);

    bool activated_ = false;
    int menuPopups_ = 0;
};

}  // namespace mapedit
