#pragma once
// "polar-config": Polar Cloud: switch, account e-mail, PIN and the serial number it gave the printer.
// Holds a credential: owner-only file, and the PIN never reaches the log.
#include "Files/settingsaccessor.h"

namespace FILESNAMESPACE {

class CPolarConfigSaveFile : public KeyedSettings {
public:
    CPolarConfigSaveFile() : KeyedSettings(SettingsId::PolarConfig) {}
    QString getPolarSwitch() { return field(1, "getPolarSwitch"); }
    // Logs on entry, the whole line 2 after reading and the value at the end.
    QString getPolarAccount();
    QString getPolarPIN() { return field(3, "getPolarPIN"); }
    QString getPolarSerialNo() { return field(4, "getPolarSerialNo"); }
    void setPolarSwitch(QString value) { setField(1, value, "setPolarSwitch"); }
    void setPolarAccount(QString value) { setField(2, value, "setPolarAccount"); }
    void setPolarPIN(QString value) { setField(3, value, "setPolarPIN"); }
    void setPolarSerialNo(QString value) { setField(4, value, "setPolarSerialNo"); }
};

FILES_SETTINGS_INSTANCE(CPolarConfigSaveFile, PolarConfigSaveFile)

}  // namespace FILESNAMESPACE
