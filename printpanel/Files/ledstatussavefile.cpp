#include "Files/ledstatussavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/ledstatussavefile";
}  // namespace

CLedStatusSaveFile::CLedStatusSaveFile() : m_file("led-status")
{
    qCritical() << kSource << "CLedStatusSaveFile";
    m_file.ensureDefault("ON", 1);
}

CLedStatusSaveFile::~CLedStatusSaveFile()
{
    qCritical() << kSource << "~CLedStatusSaveFile";
}

QString CLedStatusSaveFile::getLedStatus()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CLedStatusSaveFile::setLedStatusSave(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CLedStatusSaveFile::removeLedStatusSaveFile()
{
    qCritical() << m_file.path();
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CLedStatusSaveFile *LedStatusSaveFile()
{
    static CLedStatusSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
