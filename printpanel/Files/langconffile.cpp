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
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    qDebug() << "CLangConf::getLangConf langConfStr=" << text;
    return text;
}

void CLangConfFile::setLangConf(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CLangConfFile::removeLangConfFile()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CLangConfFile *LangConfFile()
{
    static CLangConfFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
