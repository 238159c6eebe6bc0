/*
 * Stores the buzzer setting as text through one shared object, made by the first call of
 * BuzzerStatusSaveFile(). Its constructor supplies ON as the default before a getter or setter can
 * run.
 */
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
    return m_file.readValue();
}

// The text is not checked here, so the caller must pass exactly ON or OFF.
void CBuzzerStatusSaveFile::setBuzzerStatusSave(QString value)
{
    m_file.writeValue(value);
}

void CBuzzerStatusSaveFile::removeBuzzerStatusSaveFile()
{
    m_file.removeFile();
}

CBuzzerStatusSaveFile *BuzzerStatusSaveFile()
{
    static CBuzzerStatusSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
