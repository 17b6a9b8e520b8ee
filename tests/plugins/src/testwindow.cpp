// TestWindow.dll: a window plug-in on the delivered contract, with a count of its window's loads.
#include "plugins/data.h"
#include "plugins/skinned_window.h"

#include "platform/com/plugin.h"
#include "platform/win/msgbox.h"

#include <atomic>

namespace testwindow {

std::atomic<int> loads{0};

class MainWindow : public plugins::SkinnedWindow {
    Q_OBJECT
public:
    MainWindow()
    {
        setWindowTitle(QStringLiteral("Пробное окно"));
        resize(300, 200);
    }

protected:
    void Form_Load() override { ++loads; }
};

class Data : public plugins::WindowData {
public:
    Data()
        : WindowData(QStringLiteral("Пробное окно"), plugins::WindowOf<MainWindow>(),
                     [] { win::MsgBox(QStringLiteral("Автор: проба"), win::vbOKOnly); })
    {
    }
};

}  // namespace testwindow

ATLAS_PLUGIN_CLASS(testwindow::Data)
ATLAS_PLUGIN_EXPORT int TestWindowLoads() noexcept { return testwindow::loads; }

#include "testwindow.moc"
