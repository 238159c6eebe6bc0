#include "Files/serialnofile.h"

#include <QDebug>

namespace FILESNAMESPACE {
namespace {
constexpr const char *kNoSerialNo = "123456";
constexpr const char *kNoPrintName = "My 3D Printer";
}  // namespace

QString CSerialNoFile::getSerialNo()
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    const QString text = keyedLineText(m_file, 1);
    QString value;
    // An empty line gives "123456", a bare "A17" is taken whole, and "SerialNo:A17" gives "A17".
    if (text.isEmpty())
        value = QLatin1String(kNoSerialNo);
    else if (!text.contains(QLatin1Char(':')))
        value = text;
    else
        value = keyedValue(text);
    logRead(m_file.spec().fields[0].log, "getSerialNo", value);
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

void CSerialNoFile::setPrintName(QString value)
{
    std::lock_guard<std::mutex> guard(m_file.mutex());
    QByteArray first = m_file.readLines(1).value(0);
    // An older file held the bare serial number: give it its key before adding the name.
    if (!first.isEmpty() && !first.contains(':')) {
        while (first.endsWith('\n') || first.endsWith('\r'))
            first.chop(1);
        // This branch bypasses setKeyedLine, so it needs the same check itself.
        if (!fitsOnOneLine(value)) {
            qCritical() << m_file.spec().source << "setPrintName" << "refused a value with a line break or NUL";
            return;
        }
        m_file.rewrite("SerialNo:" + first + "\r\nPrintName:" + encodeValue(value) + "\r\n");
        return;
    }
    // The unlocked variant, since the guard above already holds the mutex.
    setKeyedLine(m_file, 2, value, "setPrintName");
}

}  // namespace FILESNAMESPACE
