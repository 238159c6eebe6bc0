/*
 * Builds the one constant table that tells the settings accessors how each file is named, filled,
 * repaired and logged. makeTable lists the rows, settingsTable keeps them for the life of the
 * program, and settingsSpec picks one by using its SettingsId as an index. Nothing here opens a
 * file: the rows are data, and defaultContent turns a row's defaults into the bytes to write. The
 * order of the rows must therefore follow the enum.
 */
#include "Files/settingstable.h"

namespace FILESNAMESPACE {
namespace {

// A file shorter than this is an interrupted write of a keyed file.
constexpr qint64 kKeyedRepairSize = 6;
// Shorter than the nine default levelling lines: damaged.
constexpr qint64 kLevellingRepairSize = 70;
// A language key this short or shorter is no key.
constexpr qint64 kLanguageRepairSize = 3;
// An empty switch or choice.
constexpr qint64 kEmptyValue = 1;
constexpr const char *kCounterDefault = "0\r\n";

// Also sizes the key array below: raising it without adding keys leaves null pointers there, and
// lowering it stops the build.
constexpr int kLevellingPoints = 9;

std::vector<QByteArray> levellingDefaults()
{
    std::vector<QByteArray> lines;
    // Each line is 13 bytes with its line end, so the nine make 117, above kLevellingRepairSize: a
    // fresh default is not taken for a damaged file.
    for (int n = 1; n <= kLevellingPoints; ++n)
        lines.push_back("Point" + QByteArray::number(n) + ":-1.0\r\n");
    return lines;
}

std::vector<KeyedField> levellingFields()
{
    static const char *const keys[kLevellingPoints] = {"Point1", "Point2", "Point3", "Point4", "Point5",
                                                       "Point6", "Point7", "Point8", "Point9"};
    std::vector<KeyedField> fields;
    for (const char *key : keys)
        fields.push_back({key, {}, {}, false, false, {1}});
    return fields;
}

// Entry rows give no text, so it stays null. hideValue keeps a credential's value out of the log
// while its label still appears.
ReadLog critical(ReadLog::Form form, const char *text = nullptr, bool hideValue = false)
{
    return {form, QtCriticalMsg, text, hideValue};
}

ReadLog debug(ReadLog::Form form, const char *text = nullptr)
{
    return {form, QtDebugMsg, text, false};
}

std::vector<SettingsSpec> makeTable()
{
    using F = SettingsForm;
    using I = SettingsId;
    return {
        {I::ExtruderCalibration, "extruder-calibration", "CExtruderCalFile", "Files/extrudercalfile", F::Value,
         {"-3.0"}, kOnlyWhenMissing, false,
         critical(ReadLog::Prefixed, "CExtruderCalFile::getExtruderCal extruderCalStr=")},
        {I::LanguageConfig, "language-config", "CLangConfFile", "Files/langconffile", F::Value, {""},
         kLanguageRepairSize, false, debug(ReadLog::Prefixed, "CLangConf::getLangConf langConfStr=")},
        {I::SerialNumber, "serial-number", "CSerialNoFile", "Files/serialnofile", F::Keyed,
         {"SerialNo:123456\r\n", "PrintName:My 3D Printer\r\n"}, kOnlyWhenMissing, false, {}, false,
         {{"SerialNo", {}, debug(ReadLog::Named, "serialNoStr=")}, {"PrintName", {}, {}}}},
        {I::PrintTotalMinutes, "print-total-minutes", "CPrintTotalMinutes", "Files/printtotalminutesfile",
         F::Counter, {kCounterDefault}, kOnlyWhenMissing, false,
         debug(ReadLog::Prefixed, "CPrintTotalMinutes::getPrintTotalMinutes printTotalMinutesStr=")},
        {I::WifiSwitch, "wifi-switch", "CWIFISwitchFile", "Files/wifiswitchfile", F::Keyed,
         {"WIFI:OFF\r\n", "HOTSPOT:OFF\r\n", "Ethernet:ON\r\n"}, kKeyedRepairSize, false, {}, false,
         {{"WIFI", {}, debug(ReadLog::Named, "switchStr=")},
          {"Hotspot", {1, 2}, debug(ReadLog::Named, "switchStr=")},
          {"Ethernet", {1, 2, 3}, debug(ReadLog::Named, "switchStr=")}}},
        {I::FilamentCheck, "filament-check", "CFilamentCheckFile", "Files/filamentcheckfile", F::Value, {"ON"},
         kEmptyValue, false, {}, true},
        {I::CloudSwitch, "cloud-switch", "CCloudSwitchFile", "Files/cloudswitchfile", F::Value, {"OFF"},
         kEmptyValue, false, critical(ReadLog::Entry)},
        {I::RegistrationCode, "RegistrationCode", "CRegistrationCodeSaveFile", "Files/registrationcodesave",
         F::Value, {""}, kOnlyWhenMissing, false, {}, true},
        {I::CloudAccount, "cloud-account", "CCloudAccountSaveFile", "Files/cloudaccoutsavefile", F::Value, {""},
         kOnlyWhenMissing, false},
        {I::LedStatus, "led-status", "CLedStatusSaveFile", "Files/ledstatussavefile", F::Value, {"ON"},
         kEmptyValue, false, {}, true},
        {I::BuzzerStatus, "buzzer-status", "CBuzzerStatusSaveFile", "Files/buzzerstatussavefile", F::Value,
         {"ON"}, kEmptyValue, false},
        {I::CameraSwitch, "camera-switch", "CCameraSwitchFile", "Files/cameraswitchfile", F::Keyed,
         {"MODE:AUTO\r\n", "CAMERA:OFF\r\n"}, kKeyedRepairSize, false, {}, false,
         {{"MODE", {}, critical(ReadLog::Named, "modeStr=")},
          {"CAMERA", {1, 2}, critical(ReadLog::Named, "switchStr=")}}},
        {I::PolarConfig, "polar-config", "CPolarConfigSaveFile", "Files/polarconfigsavefile", F::Keyed,
         {"SWITCH:OFF\r\n", "Account:\r\n", "PIN:\r\n", "SerialNo:\r\n"}, kKeyedRepairSize, true, {}, false,
         {{"SWITCH", {1}, critical(ReadLog::Named, "polarswitch:"), false, true},
          {"Account", {1, 2}, {}, false, true},
          {"PIN", {1, 2, 3}, critical(ReadLog::Named, "polarPin:", true)},
          {"SerialNo", {1, 2, 3, 4}, critical(ReadLog::Named, "polarserialno:")}}},
        {I::NozzleTempDifferent, "nozzle-tempdifferent", "CNozzleTempDifferentFile",
         "Files/nozzletempdifferentfile", F::Value, {"10"}, kOnlyWhenMissing, false},
        {I::FilamentCumulative, "filament-cumulative", "CFilamentCumutive", "Files/filamentCumulative",
         F::Counter, {kCounterDefault}, kOnlyWhenMissing, false, debug(ReadLog::Named)},
        {I::MyMiniFactoryConfig, "myminifactory-config", "CMyMiniFactoryConfigSaveFile",
         "Files/myminifactoryconfigsavefile", F::Keyed, {"SWITCH:OFF\r\n", "REGCODE:\r\n", "TOKEN:\r\n", "QRCODE:\r\n"},
         kKeyedRepairSize, true, {}, false,
         {{"SWITCH", {1}, critical(ReadLog::Named, "switchStr:")},
          {"REGCODE", {1, 2}, critical(ReadLog::Named, "regCode:")},
          {"TOKEN", {1, 3}, critical(ReadLog::Named, "tokenStr:", true)},
          {"QRCODE", {1, 4}, critical(ReadLog::Named, "qrencode:", true), true}}},  // the pairing link stays out of the log
        {I::AutoCalibrationSwitch, "autoCalibration-switch", "CAutoCalibrationSwitchFile",
         "Files/autocalibrationswitchfile", F::Value, {"OFF"}, kEmptyValue, false, critical(ReadLog::Entry)},
        {I::AutoCalibration, "auto-calibration", "CAutoExtruderCalFile", "Files/autoextrudercalfile", F::Keyed,
         levellingDefaults(), kLevellingRepairSize, false, {}, false, levellingFields()},
        {I::SelectExtruder, "select-extruder", "CSelectExtruderFile", "Files/selectExtruderFile", F::Value,
         {"0.4-240"}, kEmptyValue, false, critical(ReadLog::Entry)},
    };
}

}  // namespace

// Joins without separators, because keyed and counter lines carry their own line ends and a bare
// value has none. For wifi-switch that is 10 + 13 + 13 = 36 bytes.
QByteArray SettingsSpec::defaultContent() const
{
    QByteArray content;
    for (const QByteArray &line : defaults)
        content += line;
    return content;
}

// Built on the first call, which C++ makes thread-safe, and constant afterwards, so references to
// rows stay valid until static destruction at exit.
const std::vector<SettingsSpec> &settingsTable()
{
    static const std::vector<SettingsSpec> table = makeTable();
    return table;
}

// WifiSwitch is the fifth enumerator, value 4, and so takes row 4. at() throws for an id beyond
// the table, but a row out of order goes unnoticed and gives one file another's name and defaults.
const SettingsSpec &settingsSpec(SettingsId id)
{
    return settingsTable().at(static_cast<size_t>(id));
}

}  // namespace FILESNAMESPACE
