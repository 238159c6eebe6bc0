/*
 * Moves whole blocks through POSIX descriptors and builds the storage listing. checkNeedFileOut()
 * resets dirCount, lets checkRecursion() put directories in front and then sorts the rest. Both
 * counts are static and describe the latest listing only.
 */
#include "printfile/filemanager.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <algorithm>
#include <cerrno>
#include <unistd.h>

int FileManager::dirCount = 0;
int FileManager::fileCount = 0;

int FileManager::readFile(int fd, void *buffer, unsigned int size)
{
    unsigned int done = 0;
    char *p = static_cast<char *>(buffer);
    while (done < size) {
        const ssize_t n = ::read(fd, p + done, size - done);
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        done += unsigned(n);
    }
    return int(done);
}

// Short writes are continued from where they stopped. A write of nothing counts as an error, as
// the loop might otherwise never end.
int FileManager::writeFile(int fd, void *buffer, unsigned int length)
{
    unsigned int done = 0;
    const char *p = static_cast<const char *>(buffer);
    while (done < length) {
        const ssize_t n = ::write(fd, p + done, length - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return -1;
        done += unsigned(n);
    }
    return int(length);
}

// Equal times give false both ways, as std::sort requires.
bool compare(const QFileInfo &a, const QFileInfo &b)
{
    return a.lastModified() > b.lastModified();
}

// Every caller lists one level; the flag is kept for the interface only.
QList<QFileInfo> FileManager::checkRecursion(QList<QFileInfo> entries, QString suffix, bool /*recursive*/)
{
    QList<QFileInfo> result;
    for (const QFileInfo &entry : entries) {
        if (entry.isDir()) {
            // "." has an empty base name and is left out; ".." has the base name "." and stays.
            if (entry.completeBaseName().isEmpty())
                continue;
            // dirCount is the insert position, so it must be 0 on entry; directories keep their
            // incoming order.
            result.insert(dirCount, entry);
            ++dirCount;
            continue;
        }
        const QString name = entry.fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        const QString entrySuffix = dot < 0 ? QString() : name.mid(dot + 1);
        if (entrySuffix == suffix)
            result.append(entry);
    }
    return result;
}

QList<QFileInfo> FileManager::checkNeedFileOut(const QString &directory, QString suffix, bool recursive)
{
    dirCount = 0;
    const QFileInfoList entries = QDir(directory).entryInfoList(
        QDir::AllEntries, QDir::Name | QDir::IgnoreCase);
    QList<QFileInfo> result = checkRecursion(entries, suffix, recursive);
    // Skipping the first dirCount entries leaves the directories sorted by name.
    std::sort(result.begin() + dirCount, result.end(), compare);
    fileCount = result.size() - dirCount;
    return result;
}
