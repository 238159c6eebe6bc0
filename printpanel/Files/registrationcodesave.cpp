#include "Files/registrationcodesave.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/registrationcodesave";
}  // namespace

CRegistrationCodeSaveFile::CRegistrationCodeSaveFile() : m_file("RegistrationCode")
{
    qCritical() << kSource << "CRegistrationCodeSaveFile";
    m_file.ensureDefault("", kOnlyWhenMissing);
}

CRegistrationCodeSaveFile::~CRegistrationCodeSaveFile()
{
    qCritical() << kSource << "~CRegistrationCodeSaveFile";
}

QString CRegistrationCodeSaveFile::getRegistrationCode()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CRegistrationCodeSaveFile::setRegistrationCode(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CRegistrationCodeSaveFile::removeRegistrationCode()
{
    qCritical() << m_file.path();
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CRegistrationCodeSaveFile *RegistrationCodeSaveFile()
{
    static CRegistrationCodeSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
