#pragma once
// "extruder-calibration": the single-point Z offset in millimetres.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CExtruderCalFile {
public:
    CExtruderCalFile();
    ~CExtruderCalFile();
    CExtruderCalFile(const CExtruderCalFile &) = delete;
    CExtruderCalFile &operator=(const CExtruderCalFile &) = delete;

    float getExtruderCal();
    void setExtruderCal(float value);

private:
    SettingsFile m_file;
};

CExtruderCalFile *ExtruderCalFile();

}  // namespace FILESNAMESPACE
