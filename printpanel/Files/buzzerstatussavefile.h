#pragma once
// "buzzer-status": "ON" while the buzzer's tunes are played.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CBuzzerStatusSaveFile {
public:
    CBuzzerStatusSaveFile();
    ~CBuzzerStatusSaveFile();
    CBuzzerStatusSaveFile(const CBuzzerStatusSaveFile &) = delete;
    CBuzzerStatusSaveFile &operator=(const CBuzzerStatusSaveFile &) = delete;

    QString getBuzzerStatus();
    void setBuzzerStatusSave(QString value);
    void removeBuzzerStatusSaveFile();

private:
    SettingsFile m_file;
};

CBuzzerStatusSaveFile *BuzzerStatusSaveFile();

}  // namespace FILESNAMESPACE
