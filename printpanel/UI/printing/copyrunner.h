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
    // The same with the "Copying..." progress dialog; closing the dialog
    // (its button) cancels the run, and the run's end closes the dialog.
    void startWithProgress(const QList<CopyItem> &items);
    bool running() const { return m_job != nullptr; }
    // Stops the run after its current block and waits for the worker.
    void stop();
    // The disk under the copy left: stop; the files not copied are reported
    // as failures, not as the user's cancel.
    void stopForUnplug();
    qint64 totalBytes() const { return m_total; }

    // "a.gx: read error" lines, every name whole: for the log.
    static QString describe(const QList<CopyFailure> &failures);
    // The failures for a notice, which shows its whole text: each reason once
    // (kNoticeReasons at most) with the names it stopped under it, a long name
    // by its start and end, kNoticeFailures names at most, then "… (+n)".
    static QString noticeText(const QList<CopyFailure> &failures);
    static constexpr int kNoticeFailures = 8;
    static constexpr int kNoticeReasons = 3;
    static constexpr int kNoticeNameLength = 32;  // characters

signals:
    void progress(qint64 copiedBytes, qint64 totalBytes);
    // userCancelled: the user stopped the run; nothing is to be reported.
    void finished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled);

private slots:
    void tick();

private:
    void finish();

    std::unique_ptr<FileCopyJob> m_job;
    QTimer m_timer;
    qint64 m_total = 0;
    bool m_withProgress = false;
    bool m_unplugged = false;
    qint64 m_progressUnit = 1;  // bytes per step of the (int) progress bar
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
    void stop() { m_runner.stopForUnplug(); }

private slots:
    void copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled);

private:
    CopyRunner m_runner;
    QString m_destination;
};

// A notice: relabels the open OneButtonDialog or opens one (not modal).
void showNotice(const QString &text);
// The delete confirmation, run modally (an open one is closed first). True
// for "OK" while the page that asked still exists.
bool confirmDelete(QObject *page);
