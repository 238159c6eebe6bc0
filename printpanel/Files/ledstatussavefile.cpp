/*
 * Stores the light state as one text value in the "led-status" file; the constructor puts the
 * default "ON" in place before the shared instance serves reads, writes or removal.
 */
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
    return m_file.readValue();
}

void CLedStatusSaveFile::setLedStatusSave(QString value)
{
    m_file.writeValue(value);
}

void CLedStatusSaveFile::removeLedStatusSaveFile()
{
    qCritical() << m_file.path();
    m_file.removeFile();
}

CLedStatusSaveFile *LedStatusSaveFile()
{
    // A function-local static is initialised once, even under concurrent first calls.
    static CLedStatusSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
