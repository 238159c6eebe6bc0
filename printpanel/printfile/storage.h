#pragma once
// The two storages ("/data" and the USB disk at "/media"): safe paths built
// from listed or received names, capacity, free space and the one MD5 helper.
#include <QtCore/QByteArray>
#include <QtCore/QString>

// rootPath("/data") and rootPath("/media").
QString internalStorageDir();
QString usbStorageDir();

// True when the path's first directory (without the root prefix) is "media".
bool isOnUsbDisk(const QString &path);

// True when path, with every symbolic link resolved, is the root itself or
// lies below it. A path that does not exist yet is judged by its parent folder.
bool isInsideStorage(const QString &root, const QString &path);

// dir + "/" + name, or empty when the name is empty, ".", "..", holds a "/",
// or the result leads out of root (through "..", an absolute name or a link).
QString storageChildPath(const QString &root, const QString &dir, const QString &name);

struct StorageCapacity {
    bool measured = false;   // statfs answered
    bool available = false;  // the file system reports blocks at all
    qint64 availableBytes = 0;
    int usedPercent = 0;     // 0..100, blocks an unprivileged user cannot have
    QString availableText;   // "3.52GB" (decimal gigabytes)
};
StorageCapacity measureStorage(const QString &path);
// The figures from statfs's counts (all blocks, blocks available to users, block size).
StorageCapacity capacityFrom(quint64 blocks, quint64 availableBlocks, quint64 blockSize);
// Bytes an unprivileged user may still write below path; -1 when unknown.
qint64 freeSpace(const QString &path);

// Lower-case hexadecimal MD5 of a file, read in 4096-byte blocks. False (with
// the reason) when the file cannot be opened or a read fails.
bool fileMd5(const QString &path, QByteArray *hexDigest, QString *error = nullptr);
