#pragma once
// The program's shared state for a test that opens its windows, set up and put back: the box log
// empty, a work area of 1024 x 738 on a 1024 x 768 screen, the end of the program watched instead
// of done, the modules fresh and the program folder on the given one. For tests that link the
// program (its modules and windows).
#include "core/modul1.h"
#include "core/options.h"
#include "platform/vb/paths.h"
#include "platform/win/application.h"
#include "platform/win/form.h"
#include "platform/win/handles.h"
#include "platform/win/msgbox.h"
#include "shell/form6.h"
#include "shell/openmap.h"

#include <QRect>
#include <QSize>
#include <functional>

namespace testsupport {

class ProgramState {
public:
    ProgramState(const QString& programFolder, std::function<void(int)> onEnd)
    {
        vb::SetProgramFolder(programFolder);
        win::testing::Clear();
        win::testing::SetEndHook(std::move(onEnd));
        win::testing::SetWorkArea(QRect(0, 0, 1024, 738));
        win::testing::SetScreenPixels(QSize(1024, 768));
        OPTIONS::Reset();
        OPTIONS::OptSkinFile = programFolder + QStringLiteral("\\Skins\\blue.jss");
        Модуль1::ResetData();
        Модуль1::ResetRedraw();
        Form6::Reset();
    }
    // Call after the test's windows are unloaded.
    ~ProgramState()
    {
        OpenMapWindow = nullptr;
        Модуль1::FreeRegions();
        Модуль1::ResetData();
        win::testing::SetEndHook(nullptr);
        win::testing::SetWorkArea(std::nullopt);
        win::testing::SetScreenPixels(std::nullopt);
        win::testing::Clear();
        vb::SetProgramFolder(QString());
    }
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;
};

}  // namespace testsupport
