#pragma once
// The settings classes of the single-value and counter files, one line each:
// the class, its table row and the names its callers use. What each file holds,
// its default and its log lines are in the settings table.
#include "Files/settingsaccessor.h"

// Text: getter, setter (the bare value) and remover.
#define FILES_TEXT_SETTING(Class, row, getter, setter, remover, accessor) \
    namespace FILESNAMESPACE {                                            \
    class Class : public ValueSettings {                                  \
    public:                                                               \
        Class() : ValueSettings(SettingsId::row) {}                       \
        QString getter() { return text(#getter); }                        \
        void setter(QString value) { setText(value); }                    \
        void remover() { removeValue(); }                                 \
    };                                                                    \
    FILES_SETTINGS_INSTANCE(Class, accessor)                              \
    }

// A number stored as its text.
#define FILES_NUMBER_SETTING(Class, row, Number, getter, setter, accessor)     \
    namespace FILESNAMESPACE {                                                 \
    class Class : public ValueSettings {                                       \
    public:                                                                    \
        Class() : ValueSettings(SettingsId::row) {}                            \
        Number getter() { return numberFromText<Number>(text(#getter)); }      \
        void setter(Number value) { setText(numberText(value)); }              \
    };                                                                         \
    FILES_SETTINGS_INSTANCE(Class, accessor)                                   \
    }

// A running total: the setter adds its argument.
#define FILES_COUNTER_SETTING(Class, row, getter, adder, accessor) \
    namespace FILESNAMESPACE {                                      \
    class Class : public CounterSettings {                          \
    public:                                                         \
        Class() : CounterSettings(SettingsId::row) {}               \
        int getter() { return total(#getter); } void adder(int value) { add(value); } \
    };                                                              \
    FILES_SETTINGS_INSTANCE(Class, accessor)                        \
    }

// clang-format off
FILES_TEXT_SETTING(CLangConfFile, LanguageConfig, getLangConf, setLangConf, removeLangConfFile, LangConfFile)
FILES_TEXT_SETTING(CFilamentCheckFile, FilamentCheck, getFilamentCheck, setFilamentCheck, removeFilamentCheckFile, FilamentCheckFile)
FILES_TEXT_SETTING(CCloudSwitchFile, CloudSwitch, getCloudSwitch, setCloudSwitch, removeCloudSwitchFile, CloudSwitchFile)
FILES_TEXT_SETTING(CRegistrationCodeSaveFile, RegistrationCode, getRegistrationCode, setRegistrationCode, removeRegistrationCode, RegistrationCodeSaveFile)
FILES_TEXT_SETTING(CCloudAccountSaveFile, CloudAccount, getCloudAccount, setCloudAccount, removeCloudAccount, CloudAccountSaveFile)
FILES_TEXT_SETTING(CLedStatusSaveFile, LedStatus, getLedStatus, setLedStatusSave, removeLedStatusSaveFile, LedStatusSaveFile)
FILES_TEXT_SETTING(CBuzzerStatusSaveFile, BuzzerStatus, getBuzzerStatus, setBuzzerStatusSave, removeBuzzerStatusSaveFile, BuzzerStatusSaveFile)
FILES_TEXT_SETTING(CAutoCalibrationSwitchFile, AutoCalibrationSwitch, getAutoCalibrationSwitch, setAutoCalibrationSwitch, removeAutoCalibrationSwitchFile, AutoCalibrationSwitchFile)
FILES_NUMBER_SETTING(CExtruderCalFile, ExtruderCalibration, float, getExtruderCal, setExtruderCal, ExtruderCalFile)
FILES_NUMBER_SETTING(CNozzleTempDifferentFile, NozzleTempDifferent, int, getNozzleTempDifferent, setNozzleTempDifferent, NozzleTempDifferentFile)
FILES_COUNTER_SETTING(CPrintTotalMinutes, PrintTotalMinutes, getPrintTotalMinutes, setPrintTotalMinutes, PrintTotalMinutes)
FILES_COUNTER_SETTING(CFilamentCumutive, FilamentCumulative, getFilamentCumutive, setFilamentCumutive, FilamentCumutive)
// clang-format on
