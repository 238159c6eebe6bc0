#pragma once
// "select-extruder": the nozzle in use, its diameter, "-" and its highest temperature ("0.4-240").
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CSelectExtruderFile {
public:
    CSelectExtruderFile();
    ~CSelectExtruderFile();
    CSelectExtruderFile(const CSelectExtruderFile &) = delete;
    CSelectExtruderFile &operator=(const CSelectExtruderFile &) = delete;

    QString getSelectExtruderFile();
    // The highest nozzle temperature of the chosen nozzle; 265 unless the text has 7 characters.
    int getSelectExtruderTemp();
    void setSelectExtruderFile(QString value);
    void removeSelectExtruderFile();

private:
    SettingsFile m_file;
};

CSelectExtruderFile *SelectExtruderFile();

}  // namespace FILESNAMESPACE
