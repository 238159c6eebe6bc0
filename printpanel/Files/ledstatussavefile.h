#pragma once
// "led-status": "ON" while the chamber light is on.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CLedStatusSaveFile {
public:
    CLedStatusSaveFile();
    ~CLedStatusSaveFile();
    CLedStatusSaveFile(const CLedStatusSaveFile &) = delete;
    CLedStatusSaveFile &operator=(const CLedStatusSaveFile &) = delete;

    QString getLedStatus();
    void setLedStatusSave(QString value);
    void removeLedStatusSaveFile();

private:
    SettingsFile m_file;
};

CLedStatusSaveFile *LedStatusSaveFile();

}  // namespace FILESNAMESPACE
