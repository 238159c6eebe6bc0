#pragma once
// The nineteen settings files under TOP_DIR, described once: file name, form,
// default content, the size at or below which the default is written again,
// and whether the file is a credential kept owner-only.
#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace FILESNAMESPACE {

// Creation threshold meaning "write the default only when the file is missing".
constexpr qint64 kOnlyWhenMissing = -1;

enum class SettingsForm {
    Value,    // one bare value, no line end
    Keyed,    // fixed "KEY:value\r\n" lines read and rewritten by position
    Counter,  // a decimal total on the first line, added to in place
};

enum class SettingsId {
    ExtruderCalibration,
    LanguageConfig,
    SerialNumber,
    PrintTotalMinutes,
    WifiSwitch,
    FilamentCheck,
    CloudSwitch,
    RegistrationCode,
    CloudAccount,
    LedStatus,
    BuzzerStatus,
    CameraSwitch,
    PolarConfig,
    NozzleTempDifferent,
    FilamentCumulative,
    MyMiniFactoryConfig,
    AutoCalibrationSwitch,
    AutoCalibration,
    SelectExtruder,
};

struct SettingsSpec {
    SettingsId id;
    const char *name;       // file name under TOP_DIR
    const char *className;  // the accessor class, for the log
    const char *source;     // source path for the log ("Files/wifiswitchfile")
    SettingsForm form;
    // Value and Counter: the one default; Keyed: the default line of each position.
    std::vector<QByteArray> defaults;
    qint64 sizeThreshold;  // kOnlyWhenMissing, or the default is written at or below this size
    bool ownerOnly;        // a credential: readable and writable by its owner alone

    QByteArray defaultContent() const;
};

// Every settings file, in SettingsId order.
const std::vector<SettingsSpec> &settingsTable();
const SettingsSpec &settingsSpec(SettingsId id);

}  // namespace FILESNAMESPACE
