// The arithmetic and the checks of a print job.
#include "UI/buildprint/printjob.h"

#include "platform/rootpath.h"
#include "platform/systempaths.h"

#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

namespace printjob {

// Parts are trimmed before reading and those after the third are ignored: "120 X 100 X abc" gives
// 120, 100 and the default 150.
BuildVolume parseBuildVolume(const QString &text)
{
    BuildVolume v;
    const QStringList parts = text.split(QLatin1Char('X'));
    int *fields[] = {&v.x, &v.y, &v.z};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        bool ok = false;
        const int n = parts.at(i).trimmed().toInt(&ok, 10);
        if (ok)
            *fields[i] = n;
    }
    return v;
}

// "ok F" is done; with two spaces the second word is empty and the result is false.
bool movesDone(const QString &reply)
{
    const QStringList words = reply.split(QLatin1Char(' '));
    return words.size() > 1 && words.at(1).trimmed() == QLatin1String("F");
}

QString fixed2(double value) { return QString::number(value, 'f', 2); }

// A gx estimate of 3600 seconds at progress 0.25 leaves 2700.
int shownSeconds(bool isGxFile, int printTime, float progress, int buildTime)
{
    if (!isGxFile)
        return buildTime;
    return static_cast<int>(static_cast<double>(printTime) * (1.0 - static_cast<double>(progress)));
}

// 1.2 becomes 1.0 and 100; 0.256 keeps its value and gives 25.
Progress clampProgress(float reported)
{
    if (reported > 1.0f)
        return {1.0f, 100};
    return {reported, static_cast<int>(reported * 100)};
}

QString acceptedRemotePrintPath(const QString &path)
{
    const QString storage =
        QFileInfo(QString::fromStdString(tessaro::systemPath(tessaro::SystemPath::InternalStorage))).canonicalFilePath();
    if (storage.isEmpty() || path.isEmpty())
        return QString();
    const QFileInfo file(path);
    // Symbolic links and ".." are resolved first, so neither can lead outside.
    const QString real = file.canonicalFilePath();
    // The canonical path is empty when the file does not exist.
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return QString();
    // The added slash keeps a sibling such as /database from passing as /data.
    if (!real.startsWith(storage + QLatin1Char('/')))
        return QString();
    return real;
}

}  // namespace printjob
