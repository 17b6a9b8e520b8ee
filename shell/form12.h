#pragma once
// The web-camera viewer. Windows gives it a tool-window frame that it keeps inside the main
// window's host area; a hosted widget here has no frame of the window manager, so the skin kit's
// caption bar (close button only) and borders frame it instead, and the controls stand inside
// them.
#include "platform/net/inet.h"
#include "platform/skin/border.h"
#include "platform/skin/caption.h"
#include "platform/win/controls/buttons.h"
#include "platform/win/controls/combobox.h"
#include "platform/win/controls/picturebox.h"
#include "platform/win/controls/textbox.h"
#include "platform/win/form.h"

#include <optional>

class Form12 : public win::Form {
    Q_OBJECT
public:
    Form12();

    skin::JSCaption JSCAPTION1{this};
    skin::JSBorder JSBORDER1{skin::BorderSide::Left, this};
    skin::JSBorder JSBORDER3{skin::BorderSide::Right, this};
    skin::JSBorder JSBORDER2{skin::BorderSide::Bottom, this};
    win::CommandButton Command1{QStringLiteral("Загр"), this};
    win::TextBox Text1{this};  // the camera's name and the download's status
    win::TextBox Text3{this};  // the picture's caption
    // The cameras of MasWebCam by name: picking one sets li.
    win::ComboBox Combo1{this};
    win::PictureBox Picture1{this};
    net::Inet Inet1;

    // The camera to show: empty until one is picked, which reads as camera 0 with the cache
    // "tempcam.jpg".
    std::optional<int> li;

    // Downloads camera li's first picture into its cache file and shows it, or shows the cached
    // one when nothing came; errors go to the end of Text1.
    void Load_SlideW();
    // Fits the window to the picture: its right and bottom edges meet the frame.
    void ReSizeW();
    // WebCam\tempcam & li & ".jpg" under the program folder.
    QString CacheFile() const;
    // Fills Combo1 with the names of the cameras of MasWebCam.
    void ListCameras();
    // Lays the controls out, the status box as high as its whole text needs (a long error
    // description wraps onto further lines and moves the controls below it down).
    void FitStatus();

    void Command1_Click();
    void Combo1_Click();

protected:
    void Form_Load() override;

private:
    // Places a control by its twips inside the caption bar and borders.
    template <class C>
    void Place(C& control, vb::Single left, vb::Single top, std::optional<vb::Single> width = {},
               std::optional<vb::Single> height = {});
};

// Where the viewer opens in the host area (pixels): at the right of the map window where the
// area leaves room, else at the area's right edge, never over the side panel at the right nor
// over the control panel at the left.
QPoint WebCamPlace(const QRect& area, const QRect& mapWindow, const QRect& controlPanel, const QSize& viewer,
                   const QRect& sidePanel = QRect());
