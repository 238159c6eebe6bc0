/*
 * Stores the cloud setting as text in its own file. The constructor supplies OFF, so the service
 * counts as disabled until setCloudSwitch() stores ON.
 */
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
    return m_file.readValue();
}

void CCloudSwitchFile::setCloudSwitch(QString value)
{
    m_file.writeValue(value);
}

void CCloudSwitchFile::removeCloudSwitchFile()
{
    m_file.removeFile();
}

// The local static is built once, on the first call, even if several threads call together;
// callers must not delete the result.
CCloudSwitchFile *CloudSwitchFile()
{
    static CCloudSwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
