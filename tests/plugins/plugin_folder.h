#pragma once
// A temporary program folder whose Plugins folder holds copies of the test plug-ins or of the
// plug-ins staged in the built program folder.
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

class ProgramFolderFixture : public testsupport::TempProgramFolder {
public:
    ProgramFolderFixture() { EXPECT_TRUE(IsValid()); }

    QString PluginPath(const QString& file) const { return FilePath("Plugins/" + file); }

    // Copies the test plug-in <name>.dll into Plugins, as <as> when given.
    QString AddPlugin(const QString& name, const QString& as = QString())
    {
        return Copy(QStringLiteral(ATLAS_TEST_PLUGIN_DIR "/") + name + ".dll", as.isEmpty() ? name + ".dll" : as);
    }
    // Copies the delivered plug-in library file (as staged, "Animals.dll") into Plugins.
    QString AddStaged(const QString& file) { return Copy(StagedPluginsFolder() + "/" + file, file); }
    // Copies the files that lie beside the delivered libraries (the star files) into Plugins.
    void AddStagedDataFiles()
    {
        for (const QString& file : QDir(StagedPluginsFolder()).entryList(QDir::Files, QDir::Name))
            if (!file.endsWith(QLatin1String(".dll")))
                Copy(StagedPluginsFolder() + "/" + file, file);
    }
    // Copies a library file into Plugins under its own name.
    QString AddLibrary(const QString& path) { return Copy(path, QFileInfo(path).fileName()); }

    static QString StagedPluginsFolder() { return QStringLiteral(ATLAS_STAGE_DIR "/Plugins"); }
    // The delivered libraries, by file name.
    static QStringList StagedLibraries()
    {
        return QDir(StagedPluginsFolder()).entryList({"*.dll"}, QDir::Files, QDir::Name);
    }

private:
    QString Copy(const QString& source, const QString& file)
    {
        QDir().mkpath(FilePath("Plugins"));
        const QString target = PluginPath(file);
        EXPECT_TRUE(QFile::copy(source, target)) << source.toStdString();
        return target;
    }
};
