/*
 * Stores the registered name as a single text value, through one shared object that the first call
 * of CloudAccountSaveFile() makes. Reading, writing and removing all go to the same settings file.
 */
#include "Files/cloudaccoutsavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/cloudaccoutsavefile";
}  // namespace

CCloudAccountSaveFile::CCloudAccountSaveFile() : m_file("cloud-account")
{
    qCritical() << kSource << "CCloudAccountSaveFile";
    m_file.ensureDefault("", kOnlyWhenMissing);
}

CCloudAccountSaveFile::~CCloudAccountSaveFile()
{
    qCritical() << kSource << "~CCloudAccountSaveFile";
}

// Returned without being logged, so this class keeps the account out of the log.
QString CCloudAccountSaveFile::getCloudAccount()
{
    return m_file.readValue();
}

void CCloudAccountSaveFile::setCloudAccount(QString value)
{
    m_file.writeValue(value);
}

// Removes the whole file; the constructor, which supplies the default, does not run again in this
// process.
void CCloudAccountSaveFile::removeCloudAccount()
{
    m_file.removeFile();
}

CCloudAccountSaveFile *CloudAccountSaveFile()
{
    static CCloudAccountSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
