#pragma once
// The Windows profile-string routines over INI files in Windows-1251: sections in brackets,
// "key=value" lines. Section and key names match without regard to case; blanks around names
// and values are dropped, and one pair of matching quotes around a value is removed on reading.
#include <QString>

namespace ini {

// The value of key in section, at most size - 1 characters; a missing file, section or key
// gives the default (its trailing blanks dropped), cut the same way.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                int size, const QString& file);

// Sets key in section to value, creating the file, the section and the key as needed; every other
// line of the file stays as it was. A null key removes the whole section, a null value the key.
// The file is replaced in one step (temporary file, then rename); false when it cannot be written,
// and false, the file as it was, when the value would not read back under its section and key (a
// line break in any of the three, a "]" in the section, a "=" in the key).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file);

// A run of reads, for a caller that reads a file key by key (a table of thousands of points):
// while one lives, a file is looked at (identity, size, times) at its first read only and then
// read from its parsed copy. A read outside a run looks at the file every time, and a change by
// another program during a run is seen by the first read after it. Runs may nest; a write of
// this program is seen at once.
class ReadRun {
public:
    ReadRun();
    ~ReadRun();
    ReadRun(const ReadRun&) = delete;
    ReadRun& operator=(const ReadRun&) = delete;
};

}  // namespace ini
