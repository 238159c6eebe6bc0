#pragma once
// "filament-check": "ON" while the filament-runout sensor is watched during a print.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CFilamentCheckFile {
public:
    CFilamentCheckFile();
    ~CFilamentCheckFile();
    CFilamentCheckFile(const CFilamentCheckFile &) = delete;
    CFilamentCheckFile &operator=(const CFilamentCheckFile &) = delete;

    QString getFilamentCheck();
    void setFilamentCheck(QString value);
    void removeFilamentCheckFile();

private:
    SettingsFile m_file;
};

CFilamentCheckFile *FilamentCheckFile();

}  // namespace FILESNAMESPACE
