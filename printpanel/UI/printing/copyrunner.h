#pragma once
// Runs a FileCopyJob for a screen and polls it on the GUI thread once a
// second (through the time scale), reporting progress and the end as signals.
// Deleting the runner stops the copy and joins its thread.
#include <QtCore/QObject>
#include <QtCore/QStringList>
#include <QtCore/QTimer>
#include <memory>

#include "printfile/filecopy.h"

class CopyRunner : public QObject {
    Q_OBJECT
public:
    explicit CopyRunner(QObject *parent = nullptr);
    ~CopyRunner() override;

    void start(const QList<CopyItem> &items, int attemptsPerFile = 1);
    bool running() const { return m_job != nullptr; }
    // Stops the run after its current block and waits for the worker.
    void stop();
    qint64 totalBytes() const { return m_total; }

    // "a.gx: read error" lines for a notice.
    static QString describe(const QList<CopyFailure> &failures);

signals:
    void progress(qint64 copiedBytes, qint64 totalBytes);
    void finished(const QStringList &copied, const QList<CopyFailure> &failures, bool cancelled);

private slots:
    void tick();

private:
    void finish();

    std::unique_ptr<FileCopyJob> m_job;
    QTimer m_timer;
    qint64 m_total = 0;
};

// A USB file is printed only from a verified copy in "/data": shows the
// "Copy File" wait, copies with up to three attempts, then asks for the print
// of the copy, or says "Please retry" with the reason.
class PrintFromUsb : public QObject {
    Q_OBJECT
public:
    explicit PrintFromUsb(QObject *parent = nullptr);
    // False when a copy is running already or the path is not a file of the disk.
    bool start(const QString &usbFilePath);
    bool running() const { return m_runner.running(); }
    // The disk left: stop; the failure is reported like any other.
    void stop() { m_runner.stop(); }

private slots:
    void copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool cancelled);

private:
    CopyRunner m_runner;
    QString m_destination;
};

// A notice: relabels the open OneButtonDialog or opens one (not modal).
void showNotice(const QString &text);
