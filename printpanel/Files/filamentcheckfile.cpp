#include "Files/filamentcheckfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/filamentcheckfile";
}  // namespace

CFilamentCheckFile::CFilamentCheckFile() : m_file("filament-check")
{
    qCritical() << kSource << "CFilamentCheckFile";
    m_file.ensureDefault("ON", 1);
}

CFilamentCheckFile::~CFilamentCheckFile()
{
    qCritical() << kSource << "~CFilamentCheckFile";
}

QString CFilamentCheckFile::getFilamentCheck()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CFilamentCheckFile::setFilamentCheck(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CFilamentCheckFile::removeFilamentCheckFile()
{
    qCritical() << m_file.path();
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CFilamentCheckFile *FilamentCheckFile()
{
    static CFilamentCheckFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
