#pragma once
// The settings classes of the keyed files whose lines are all plain fields: each
// field's getter reads its line by position, and its setter rewrites that line and
// keeps the others' bytes. Keys, pauses and log lines are in the settings table.
#include "Files/settingsaccessor.h"

// Line n's getter and setter.
#define FILES_KEYED_FIELD(n, getter, setter)            \
    QString getter() { return field(n, #getter); }      \
    void setter(QString value) { setField(n, value, #setter); }

#define FILES_KEYED_SETTING(Class, row, accessor, ...) \
    namespace FILESNAMESPACE {                         \
    class Class : public KeyedSettings {               \
    public:                                            \
        Class() : KeyedSettings(SettingsId::row) {}    \
        __VA_ARGS__                                    \
    };                                                 \
    FILES_SETTINGS_INSTANCE(Class, accessor)           \
    }

// clang-format off
FILES_KEYED_SETTING(CCameraSwitchFile, CameraSwitch, cameraSwitchFile,
    FILES_KEYED_FIELD(1, getCameraMode, setCameraMode)
    FILES_KEYED_FIELD(2, getCameraSwitch, setCameraSwitch))
FILES_KEYED_SETTING(CWIFISwitchFile, WifiSwitch, WIFISwitchFile,
    FILES_KEYED_FIELD(1, getWIFISwitch, setWIFISwitch)
    FILES_KEYED_FIELD(2, getHotspotSwitch, setHotsPotSwitch)
    FILES_KEYED_FIELD(3, getEthetnetSwitch, setEthetnetSwitch))
FILES_KEYED_SETTING(CMyMiniFactoryConfigSaveFile, MyMiniFactoryConfig, MyMiniFactoryConfigSaveFile,
    FILES_KEYED_FIELD(1, getMyMiniFactorySwitch, setMyMiniFactorySwitch)
    FILES_KEYED_FIELD(2, getMyMiniFactoryRegCode, setMyMiniFactoryRegCode)
    FILES_KEYED_FIELD(3, getMyMiniFactoryToken, setMyMiniFactoryToken)
    FILES_KEYED_FIELD(4, getMyMiniFactoryQrencode, setMyMiniFactoryQrencode))
// clang-format on
