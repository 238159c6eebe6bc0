/*
 * Keeps the registration code as the single text value of its own file, with reads, writes and
 * removal passed to m_file through one shared instance.
 */
#include "Files/registrationcodesave.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/registrationcodesave";
}  // namespace

CRegistrationCodeSaveFile::CRegistrationCodeSaveFile() : m_file("RegistrationCode")
{
    qCritical() << kSource << "CRegistrationCodeSaveFile";
    // The default is itself empty, so an existing empty file is already valid; only a missing one
    // is created.
    m_file.ensureDefault("", kOnlyWhenMissing);
}

CRegistrationCodeSaveFile::~CRegistrationCodeSaveFile()
{
    qCritical() << kSource << "~CRegistrationCodeSaveFile";
}

QString CRegistrationCodeSaveFile::getRegistrationCode()
{
    return m_file.readValue();
}

void CRegistrationCodeSaveFile::setRegistrationCode(QString value)
{
    m_file.writeValue(value);
}

void CRegistrationCodeSaveFile::removeRegistrationCode()
{
    qCritical() << m_file.path();
    m_file.removeFile();
}

CRegistrationCodeSaveFile *RegistrationCodeSaveFile()
{
    static CRegistrationCodeSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
