/*
 * Reads a total from the first line of a file and adds to it. Nothing here takes the file's mutex,
 * so the caller must hold it, above all across the read and the rewrite in addToCounter().
 */
#include "Files/counterfile.h"

#include <limits>

namespace FILESNAMESPACE {

QString counterLine(SettingsFile &file)
{
    QByteArray line = file.readLines(1, {1}).value(0);
    settingsPauseUs(kStepPauseUs);
    int nul = line.indexOf('\0');
    if (nul >= 0)
        line.truncate(nul);
    return QString::fromUtf8(line);
}

// A number beyond the range of int also gives 0.
int counterValue(const QString &line)
{
    return line.trimmed().toInt();
}

void addToCounter(SettingsFile &file, int amount)
{
    QByteArray content = file.readAll();
    settingsPauseUs(kStepPauseUs);
    const int end = content.indexOf('\n');
    const qint64 old = counterValue(lineText(end < 0 ? content : content.left(end + 1)));
    // Added in 64 bits, so the sum cannot overflow before it is clamped.
    qint64 total = old + amount;
    total = qBound<qint64>(std::numeric_limits<int>::min(), total, std::numeric_limits<int>::max());
    const QByteArray first = QByteArray::number(total) + "\r\n";
    // With 1500 stored, adding 250 puts "1750" and its line end over the old six bytes. From 999
    // to 1000 the line grows by a byte, and qMin keeps the replaced length inside a shorter
    // content.
    content.replace(0, qMin(first.size(), content.size()), first);
    file.rewrite(content);
}

}  // namespace FILESNAMESPACE
