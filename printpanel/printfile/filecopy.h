#pragma once
// Copies between the storages, verified by MD5. Each file is written under a
// hidden temporary name of its own (".copy-XXXXXX.part", short whatever the
// file's name) next to its destination and renamed into place only
// after its digest matches the source's, so a failed, cancelled or unplugged
// copy never leaves a partial file under the real name.
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <atomic>
#include <mutex>
#include <thread>

struct CopyItem {
    QString source;
    QString destination;
};

struct CopyFailure {
    QString name;    // the file's name
    QString reason;  // for the log and the user
};

// One file: the copy in 64 KiB blocks, then the digests. Returns true when
// the destination holds a verified copy. cancel may be null; progress, when
// given, grows by the bytes written.
bool copyFileVerified(const QString &source, const QString &destination,
                      const std::atomic<bool> *cancel, std::atomic<qint64> *progress,
                      QString *error);

// Removes the hidden temporary files that a copy cut short by a power loss
// left directly in dir; call it before any copy runs. Returns how many went.
int removeLeftoverCopies(const QString &dir);

// A run of several files on its own thread. The owner polls it; the
// destructor stops the run and joins the thread.
class FileCopyJob {
public:
    explicit FileCopyJob(QList<CopyItem> items, int attemptsPerFile = 1);
    ~FileCopyJob();
    FileCopyJob(const FileCopyJob &) = delete;
    FileCopyJob &operator=(const FileCopyJob &) = delete;

    void start();
    // Stops after the current block; the partial file is removed.
    void cancel();
    bool finished() const { return m_finished.load(); }
    void join();

    qint64 totalBytes() const { return m_totalBytes; }
    qint64 copiedBytes() const { return m_copiedBytes.load(); }
    bool cancelled() const { return m_cancel.load(); }
    // Valid once finished(): the files that did not arrive, and those that did.
    QList<CopyFailure> failures() const;
    QStringList copied() const;

    // Bytes the run needs on the destination: the sources' sizes less those of
    // the files it will replace there.
    static qint64 bytesNeeded(const QList<CopyItem> &items);

private:
    void run();

    QList<CopyItem> m_items;
    int m_attempts;
    qint64 m_totalBytes = 0;
    std::atomic<qint64> m_copiedBytes{0};
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_finished{false};
    mutable std::mutex m_resultMutex;
    QList<CopyFailure> m_failures;
    QStringList m_copied;
    std::thread m_thread;
};
