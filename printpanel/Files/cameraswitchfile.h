#pragma once
// "camera-switch": the camera's use: "AUTO" or "MANUAL", and in manual mode "ON" or "OFF".
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CCameraSwitchFile {
public:
    CCameraSwitchFile();
    ~CCameraSwitchFile();
    CCameraSwitchFile(const CCameraSwitchFile &) = delete;
    CCameraSwitchFile &operator=(const CCameraSwitchFile &) = delete;

    // Getters read their line by position; setters rewrite that line and keep the others.
    QString getCameraMode();
    QString getCameraSwitch();
    void setCameraMode(QString value);
    void setCameraSwitch(QString value);

private:
    SettingsFile m_file;
};

CCameraSwitchFile *cameraSwitchFile();

}  // namespace FILESNAMESPACE
