/*
 * Copies files so that a new file gets its real name only after its content has been read back and
 * matched. A job's thread walks the items in run() and calls copyFileVerified() for an attempt;
 * there copyBlocks() fills and flushes a temporary file, which is then digested again and either
 * renamed or removed. Thread and owner share atomics for progress, cancel and finish, while a
 * mutex guards the two result lists. Leftovers must be removed before a job starts, because a
 * running copy's temporary file passes the same name test.
 */
#include "printfile/filecopy.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/filemodes.h"
#include "printfile/filemanager.h"
#include "printfile/storage.h"

namespace {

const char kLog[] = "printfile/filecopy";
// Large blocks: 1 KiB blocks cost a verified copy twice the time of cp and
// md5sum; cancel still answers within one block.
constexpr unsigned kCopyBlockBytes = 64 * 1024;

QString translated(const char *text)
{
    return QCoreApplication::translate("FileCopy", text);
}

// A copy is written under a hidden name of its own beside its destination,
// short whatever the destination's length (a 255-byte name still copies):
// ".copy-" and six letters, then ".part". Start-up removes what a power cut
// left of it, as it does the LAN uploads' (".upload-....part").
const QLatin1String kTempPrefix(".");
const QLatin1String kTempSuffix(".part");
// mkostemps() replaces the six X; what follows them must be kTempSuffix, whose length (5) tells it
// where they end.
const char kTempTemplate[] = "/.copy-XXXXXX.part";

// Something must stand between prefix and suffix: more than 1 + 5 characters are required, so
// "..part" fails and ".copy-a1B2c3.part" passes.
bool isTemporaryName(const QString &name)
{
    return name.size() > kTempPrefix.size() + kTempSuffix.size() && name.startsWith(kTempPrefix) &&
           name.endsWith(kTempSuffix);
}

// A missing file or a directory counts as 0 bytes.
qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() ? info.size() : 0;
}

// Closes its descriptor on every return path. close() stores -1 so that the destructor cannot
// close a number that has since been given to another file, and it returns the result because a
// write error may show up only there.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { close(); }
    int get() const { return m_fd; }
    int close()
    {
        const int rc = m_fd >= 0 ? ::close(m_fd) : 0;
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

// The block copy into a new temporary file beside destination (its path in
// *temp, empty when none was made); the source's digest is taken from the
// bytes as they pass.
bool copyBlocks(const QString &source, const QString &destination, QString *temp, const std::atomic<bool> *cancel,
                std::atomic<qint64> *progress, QByteArray *sourceMd5, QString *error)
{
    // Emptied before anything can fail, since the caller takes a non-empty path as a file to
    // remove.
    temp->clear();
    Fd in(::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        *error = translated(QT_TRANSLATE_NOOP("FileCopy", "cannot open the source: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
        qCritical() << kLog << "copyBlocks" << "open sourse file error." << source;
        return false;
    }
    // The destination's own folder keeps the later rename within one file system, where it
    // replaces the name in one step. mkostemps() writes the chosen letters into path itself.
    QByteArray path = QFile::encodeName(QFileInfo(destination).absolutePath()) + kTempTemplate;
    Fd out(::mkostemps(path.data(), int(kTempSuffix.size()), O_CLOEXEC));
    if (out.get() < 0) {
        *error = translated(QT_TRANSLATE_NOOP("FileCopy", "cannot create the copy: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
        qCritical() << kLog << "copyBlocks" << "open destination file error." << destination;
        return false;
    }
    *temp = QFile::decodeName(path);
    // The mode an open() of 0664 gives under the programs' umask: the temporary file is made 0600.
    ::fchmod(out.get(), tessaro::kFileMode);
    QCryptographicHash hash(QCryptographicHash::Md5);
    std::vector<char> block(kCopyBlockBytes);
    char *buffer = block.data();
    while (true) {
        if (cancel && cancel->load()) {
            *error = translated(QT_TRANSLATE_NOOP("FileCopy", "cancelled"));
            qCritical() << kLog << "copyBlocks" << "cancel copy " << temp;
            return false;
        }
        const int n = FileManager::readFile(in.get(), buffer, kCopyBlockBytes);
        if (n < 0) {
            *error = translated(QT_TRANSLATE_NOOP("FileCopy", "read error: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
            qCritical() << kLog << "copyBlocks" << "read sourse file error: " << source;
            return false;
        }
        if (n > 0 && FileManager::writeFile(out.get(), buffer, unsigned(n)) < 0) {
            *error = translated(QT_TRANSLATE_NOOP("FileCopy", "write error: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
            qCritical() << kLog << "copyBlocks" << "write error" << temp;
            return false;
        }
        hash.addData(buffer, n);
        if (progress)
            progress->fetch_add(n);
        // readFile() returns less than a full block only at the end of the file. 150000 bytes
        // arrive as 65536, 65536 and 18928; a file of exactly 65536 bytes takes a second round
        // that reads 0.
        if (unsigned(n) < kCopyBlockBytes)
            break;
    }
    // The data must be on the disk before the caller renames the file, or a power cut could leave
    // the real name on incomplete content.
    if (::fsync(out.get()) != 0 || out.close() != 0) {
        *error = translated(QT_TRANSLATE_NOOP("FileCopy", "write error: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    *sourceMd5 = hash.result().toHex();
    return true;
}

}  // namespace

// A cancel is looked at only between blocks: once the last one is written, the read-back and the
// rename still go ahead and the file counts as copied. *error is set only on failure.
bool copyFileVerified(const QString &source, const QString &destination,
                      const std::atomic<bool> *cancel, std::atomic<qint64> *progress, QString *error)
{
    QString temp;
    QString reason;
    QByteArray sourceMd5;
    QByteArray copyMd5;
    bool ok = copyBlocks(source, destination, &temp, cancel, progress, &sourceMd5, &reason);
    if (ok) {
        QString readError;
        if (!fileMd5(temp, &copyMd5, &readError)) {
            reason = translated(QT_TRANSLATE_NOOP("FileCopy", "cannot read the copy back: %1")).arg(readError);
            qCritical() << kLog << "copyFileVerified" << "read dst file error:" << readError;
            ok = false;
        } else {
            qDebug() << kLog << "copyFileVerified" << "srcFileMd5Str=" << sourceMd5
                     << "dstFileMd5Str=" << copyMd5;
            if (copyMd5 != sourceMd5) {
                reason = translated(QT_TRANSLATE_NOOP("FileCopy", "the copy differs from the source"));
                ok = false;
            }
        }
    }
    if (ok && ::rename(QFile::encodeName(temp).constData(), QFile::encodeName(destination).constData()) != 0) {
        reason = translated(QT_TRANSLATE_NOOP("FileCopy", "cannot rename the copy: %1")).arg(QString::fromLocal8Bit(std::strerror(errno)));
        ok = false;
    }
    if (!ok) {
        if (!temp.isEmpty())
            QFile::remove(temp);
        if (error)
            *error = reason;
    }
    ::sync();
    return ok;
}

int removeLeftoverCopies(const QString &dir)
{
    int removed = 0;
    // Without QDir::Hidden the names with a leading dot would not be listed.
    const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden);
    for (const QFileInfo &info : entries) {
        // Only the copy's own temporary names, and never through a link.
        if (info.isSymLink() || !isTemporaryName(info.fileName()))
            continue;
        if (QFile::remove(info.absoluteFilePath())) {
            qCritical() << kLog << "removeLeftoverCopies" << info.absoluteFilePath();
            ++removed;
        }
    }
    return removed;
}

// Sizes are taken from m_items because items has been moved from. The total is fixed here and does
// not follow later changes to the sources.
FileCopyJob::FileCopyJob(QList<CopyItem> items, int attemptsPerFile)
    : m_items(std::move(items)), m_attempts(attemptsPerFile < 1 ? 1 : attemptsPerFile)
{
    for (const CopyItem &item : m_items)
        m_totalBytes += fileSize(item.source);
}

// Cancelling first keeps the join from waiting for the remaining files; destroying a thread that
// is still joinable would end the program.
FileCopyJob::~FileCopyJob()
{
    cancel();
    join();
}

// A 10 MB source replacing a 4 MB file needs 6 MB, and the sum turns negative when larger files
// are replaced. A link is not subtracted, as removing it does not free its target.
qint64 FileCopyJob::bytesNeeded(const QList<CopyItem> &items)
{
    qint64 needed = 0;
    for (const CopyItem &item : items) {
        needed += fileSize(item.source);
        const QFileInfo existing(item.destination);
        if (existing.isFile() && !existing.isSymLink())
            needed -= existing.size();
    }
    return needed;
}

// A thread that has ended but was not joined is still joinable, so a second call does nothing.
void FileCopyJob::start()
{
    if (!m_thread.joinable())
        m_thread = std::thread(&FileCopyJob::run, this);
}

void FileCopyJob::cancel() { m_cancel.store(true); }

void FileCopyJob::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

QList<CopyFailure> FileCopyJob::failures() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_failures;
}

QStringList FileCopyJob::copied() const
{
    std::lock_guard<std::mutex> lock(m_resultMutex);
    return m_copied;
}

// Puts every item in exactly one of the two lists. The mutex is taken after an item's attempts, so
// the owner is never blocked for the length of a copy.
void FileCopyJob::run()
{
    for (const CopyItem &item : m_items) {
        const QString name = QFileInfo(item.destination).fileName();
        // Stays as the reason for items that a cancel keeps from being tried at all.
        QString error = translated(QT_TRANSLATE_NOOP("FileCopy", "cancelled"));
        bool ok = false;
        for (int attempt = 0; attempt < m_attempts && !m_cancel.load(); ++attempt) {
            const qint64 before = m_copiedBytes.load();
            // The file of the same name goes only now that this copy starts.
            if (QFileInfo(item.destination).isFile()) {
                qDebug() << kLog << "run" << "remove file: " << item.destination;
                QFile::remove(item.destination);
            }
            ok = copyFileVerified(item.source, item.destination, &m_cancel, &m_copiedBytes, &error);
            if (ok)
                break;
            // Takes back the failed attempt's bytes so that a retry does not count them twice.
            // Only this thread changes the counter during a run.
            m_copiedBytes.store(before);
        }
        std::lock_guard<std::mutex> lock(m_resultMutex);
        if (ok) {
            m_copied.append(name);
        } else {
            qCritical() << kLog << "run" << "copy failed" << item.source << error;
            m_failures.append({name, error});
        }
    }
    // Set last, so an owner that sees it finds both lists complete.
    m_finished.store(true);
}
