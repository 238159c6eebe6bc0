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
    m_file.ensureDefault(keyedDefault(kLayout), kRepairSize);
}

CPolarConfigSaveFile::~CPolarConfigSaveFile()
{
    qCritical() << kSource << "~CPolarConfigSaveFile";
}

QString CPolarConfigSaveFile::getPolarSwitch()
{
    const QString value = m_file.readKeyed(1, {1});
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
    const QString value = m_file.readKeyed(3, {1, 2, 3});
    qCritical() << kSource << "getPolarPIN" << "polarPin:";
    return value;
}

QString CPolarConfigSaveFile::getPolarSerialNo()
{
    const QString value = m_file.readKeyed(4, {1, 2, 3, 4});
    qCritical() << kSource << "getPolarSerialNo" << "polarserialno:" << value;
    return value;
}

void CPolarConfigSaveFile::setPolarSwitch(QString value)
{
    qCritical() << kSource << "setPolarSwitch";
    setKeyedLineLocked(m_file, kLayout, 1, "SWITCH", value, "setPolarSwitch");
}

void CPolarConfigSaveFile::setPolarAccount(QString value)
{
    qCritical() << kSource << "setPolarAccount";
    setKeyedLineLocked(m_file, kLayout, 2, "Account", value, "setPolarAccount");
}

void CPolarConfigSaveFile::setPolarPIN(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 3, "PIN", value, "setPolarPIN");
}

void CPolarConfigSaveFile::setPolarSerialNo(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 4, "SerialNo", value, "setPolarSerialNo");
}

CPolarConfigSaveFile *PolarConfigSaveFile()
{
    static CPolarConfigSaveFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
