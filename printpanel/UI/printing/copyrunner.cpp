/*
 * Runs file copies beside the GUI and turns their outcome into signals, notices and print
 * requests. CopyRunner owns one job at a time, and having a job is what running means. A timer
 * polls the job; its natural end and an early stop both pass through finish, which sends the
 * finished signal. PrintFromUsb wraps such a runner to bring a USB file into internal storage
 * before printing it. The notice and the delete question at the end are shared by the screens.
 */
#include "UI/printing/copyrunner.h"

#include <QtCore/QDebug>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QTextBoundaryFinder>
#include <climits>

#include "Dialog/nobuttondialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/progressdialog.h"
#include "Dialog/twobuttondialog.h"
#include "UI/printing/printinghost.h"
#include "platform/timescale.h"
#include "printfile/storage.h"

namespace {
const char kLog[] = "UI/copyrunner";
constexpr int kPrintCopyAttempts = 3;
constexpr int kTickMs = 1000;
constexpr qint64 kLargeProgressUnit = 1024;
constexpr int kMinTickMs = 10;
}  // namespace

CopyRunner::CopyRunner(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &CopyRunner::tick);
}

// No finished signal is sent on this path, so an owner that deletes a runner in the middle of a
// run has to close the progress dialog itself.
CopyRunner::~CopyRunner()
{
    m_timer.stop();
    m_job.reset();  // cancels and joins
}

void CopyRunner::start(const QList<CopyItem> &items, int attemptsPerFile)
{
    if (m_job)
        return;
    m_job = std::make_unique<FileCopyJob>(items, attemptsPerFile);
    m_total = m_job->totalBytes();
    m_job->start();
    // The floor keeps a strongly scaled-down tick from becoming a zero-interval timer, which would
    // fire on each pass of the event loop.
    m_timer.start(int(qMax<int64_t>(kMinTickMs, tessaro::scaledMs(kTickMs))));
}

void CopyRunner::startWithProgress(const QList<CopyItem> &items)
{
    if (m_job)
        return;
    // The new dialog is reached through instProgressDialog below, so its constructor has to set
    // that pointer.
    if (!ProgressDialog::instProgressDialog)
        new ProgressDialog(QString(), tr("Copying..."));
    m_withProgress = true;
    start(items);
    qDebug() << kLog << "startWithProgress" << "allCopyBytes=" << m_total;
    // The bar counts in int. A total of 3221225472 bytes exceeds INT_MAX, so the unit becomes 1024
    // and the maximum 3145728; smaller totals count single bytes.
    m_progressUnit = m_total > INT_MAX ? kLargeProgressUnit : 1;
    ProgressDialog::instProgressDialog->setMax(int(m_total / m_progressUnit));
    ProgressDialog::instProgressDialog->setValue(0);
    ProgressDialog::instProgressDialog->show();
}

void CopyRunner::stop()
{
    if (!m_job)
        return;
    m_job->cancel();
    // Blocks the caller until the worker has ended. finish then sends finished before stop
    // returns, so receivers run inside this call.
    m_job->join();
    finish();
}

void CopyRunner::stopForUnplug()
{
    if (!m_job)
        return;
    // Set before stop, because finish reads it to tell an unplug from a user's cancel, and then
    // clears it.
    m_unplugged = true;
    stop();
}

void CopyRunner::tick()
{
    if (!m_job)
        return;
    emit progress(m_job->copiedBytes(), m_total);
    if (m_withProgress && m_job) {
        if (ProgressDialog::instProgressDialog)
            ProgressDialog::instProgressDialog->setValue(int(m_job->copiedBytes() / m_progressUnit));
        else
            stop();  // the user closed the dialog: cancel
    }
    // A receiver of progress may have stopped the run already.
    if (m_job && m_job->finished())
        finish();
}

void CopyRunner::finish()
{
    m_timer.stop();
    // The job leaves the member before any signal goes out, so running() is already false for the
    // receivers and a slot on finished can start the next run.
    std::unique_ptr<FileCopyJob> job = std::move(m_job);
    job->join();
    emit progress(job->copiedBytes(), m_total);
    if (m_withProgress && ProgressDialog::instProgressDialog) {
        ProgressDialog::instProgressDialog->close();
        ProgressDialog::instProgressDialog = nullptr;
    }
    const bool userCancelled = job->cancelled() && !m_unplugged;
    // Cleared before finished is sent; a run started by a receiver would otherwise lose its own
    // flags.
    m_withProgress = false;
    m_unplugged = false;
    emit finished(job->copied(), job->failures(), userCancelled);
}

QString CopyRunner::describe(const QList<CopyFailure> &failures)
{
    QStringList lines;
    for (const CopyFailure &f : failures)
        lines << f.name + QStringLiteral(": ") + f.reason;
    return lines.join(QLatin1Char('\n'));
}

namespace {

// The name cut in its middle to about length characters, between whole
// characters: its start and its end (the extension) stay.
QString middleElided(const QString &name, int length)
{
    if (name.size() <= length)
        return name;
    // A 40-letter name cut to 32 keeps letters 0 to 20, gets the ellipsis and continues at
    // position 30, which makes 21 + 1 + 10 characters.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    graphemes.setPosition(length * 2 / 3);
    // The head is rounded back and the tail forward, so an accent or a surrogate pair is not split
    // and the result does not exceed length.
    if (!graphemes.isAtBoundary())
        graphemes.toPreviousBoundary();
    const int headEnd = qMax(0, graphemes.position());
    graphemes.setPosition(name.size() - (length - headEnd - 1));
    if (!graphemes.isAtBoundary())
        graphemes.toNextBoundary();
    // A negative position means that no boundary was found; the tail is then empty, as the head is
    // above.
    const int tailStart = graphemes.position() < 0 ? name.size() : graphemes.position();
    return name.left(headEnd) + QChar(0x2026) + name.mid(tailStart);
}

}  // namespace

QString CopyRunner::noticeText(const QList<CopyFailure> &failures)
{
    // Each reason once, with the names it stopped under it.
    QStringList reasons;
    QList<QStringList> names;
    int shown = 0;
    for (const CopyFailure &f : failures) {
        int i = reasons.indexOf(f.reason);
        // A reason beyond the limit gets no entry and its files count only in the final "+n". Ten
        // failures with one reason show eight names and then +2.
        if (i < 0 && reasons.size() < kNoticeReasons) {
            reasons << f.reason;
            names << QStringList();
            i = reasons.size() - 1;
        }
        if (i < 0 || shown == kNoticeFailures)
            continue;
        names[i] << middleElided(f.name, kNoticeNameLength);
        ++shown;
    }
    QStringList lines;
    // A reason first met after the last permitted name has an entry but no names, and is left out.
    for (int i = 0; i < reasons.size(); ++i)
        if (!names[i].isEmpty())
            lines << reasons[i] + QLatin1Char(':') << names[i];
    if (failures.size() > shown)
        lines << QStringLiteral("\u2026 (+%1)").arg(failures.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

PrintFromUsb::PrintFromUsb(QObject *parent) : QObject(parent)
{
    connect(&m_runner, &CopyRunner::finished, this, &PrintFromUsb::copyFinished);
}

bool PrintFromUsb::start(const QString &usbFilePath)
{
    if (m_runner.running())
        return false;
    const QString name = usbFilePath.section(QLatin1Char('/'), -1);
    m_destination = storageChildPath(internalStorageDir(), internalStorageDir(), name);
    // All refusals come before the wait dialog is opened, so none of them leaves it on the screen.
    if (m_destination.isEmpty() || !isInsideStorage(usbStorageDir(), usbFilePath) ||
        !QFileInfo(usbFilePath).isFile()) {
        qCritical() << kLog << "start" << "refused" << usbFilePath;
        showNotice(tr("Please retry"));
        return false;
    }
    if (!NoButtonDialog::instNoButtonDialog)
        new NoButtonDialog(tr("Copy File"), tr("Waiting..."));
    NoButtonDialog::instNoButtonDialog->show();
    m_runner.start({{usbFilePath, m_destination}}, kPrintCopyAttempts);
    return true;
}

void PrintFromUsb::copyFinished(const QStringList &copied, const QList<CopyFailure> &failures, bool userCancelled)
{
    // This runner is stopped early only through stopForUnplug, so the flag is false here.
    Q_UNUSED(userCancelled);
    if (NoButtonDialog::instNoButtonDialog) {
        NoButtonDialog::instNoButtonDialog->close();
        NoButtonDialog::instNoButtonDialog = nullptr;
    }
    if (!copied.isEmpty() && failures.isEmpty()) {
        PrintingHost::instance()->requestPrint(m_destination);
        return;
    }
    qCritical() << kLog << "copyFinished" << CopyRunner::describe(failures);
    showNotice(tr("Please retry") + QLatin1Char('\n') + CopyRunner::noticeText(failures));
}

void showNotice(const QString &text)
{
    if (OneButtonDialog::instOneButtonDialog)
        OneButtonDialog::instOneButtonDialog->setLabelText(text);
    else
        new OneButtonDialog(QString(), text, QString());
    OneButtonDialog::instOneButtonDialog->show();
}

bool confirmDelete(QObject *page)
{
    if (TwoButtonDialog::instTwoButtonDialog) {
        TwoButtonDialog::instTwoButtonDialog->close();
        TwoButtonDialog::instTwoButtonDialog = nullptr;
    }
    // exec runs its own event loop, so the asking page may be deleted before it returns. The
    // pointer is then null and the answer counts as no.
    QPointer<QObject> asker(page);
    auto *confirm = new TwoButtonDialog(PrintFromUsb::tr("Are you sure to delete"),
                                        PrintFromUsb::tr("Are you sure\n to delete the file?"),
                                        PrintFromUsb::tr("OK"), PrintFromUsb::tr("Cancel"));
    const int answer = confirm->exec();
    return asker && answer == 1;
}
