#pragma once
// "serial-number": the printer's identity, "SerialNo:<number>" and "PrintName:<name>".
#include "Files/settingsaccessor.h"

namespace FILESNAMESPACE {

class CSerialNoFile : public KeyedSettings {
public:
    CSerialNoFile() : KeyedSettings(SettingsId::SerialNumber) {}

    // "123456" when nothing is stored; the bare line of an older one-line file.
    QString getSerialNo();
    // "My 3D Printer" when line 2 is missing.
    QString getPrintName();
    void setSerialNo(QString value) { setField(1, value, "setSerialNo"); }
    void setPrintName(QString value);
    void removeSerialNoFile() { m_file.removeFile(); }
};

FILES_SETTINGS_INSTANCE(CSerialNoFile, SerialNoFile)

}  // namespace FILESNAMESPACE
