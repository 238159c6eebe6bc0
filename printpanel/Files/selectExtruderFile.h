#pragma once
// "select-extruder": the nozzle in use, its diameter, "-" and its highest temperature ("0.4-240").
#include "Files/settingsaccessor.h"

namespace FILESNAMESPACE {

class CSelectExtruderFile : public ValueSettings {
public:
    CSelectExtruderFile() : ValueSettings(SettingsId::SelectExtruder) {}
    QString getSelectExtruderFile() { return text("getSelectExtruderFile"); }
    // The highest nozzle temperature of the chosen nozzle; 265 unless the text has 7 characters.
    int getSelectExtruderTemp();
    void setSelectExtruderFile(QString value) { setText(value); }
    void removeSelectExtruderFile() { removeValue(); }
};

FILES_SETTINGS_INSTANCE(CSelectExtruderFile, SelectExtruderFile)

}  // namespace FILESNAMESPACE
