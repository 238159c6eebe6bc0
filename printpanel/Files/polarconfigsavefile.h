#pragma once
// "polar-config": Polar Cloud: switch, account e-mail, PIN and the serial number it gave the printer.
// Holds a credential: owner-only file, and the PIN never reaches the log.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CPolarConfigSaveFile {
public:
    CPolarConfigSaveFile();
    ~CPolarConfigSaveFile();
    CPolarConfigSaveFile(const CPolarConfigSaveFile &) = delete;
    CPolarConfigSaveFile &operator=(const CPolarConfigSaveFile &) = delete;

    // Getters read their line by position; setters rewrite that line and keep the others.
    QString getPolarSwitch();
    QString getPolarAccount();
    QString getPolarPIN();
    QString getPolarSerialNo();
    void setPolarSwitch(QString value);
    void setPolarAccount(QString value);
    void setPolarPIN(QString value);
    void setPolarSerialNo(QString value);

private:
    SettingsFile m_file;
};

CPolarConfigSaveFile *PolarConfigSaveFile();

}  // namespace FILESNAMESPACE
