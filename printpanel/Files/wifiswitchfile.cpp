/*
 * Reads and rewrites three network switches as fixed lines of one small file, addressed by line
 * number, through a single shared instance whose constructor asks for the default content before a
 * getter or setter can run.
 */
#include "Files/wifiswitchfile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/wifiswitchfile";
constexpr qint64 kRepairSize = 6;  // a file this short is an interrupted write
const KeyedLayout kLayout{kSource, {"WIFI:OFF\r\n", "HOTSPOT:OFF\r\n", "Ethernet:ON\r\n"}};
}  // namespace

CWIFISwitchFile::CWIFISwitchFile() : m_file("wifi-switch")
{
    qCritical() << kSource << "CWIFISwitchFile";
    m_file.ensureDefault(keyedDefault(kLayout), kRepairSize);
}

CWIFISwitchFile::~CWIFISwitchFile()
{
    qCritical() << kSource << "~CWIFISwitchFile";
}

QString CWIFISwitchFile::getWIFISwitch()
{
    const QString value = m_file.readKeyed(1, {});
    qDebug() << kSource << "getWIFISwitch" << "switchStr=" << value;
    return value;
}

QString CWIFISwitchFile::getHotspotSwitch()
{
    const QString value = m_file.readKeyed(2, {1, 2});
    qDebug() << kSource << "getHotspotSwitch" << "switchStr=" << value;
    return value;
}

QString CWIFISwitchFile::getEthetnetSwitch()
{
    const QString value = m_file.readKeyed(3, {1, 2, 3});
    qDebug() << kSource << "getEthetnetSwitch" << "switchStr=" << value;
    return value;
}

// Nothing here checks the value or turns the other two switches off: a caller that wants one
// network at a time sets each line itself.
void CWIFISwitchFile::setWIFISwitch(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 1, "WIFI", value, "setWIFISwitch");
}

void CWIFISwitchFile::setHotsPotSwitch(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 2, "Hotspot", value, "setHotsPotSwitch");
}

void CWIFISwitchFile::setEthetnetSwitch(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 3, "Ethernet", value, "setEthetnetSwitch");
}

CWIFISwitchFile *WIFISwitchFile()
{
    static CWIFISwitchFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
