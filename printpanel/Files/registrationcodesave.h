#pragma once
// "RegistrationCode": the registration code the maker's cloud gave the printer.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CRegistrationCodeSaveFile {
public:
    CRegistrationCodeSaveFile();
    ~CRegistrationCodeSaveFile();
    CRegistrationCodeSaveFile(const CRegistrationCodeSaveFile &) = delete;
    CRegistrationCodeSaveFile &operator=(const CRegistrationCodeSaveFile &) = delete;

    QString getRegistrationCode();
    void setRegistrationCode(QString value);
    void removeRegistrationCode();

private:
    SettingsFile m_file;
};

CRegistrationCodeSaveFile *RegistrationCodeSaveFile();

}  // namespace FILESNAMESPACE
