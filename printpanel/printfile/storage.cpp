/*
 * Confines file paths to a storage root, measures file systems and hashes files. A child path is
 * joined first, then it and the root are both resolved through symbolic links and compared as
 * text, so the check sees where the path really ends. Capacity is read with statfs and handed to a
 * separate arithmetic step. Failures come back as empty strings, default structures, -1 or false,
 * so callers must test what they get.
 */
#include "printfile/storage.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <sys/statfs.h>

#include "platform/rootpath.h"
#include "platform/systempaths.h"

namespace {

constexpr qint64 kMd5BlockBytes = 4096;
constexpr double kBytesPerGigabyte = 1e9;

QString rooted(const char *path)
{
    return QString::fromStdString(tessaro::rootPath(path));
}

QString canonicalOrParent(const QString &path)
{
    const QFileInfo info(path);
    // A dangling link fails exists() but is still a link, so it yields an empty result. Judging it
    // by its parent would ignore where the link points.
    if (info.exists() || info.isSymLink())
        return info.isSymLink() && !info.exists() ? QString() : info.canonicalFilePath();
    // Only the last component may be missing. If the parent cannot be resolved either, the result
    // is empty and the path is refused.
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    return parent.isEmpty() ? QString() : parent + QLatin1Char('/') + info.fileName();
}

}  // namespace

QString internalStorageDir() { return rooted(tessaro::devicePath(tessaro::SystemPath::InternalStorage)); }
QString usbStorageDir() { return rooted(tessaro::devicePath(tessaro::SystemPath::UsbMountPoint)); }

bool isOnUsbDisk(const QString &path)
{
    const QString plain = QString::fromStdString(tessaro::unrootPath(path.toStdString()));
    return QLatin1Char('/') + plain.section(QLatin1Char('/'), 1, 1).trimmed() == QLatin1String(tessaro::devicePath(tessaro::SystemPath::UsbMountPoint));
}

bool isInsideStorage(const QString &root, const QString &path)
{
    const QString base = QFileInfo(root).canonicalFilePath();
    const QString target = canonicalOrParent(path);
    if (base.isEmpty() || target.isEmpty())
        return false;
    // The added slash keeps siblings out: with base /data, /data/a passes and /data2/a does not.
    return target == base || target.startsWith(base + QLatin1Char('/'));
}

QString storageChildPath(const QString &root, const QString &dir, const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\0')))
        return QString();
    const QString path = dir + QLatin1Char('/') + name;
    return isInsideStorage(root, path) ? path : QString();
}

StorageCapacity measureStorage(const QString &path)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return StorageCapacity();
    return capacityFrom(fs.f_blocks, fs.f_bavail, quint64(fs.f_bsize));
}

StorageCapacity capacityFrom(quint64 blocks, quint64 availableBlocks, quint64 blockSize)
{
    StorageCapacity cap;
    cap.measured = true;
    // A file system without blocks (pseudo or broken) has no used share.
    if (blocks == 0)
        return cap;
    cap.available = true;
    // Reserved blocks count as used: the share is of what users cannot have.
    cap.usedPercent = int((1.0f - float(availableBlocks) / float(blocks)) * 100.0f);
    // More available blocks than blocks in total would give a negative share. Otherwise 859375
    // available of 3437500 gives 75.
    cap.usedPercent = qBound(0, cap.usedPercent, 100);
    cap.availableBytes = qint64(availableBlocks * blockSize);
    // With 4096-byte blocks, 859375 available ones make 3520000000 bytes, shown as 3.52GB.
    const double gigabytes = double(float(cap.availableBytes) / float(kBytesPerGigabyte));
    cap.availableText = QString::number(gigabytes, 'f', 2) + QStringLiteral("GB");
    return cap;
}

qint64 freeSpace(const QString &path)
{
    struct statfs fs {};
    if (::statfs(QFile::encodeName(path).constData(), &fs) != 0)
        return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_bsize);
}

bool fileMd5(const QString &path, QByteArray *hexDigest, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    QByteArray block(int(kMd5BlockBytes), Qt::Uninitialized);
    while (true) {
        const qint64 n = file.read(block.data(), kMd5BlockBytes);
        if (n < 0) {
            if (error)
                *error = file.errorString();
            return false;
        }
        if (n == 0)
            break;
        // Only the n bytes just read are hashed, because the buffer starts uninitialised and the
        // last read may be short.
        hash.addData(block.constData(), int(n));
    }
    *hexDigest = hash.result().toHex();
    return true;
}
