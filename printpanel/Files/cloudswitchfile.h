#pragma once
// "cloud-switch": "ON" while the maker's cloud service is enabled.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CCloudSwitchFile {
public:
    CCloudSwitchFile();
    ~CCloudSwitchFile();
    CCloudSwitchFile(const CCloudSwitchFile &) = delete;
    CCloudSwitchFile &operator=(const CCloudSwitchFile &) = delete;

    QString getCloudSwitch();
    void setCloudSwitch(QString value);
    void removeCloudSwitchFile();

private:
    SettingsFile m_file;
};

CCloudSwitchFile *CloudSwitchFile();

}  // namespace FILESNAMESPACE
