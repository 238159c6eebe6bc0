#pragma once
// "language-config": the key of the interface language (suffix of its translation file).
#include "Files/settingsfile.h"

namespace FILESNAMESPACE {

class CLangConfFile {
public:
    CLangConfFile();
    ~CLangConfFile();
    CLangConfFile(const CLangConfFile &) = delete;
    CLangConfFile &operator=(const CLangConfFile &) = delete;

    QString getLangConf();
    void setLangConf(QString value);
    void removeLangConfFile();

private:
    SettingsFile m_file;
};

CLangConfFile *LangConfFile();

}  // namespace FILESNAMESPACE
