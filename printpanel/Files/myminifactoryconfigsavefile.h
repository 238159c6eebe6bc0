#pragma once
// "myminifactory-config": MyMiniFactory: switch, registration code, printer token and pairing address.
// Holds a credential: owner-only file, and the token never reaches the log.
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CMyMiniFactoryConfigSaveFile {
public:
    CMyMiniFactoryConfigSaveFile();
    ~CMyMiniFactoryConfigSaveFile();
    CMyMiniFactoryConfigSaveFile(const CMyMiniFactoryConfigSaveFile &) = delete;
    CMyMiniFactoryConfigSaveFile &operator=(const CMyMiniFactoryConfigSaveFile &) = delete;

    // Getters read their line by position; setters rewrite that line and keep the others.
    QString getMyMiniFactorySwitch();
    QString getMyMiniFactoryRegCode();
    QString getMyMiniFactoryToken();
    QString getMyMiniFactoryQrencode();
    void setMyMiniFactorySwitch(QString value);
    void setMyMiniFactoryRegCode(QString value);
    void setMyMiniFactoryToken(QString value);
    void setMyMiniFactoryQrencode(QString value);

private:
    SettingsFile m_file;
};

CMyMiniFactoryConfigSaveFile *MyMiniFactoryConfigSaveFile();

}  // namespace FILESNAMESPACE
