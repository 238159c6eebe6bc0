#include "Files/cloudswitchfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/cloudswitchfile";
}  // namespace

CCloudSwitchFile::CCloudSwitchFile() : m_file("cloud-switch")
{
    qCritical() << kSource << "CCloudSwitchFile";
    m_file.ensureDefault("OFF", 1);
}

CCloudSwitchFile::~CCloudSwitchFile()
{
    qCritical() << kSource << "~CCloudSwitchFile";
}

QString CCloudSwitchFile::getCloudSwitch()
{
    qCritical() << kSource << "getCloudSwitch";
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = lineText(m_file.readLines(1).value(0));
    return text;
}

void CCloudSwitchFile::setCloudSwitch(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.rewrite(encodeValue(value));
}

void CCloudSwitchFile::removeCloudSwitchFile()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    m_file.remove();
}

CCloudSwitchFile *CloudSwitchFile()
{
    static CCloudSwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
