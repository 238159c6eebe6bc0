#pragma once
// "serial-number": the printer's identity, "SerialNo:<number>" and "PrintName:<name>".
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CSerialNoFile {
public:
    CSerialNoFile();
    ~CSerialNoFile();
    CSerialNoFile(const CSerialNoFile &) = delete;
    CSerialNoFile &operator=(const CSerialNoFile &) = delete;

    // "123456" when nothing is stored; the bare line of an older one-line file.
    QString getSerialNo();
    // "My 3D Printer" when line 2 is missing.
    QString getPrintName();
    void setSerialNo(QString value);
    void setPrintName(QString value);
    void removeSerialNoFile();

private:
    SettingsFile m_file;
};

CSerialNoFile *SerialNoFile();

}  // namespace FILESNAMESPACE
