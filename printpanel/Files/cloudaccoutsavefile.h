#pragma once
// "cloud-account": the printer name registered with the maker's cloud.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CCloudAccountSaveFile {
public:
    CCloudAccountSaveFile();
    ~CCloudAccountSaveFile();
    CCloudAccountSaveFile(const CCloudAccountSaveFile &) = delete;
    CCloudAccountSaveFile &operator=(const CCloudAccountSaveFile &) = delete;

    QString getCloudAccount();
    void setCloudAccount(QString value);
    void removeCloudAccount();

private:
    SettingsFile m_file;
};

CCloudAccountSaveFile *CloudAccountSaveFile();

}  // namespace FILESNAMESPACE
