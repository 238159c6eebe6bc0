#include "Files/buzzerstatussavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/buzzerstatussavefile";
}  // namespace

CBuzzerStatusSaveFile::CBuzzerStatusSaveFile() : m_file("buzzer-status")
{
    qCritical() << kSource << "CBuzzerStatusSaveFile";
    m_file.ensureDefault("ON", 1);
}

CBuzzerStatusSaveFile::~CBuzzerStatusSaveFile()
{
    qCritical() << kSource << "~CBuzzerStatusSaveFile";
}

QString CBuzzerStatusSaveFile::getBuzzerStatus()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CBuzzerStatusSaveFile::setBuzzerStatusSave(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CBuzzerStatusSaveFile::removeBuzzerStatusSaveFile()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CBuzzerStatusSaveFile *BuzzerStatusSaveFile()
{
    static CBuzzerStatusSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
