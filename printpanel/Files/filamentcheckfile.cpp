/*
 * Stores the filament check setting as text through one shared object. The constructor supplies
 * ON, so the check counts as enabled until setFilamentCheck() stores something else.
 */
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
    return m_file.readValue();
}

void CFilamentCheckFile::setFilamentCheck(QString value)
{
    m_file.writeValue(value);
}

// The shared object stays usable after this, but its constructor does not run again to supply ON.
void CFilamentCheckFile::removeFilamentCheckFile()
{
    qCritical() << m_file.path();
    m_file.removeFile();
}

CFilamentCheckFile *FilamentCheckFile()
{
    static CFilamentCheckFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
