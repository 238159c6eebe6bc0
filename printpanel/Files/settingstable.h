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

// How a getter logs what it read.
struct ReadLog {
    enum Form {
        Silent,
        Entry,     // critical, before reading: the source and the getter's name
        Prefixed,  // `text`, then the value
        Named,     // the source, the getter's name, `text` when given, then the value
    };
    Form form = Silent;
    QtMsgType level = QtDebugMsg;
    const char *text = nullptr;
    bool hideValue = false;  // a credential: the label alone
};

// One line of a keyed file, by position.
struct KeyedField {
    const char *setKey;            // the key a setter writes (a default line may spell it otherwise)
    std::vector<int> readPauses;   // lines before which a read pauses 10 ms
    ReadLog log;
    bool wholeRest = false;        // the value runs to the line end, colons included
    bool logSetterEntry = false;   // critical, on entry: the source and the setter's name
    std::vector<int> writePauses;  // lines before which a setter's read pauses 10 ms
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
    ReadLog readLog = {};  // Value and Counter files: the getter's log line
    bool logsRemoval = false;  // the remover logs the file's path first
    std::vector<KeyedField> fields = {};  // Keyed files: each line

    QByteArray defaultContent() const;
};

// Every settings file, in SettingsId order.
const std::vector<SettingsSpec> &settingsTable();
const SettingsSpec &settingsSpec(SettingsId id);

}  // namespace FILESNAMESPACE
