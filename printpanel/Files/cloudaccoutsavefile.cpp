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

QString CCloudAccountSaveFile::getCloudAccount()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CCloudAccountSaveFile::setCloudAccount(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CCloudAccountSaveFile::removeCloudAccount()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CCloudAccountSaveFile *CloudAccountSaveFile()
{
    static CCloudAccountSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
