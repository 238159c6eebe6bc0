#include "Files/myminifactoryconfigsavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/myminifactoryconfigsavefile";
constexpr qint64 kRepairSize = 6;  // a file this short is an interrupted write
const KeyedLayout kLayout{kSource, {"SWITCH:OFF\r\n", "REGCODE:\r\n", "TOKEN:\r\n", "QRCODE:\r\n"}};
}  // namespace

CMyMiniFactoryConfigSaveFile::CMyMiniFactoryConfigSaveFile() : m_file("myminifactory-config", true)
{
    qCritical() << kSource << "CMyMiniFactoryConfigSaveFile";
    QByteArray content;
    for (const QByteArray &line : kLayout.defaults)
        content += line;
    m_file.ensureDefault(content, kRepairSize);
}

CMyMiniFactoryConfigSaveFile::~CMyMiniFactoryConfigSaveFile()
{
    qCritical() << kSource << "~CMyMiniFactoryConfigSaveFile";
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactorySwitch()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 1, {1}));
    qCritical() << kSource << "getMyMiniFactorySwitch" << "switchStr:" << value;
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryRegCode()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 2, {1, 2}));
    qCritical() << kSource << "getMyMiniFactoryRegCode" << "regCode:" << value;
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryToken()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 3, {1, 3}));
    qCritical() << kSource << "getMyMiniFactoryToken" << "tokenStr:";
    return value;
}

QString CMyMiniFactoryConfigSaveFile::getMyMiniFactoryQrencode()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 4, {1, 4}), true);
    qCritical() << kSource << "getMyMiniFactoryQrencode" << "qrencode:" << value;
    return value;
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactorySwitch(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 1, "SWITCH", value, "setMyMiniFactorySwitch");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryRegCode(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 2, "REGCODE", value, "setMyMiniFactoryRegCode");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryToken(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 3, "TOKEN", value, "setMyMiniFactoryToken");
}

void CMyMiniFactoryConfigSaveFile::setMyMiniFactoryQrencode(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 4, "QRCODE", value, "setMyMiniFactoryQrencode");
}

CMyMiniFactoryConfigSaveFile *MyMiniFactoryConfigSaveFile()
{
    static CMyMiniFactoryConfigSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
