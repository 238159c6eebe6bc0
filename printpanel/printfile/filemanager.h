#pragma once
// The printing screens' file helper: whole-block reads and writes on POSIX
// descriptors for the copies, and the listing behind the storage lists
// (directories first, then the files of one suffix, newest first).
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class FileManager : public QObject {
    Q_OBJECT
public:
    // Bytes read (fewer only at the end of the file), or -1 on an error.
    static int readFile(int fd, void *buffer, unsigned int size);
    // The length, or -1 when a write fails or writes nothing.
    static int writeFile(int fd, void *buffer, unsigned int length);
    static QList<QFileInfo> checkNeedFileOut(const QString &directory, QString suffix, bool recursive);
    static QList<QFileInfo> checkRecursion(QList<QFileInfo> entries, QString suffix, bool recursive);

    // Directories at the front of the last listing, and its number of files.
    static int dirCount;
    static int fileCount;
};

// Sort order of the listing: true when a was modified later than b.
bool compare(const QFileInfo &a, const QFileInfo &b);
