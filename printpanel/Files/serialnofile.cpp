#include "Files/serialnofile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kSource = "Files/serialnofile";
constexpr const char *kNoSerialNo = "123456";
constexpr const char *kNoPrintName = "My 3D Printer";
const KeyedLayout kLayout{kSource, {"SerialNo:123456\r\n", "PrintName:My 3D Printer\r\n"}};
}  // namespace

CSerialNoFile::CSerialNoFile() : m_file("serial-number")
{
    qCritical() << kSource << "CSerialNoFile";
    m_file.ensureDefault(kLayout.defaults[0] + kLayout.defaults[1], kOnlyWhenMissing);
}

CSerialNoFile::~CSerialNoFile()
{
    qCritical() << kSource << "~CSerialNoFile";
}

QString CSerialNoFile::getSerialNo()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, 1);
    QString value;
    if (text.isEmpty())
        value = QLatin1String(kNoSerialNo);
    else if (!text.contains(QLatin1Char(':')))
        value = text;
    else
        value = keyedValue(text);
    qDebug() << kSource << "getSerialNo" << "serialNoStr=" << value;
    return value;
}

QString CSerialNoFile::getPrintName()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    QByteArray line = m_file.readLines(2).value(1);
    settingsPauseUs(kStepPauseUs);
    if (line.isEmpty())
        return QLatin1String(kNoPrintName);
    int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return keyedValue(QString::fromUtf8(line));
}

void CSerialNoFile::setSerialNo(QString value)
{
    setKeyedLineLocked(m_file, kLayout, 1, "SerialNo", value, "setSerialNo");
}

void CSerialNoFile::setPrintName(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    QByteArray first = m_file.readLines(1).value(0);
    // An older file held the bare serial number: give it its key before adding the name.
    if (!first.isEmpty() && !first.contains(':')) {
        while (first.endsWith('\n') || first.endsWith('\r'))
            first.chop(1);
        if (!fitsOnOneLine(value)) {
            qCritical() << kSource << "setPrintName" << "refused a value with a line break or NUL";
            return;
        }
        m_file.rewrite("SerialNo:" + first + "\r\nPrintName:" + encodeValue(value) + "\r\n");
        return;
    }
    setKeyedLine(m_file, kLayout, 2, "PrintName", value, "setPrintName");
}

void CSerialNoFile::removeSerialNoFile()
{
    m_file.removeFile();
}

CSerialNoFile *SerialNoFile()
{
    static CSerialNoFile instance;
    return &instance;
}

}  // namespace FILESNAMESPACE
