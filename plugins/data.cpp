#include "plugins/data.h"

#include "platform/com/variant.h"
#include "platform/win/handles.h"

namespace plugins {

PluginArgs ReadPluginArgs(const QVariantList& args)
{
    PluginArgs a;
    a.HDCKarta = com::CLng(args.at(0));
    a.NameKarta = com::CStr(args.at(1));
    a.X1K = com::CStr(args.at(2));
    a.Y1K = com::CStr(args.at(3));
    a.X2K = com::CStr(args.at(4));
    a.Y2K = com::CStr(args.at(5));
    a.FileImageK = com::CStr(args.at(6));
    a.FileListGor = com::CStr(args.at(7));
    a.WHi = com::CInt(args.at(8));
    a.Hig = com::CInt(args.at(9));
    a.SkinFile = com::CStr(args.at(10));
    return a;
}

// The members go in in the order of the interface's slots.
WindowData::WindowData(const QString& name, WindowRef mainWindow, std::function<void()> options)
{
    Member("FilSkk", 0, [this](QVariantList&) -> com::Variant { return FilSkk; });
    Member("FilSkk", 1, [this](QVariantList& args) -> com::Variant {
        FilSkk = com::CStr(args.at(0));
        return {};
    });
    Member("Plugin", kPluginArguments, [mainWindow](QVariantList& args) -> com::Variant {
        PluginArgs a = ReadPluginArgs(args);
        SkinnedWindow& window = mainWindow.instance();
        window.Show();
        window.ЗагрузкаСкина(a.SkinFile);
        return {};
    });
    Member("Load", 0, [name](QVariantList&) -> com::Variant { return name; });
    Member("TipPl", 0, [](QVariantList&) -> com::Variant { return com::Variant::fromValue(vb::Integer(kWindowPlugin)); });
    Member("AddWIND", 0, [mainWindow](QVariantList&) -> com::Variant { return mainWindow.instance().hWnd(); });
    Member("Options", 0, [options](QVariantList&) -> com::Variant {
        options();
        return {};
    });
}

InternalData::InternalData(const QString& name, PageRef page, std::function<void(const PluginArgs&)> draw)
{
    Member("Load", 0, [name](QVariantList&) -> com::Variant { return name; });
    Member("Plugin", kPluginArguments, [draw](QVariantList& args) -> com::Variant {
        const PluginArgs a = ReadPluginArgs(args);
        if (draw)
            draw(a);
        return {};
    });
    Member("TipPl", 0, [](QVariantList&) -> com::Variant { return com::Variant::fromValue(vb::Integer(kInternalPlugin)); });
    Member("Options", 0, [page](QVariantList&) -> com::Variant {
        win::Form& form = page.instance();
        // A page that no host holds stands on its own: beside the host's windows when there is a
        // main window to own it (which places it), else in the middle of the work area.
        if (!form.parentWidget() && !win::MainWindow()) {
            const QRect area = win::WorkArea();
            form.move(area.x() + (area.width() - form.width()) / 2, area.y() + (area.height() - form.height()) / 2);
        }
        form.Show();
        form.SetVisible(true);
        return {};
    });
    // The host re-parents the page right after this call, so 0, 0 is its parent's top left.
    Member("AddWIND", 0, [page](QVariantList&) -> com::Variant {
        win::Form& form = page.instance();
        form.SetVisible(false);
        const vb::Long handle = form.hWnd();
        form.SetLeft(0);
        form.SetTop(0);
        return handle;
    });
    Member("KillWind", 0, [page](QVariantList&) -> com::Variant {
        page.unload();
        return {};
    });
}

}  // namespace plugins
