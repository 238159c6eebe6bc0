/*
 * Keeps the switch, registration code, token and pairing link in a keyed text file, one setting
 * per line. The constructor supplies the default lines; after that each getter reads its line by
 * number and each setter hands number, key and new value to setKeyedLineLocked. The numbers 1 to 4
 * tie getters, setters and kLayout together.
 */
#include "Files/myminifactoryconfigsavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/myminifactoryconfigsavefile";
constexpr qint64 kRepairSize = 6;  // a file this short is an interrupted write
// Line n is entry n - 1 here, so a reordering must change the numbers in the getters and setters
// too. The four lines take 12 + 10 + 8 + 9 = 39 bytes, well above kRepairSize.
const KeyedLayout kLayout{kSource, {"SWITCH:OFF\r\n", "REGCODE:\r\n", "TOKEN:\r\n", "QRCODE:\r\n"}};
}  // namespace

CMyMiniFactoryConfigSaveFile::CMyMiniFactoryConfigSaveFile() : m_file("myminifactory-config", true)
{
    qCritical() << kSource << "CMyMiniFactoryConfigSaveFile";
    m_file.ensureDefault(keyedDefault(kLayout), kRepairSize);
}

CMyMiniFactoryConfigSaveFile::~CMyMiniFactoryConfigSaveFile()
{
    qCritical() << kSource << "~CMyMiniFactoryConfigSaveFile";
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactorySwitch()
{
    const QString value = m_file.readKeyed(1, {1});
    qCritical() << kSource << "getMyMiniFactorySwitch" << "switchStr:" << value;
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryRegCode()
{
    const QString value = m_file.readKeyed(2, {1, 2});
    qCritical() << kSource << "getMyMiniFactoryRegCode" << "regCode:" << value;
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryToken()
{
    const QString value = m_file.readKeyed(3, {1, 3});
    // The output ends at the label on purpose; adding value here would put the credential in the
    // log.
    qCritical() << kSource << "getMyMiniFactoryToken" << "tokenStr:";
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryQrencode()
{
    // The last argument asks for everything after the first colon, because a link has colons of
    // its own: "QRCODE:a:b" gives "a:b", not "a".
    const QString value = m_file.readKeyed(4, {1, 4}, true);
    qCritical() << kSource << "getMyMiniFactoryQrencode";  // the pairing link stays out of the log
    return value;
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactorySwitch(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 1, "SWITCH", value, "setMyMiniFactorySwitch");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryRegCode(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 2, "REGCODE", value, "setMyMiniFactoryRegCode");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryToken(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 3, "TOKEN", value, "setMyMiniFactoryToken");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryQrencode(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 4, "QRCODE", value, "setMyMiniFactoryQrencode");
}

CMyMiniFactoryConfigSaveFile *MyMiniFactoryConfigSaveFile()
{
    static CMyMiniFactoryConfigSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
