#pragma once
// "autoCalibration-switch": "ON" while the G1 moves of a print are corrected with the levelling mesh.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CAutoCalibrationSwitchFile {
public:
    CAutoCalibrationSwitchFile();
    ~CAutoCalibrationSwitchFile();
    CAutoCalibrationSwitchFile(const CAutoCalibrationSwitchFile &) = delete;
    CAutoCalibrationSwitchFile &operator=(const CAutoCalibrationSwitchFile &) = delete;

    QString getAutoCalibrationSwitch();
    void setAutoCalibrationSwitch(QString value);
    void removeAutoCalibrationSwitchFile();

private:
    SettingsFile m_file;
};

CAutoCalibrationSwitchFile *AutoCalibrationSwitchFile();

}  // namespace FILESNAMESPACE
