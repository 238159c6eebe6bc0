#include "Files/polarconfigsavefile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/polarconfigsavefile";
constexpr qint64 kRepairSize = 6;  // a file this short is an interrupted write
const KeyedLayout kLayout{kSource, {"SWITCH:OFF\r\n", "Account:\r\n", "PIN:\r\n", "SerialNo:\r\n"}};
}  // namespace

CPolarConfigSaveFile::CPolarConfigSaveFile() : m_file("polar-config", true)
{
    qCritical() << kSource << "CPolarConfigSaveFile";
    QByteArray content;
    for (const QByteArray &line : kLayout.defaults)
        content += line;
    m_file.ensureDefault(content, kRepairSize);
}

CPolarConfigSaveFile::~CPolarConfigSaveFile()
{
    qCritical() << kSource << "~CPolarConfigSaveFile";
}

QString CPolarConfigSaveFile::getPolarSwitch()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 1, {1}));
    qCritical() << kSource << "getPolarSwitch" << "polarswitch:" << value;
    return value;
}

QString CPolarConfigSaveFile::getPolarAccount()
{
    qCritical() << kSource << "getPolarAccount";
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, 2, {1, 2});
    qCritical() << kSource << "getPolarAccount" << "polaraccount" << text;
    const QString value = keyedValue(text);
    qCritical() << kSource << "getPolarAccount" << "polaraccount" << value;
    return value;
}

QString CPolarConfigSaveFile::getPolarPIN()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 3, {1, 2, 3}));
    qCritical() << kSource << "getPolarPIN" << "polarPin:";
    return value;
}

QString CPolarConfigSaveFile::getPolarSerialNo()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString value = keyedValue(keyedLineText(m_file, 4, {1, 2, 3, 4}));
    qCritical() << kSource << "getPolarSerialNo" << "polarserialno:" << value;
    return value;
}

void CPolarConfigSaveFile::setPolarSwitch(QString value)
{
    qCritical() << kSource << "setPolarSwitch";
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 1, "SWITCH", value, "setPolarSwitch");
}

void CPolarConfigSaveFile::setPolarAccount(QString value)
{
    qCritical() << kSource << "setPolarAccount";
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 2, "Account", value, "setPolarAccount");
}

void CPolarConfigSaveFile::setPolarPIN(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 3, "PIN", value, "setPolarPIN");
}

void CPolarConfigSaveFile::setPolarSerialNo(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    setKeyedLine(m_file, kLayout, 4, "SerialNo", value, "setPolarSerialNo");
}

CPolarConfigSaveFile *PolarConfigSaveFile()
{
    static CPolarConfigSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
