#pragma once
// "select-extruder": the nozzle in use, its diameter, "-" and its highest temperature ("0.4-240").
#include "Files/settingsaccessor.h"

namespace FILESNAMESPACE {

class CSelectExtruderFile : public ValueSettings {
public:
    CSelectExtruderFile() : ValueSettings(SettingsId::SelectExtruder) {}
    QString getSelectExtruderFile() { return text("getSelectExtruderFile"); }
    // The highest nozzle temperature of the chosen nozzle: 240 for "0.4-240", 265 for
    // "0.4-265"; any other content (damaged or hand-edited) caps at the safer 240.
    int getSelectExtruderTemp();
    void setSelectExtruderFile(QString value) { setText(value); }
    void removeSelectExtruderFile() { removeValue(); }
};

FILES_SETTINGS_INSTANCE(CSelectExtruderFile, SelectExtruderFile)

}  // namespace FILESNAMESPACE
