#pragma once
// "wifi-switch": which network is chosen: Wi-Fi station, hotspot, Ethernet ("ON"/"OFF" each).
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CWIFISwitchFile {
public:
    CWIFISwitchFile();
    ~CWIFISwitchFile();
    CWIFISwitchFile(const CWIFISwitchFile &) = delete;
    CWIFISwitchFile &operator=(const CWIFISwitchFile &) = delete;

    // Getters read their line by position; setters rewrite that line and keep the others.
    QString getWIFISwitch();
    QString getHotspotSwitch();
    QString getEthetnetSwitch();
    void setWIFISwitch(QString value);
    void setHotsPotSwitch(QString value);
    void setEthetnetSwitch(QString value);

private:
    SettingsFile m_file;
};

CWIFISwitchFile *WIFISwitchFile();

}  // namespace FILESNAMESPACE
