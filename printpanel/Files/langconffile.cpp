/*
 * Keeps the interface language key as the single value of one settings file, which the constructor
 * gives an empty default; getter, setter and removal all go through m_file.
 */
#include "Files/langconffile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/langconffile";
}  // namespace

CLangConfFile::CLangConfFile() : m_file("language-config")
{
    qCritical() << kSource << "CLangConfFile";
    m_file.ensureDefault("", 3);
}

CLangConfFile::~CLangConfFile()
{
    qCritical() << kSource << "~CLangConfFile";
}

QString CLangConfFile::getLangConf()
{
    const QString text = m_file.readValue();
    qDebug() << "CLangConf::getLangConf langConfStr=" << text;
    return text;
}

void CLangConfFile::setLangConf(QString value)
{
    m_file.writeValue(value);
}

void CLangConfFile::removeLangConfFile()
{
    m_file.removeFile();
}

CLangConfFile *LangConfFile()
{
    // Built once on the first call, even with several threads; callers must not delete it.
    static CLangConfFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
