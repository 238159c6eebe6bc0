#include "Files/cameraswitchfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/cameraswitchfile";
// The default is 11 + 12 = 23 bytes and its first line alone is 11, so a complete file is well
// above this size.
constexpr qint64 kRepairSize = 6;  // a file this short is an interrupted write
// The position in this list is the line number used below, so a new or moved entry means changing
// the getters and setters too.
const KeyedLayout kLayout{kSource, {"MODE:AUTO\r\n", "CAMERA:OFF\r\n"}};
}  // namespace

CCameraSwitchFile::CCameraSwitchFile() : m_file("camera-switch")
{
    qCritical() << kSource << "CCameraSwitchFile";
    m_file.ensureDefault(keyedDefault(kLayout), kRepairSize);
}

CCameraSwitchFile::~CCameraSwitchFile()
{
    qCritical() << kSource << "~CCameraSwitchFile";
}

QString CCameraSwitchFile::getCameraMode()
{
    const QString value = m_file.readKeyed(1, {});
    qCritical() << kSource << "getCameraMode" << "modeStr=" << value;
    return value;
}

QString CCameraSwitchFile::getCameraSwitch()
{
    const QString value = m_file.readKeyed(2, {1, 2});
    qCritical() << kSource << "getCameraSwitch" << "switchStr=" << value;
    return value;
}

void CCameraSwitchFile::setCameraMode(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 1, "MODE", value, "setCameraMode");
}

void CCameraSwitchFile::setCameraSwitch(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 2, "CAMERA", value, "setCameraSwitch");
}

CCameraSwitchFile *cameraSwitchFile()
{
    static CCameraSwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
