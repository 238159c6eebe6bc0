// The maker-cloud client: life cycle, the status record, command dispatch and
// the cloud jobs.
#include "cloudprinter/plimm/PlimmClient.h"

#include "Camera/CameraControl.h"
#include "Files/cloudaccoutsavefile.h"
#include "Files/filamentCumulative.h"
#include "Files/settingsfile.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/screenstate.h"
#include "UI/mainwindow/mainwindow.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "printfile/printfilecheck.h"
#include "printfile/storage.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {
constexpr const char *kSource = "cloudprinter/PlimmClient";
constexpr const char *kDataDir = "/data";
// Beside a job's partial file: the job it belongs to, so that only the same
// job ever resumes it.
constexpr const char *kPartJobSuffix = ".part.job";

// A file that cannot be opened reads as an empty string, which downloadJob treats like a marker
// naming another job.
std::string readText(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

// A job is a file that the print-file check reads as G-code with its nozzle
// target. An error page answered with 200 (text/html) is none, nor is any
// markup; a file that is G-code but does not fit is the printing page's to refuse.
bool printableJob(const std::string &path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first 512 bytes are looked at, with leading blanks skipped, so markup is recognised
    // without reading a large file.
    if (file.read(512).trimmed().startsWith('<'))
        return false;
    file.close();
    const PrintFileCheck check = checkPrintFile(QString::fromStdString(path));
    switch (check.outcome) {
    case PrintFileCheck::NoLines:
    case PrintFileCheck::NoNozzleTarget:
        return false;
    case PrintFileCheck::Accepted:
        // An accepted file must also have a nozzle target above 0; with a target of 0 it is
        // treated as no job.
        return check.nozzleTemp > 0;
    default:
        return true;
    }
}
}  // namespace

// Asked through filamentPageOpen. Either may be empty, so it has to be tested before it is called.
std::function<bool()> PlimmClient::loadFilamentOpen;
std::function<bool()> PlimmClient::unloadFilamentOpen;

PlimmClient::PlimmClient(const PrinterInfo &info, const std::string &cloudUrl)
    : QObject(nullptr), m_cloudUrl(cloudUrl), m_workDir(tessaro::rootPath(kDataDir)), m_printerInfo(info)
{
    // Qt can carry this pointer type through a queued connection only after it has been registered
    // by name.
    qRegisterMetaType<StatusRsp_t *>("StatusRsp_t*");
    m_cloudClient = new CloudClient(cloudUrl, kReportIntervalSeconds, kRequestTimeoutSeconds);
    qDebug() << kSource << "PlimmClient" << " cloudseverurl " << QString::fromStdString("\"" + cloudUrl + "\"");
    // Started last, because the tasks it runs use m_cloudClient, which has to exist by then.
    m_reportThread = std::thread([this] { reportLoop(); });
}

// Each thread is told to stop and then joined, and the cloud client is deleted last because the
// registration, fill, download and report threads all call it.
PlimmClient::~PlimmClient()
{
    qDebug() << kSource << "~PlimmClient";
    {
        std::lock_guard<std::mutex> lock(m_registerMutex);
        m_registerStop = true;
    }
    m_registerWake.notify_all();
    if (m_registerThread.joinable())
        m_registerThread.join();
    cancelthreadPrint();
    m_cloudClient->stop();
    // The client is stopped and its downloads aborted before the join below, since the download
    // thread may be inside a transfer at this moment.
    m_cloudClient->abortDownloads();
    if (m_downloadThread.joinable())
        m_downloadThread.join();
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queueStop = true;
        // Waiting reports are discarded rather than sent; a task already running is finished
        // before the join returns.
        m_queue.clear();
    }
    m_queueWake.notify_all();
    if (m_reportThread.joinable())
        m_reportThread.join();
    delete m_cloudClient;
}

// The one place that names this file: start() reads the code from it and registrationLoop() saves
// to it.
std::string PlimmClient::registrationCodePath()
{
    return TOP_DIR.toStdString() + "/RegistrationCode";
}

// ---- reporting thread ----

void PlimmClient::post(std::function<void()> task)
{
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        // Once the destructor has set the stop flag, new tasks are dropped silently, since no
        // thread would run them.
        if (m_queueStop)
            return;
        m_queue.push_back(std::move(task));
    }
    // Wakes everyone, because the report thread and callers of waitReportsSent() wait on the same
    // condition.
    m_queueWake.notify_all();
}

// The single consumer of the queue. It runs tasks one at a time in the order they were posted, so
// a job's "received" report is handed over before its "downloading" one.
void PlimmClient::reportLoop()
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    for (;;) {
        m_queueWake.wait(lock, [this] { return m_queueStop || !m_queue.empty(); });
        if (m_queueStop)
            return;
        std::function<void()> task = std::move(m_queue.front());
        m_queue.pop_front();
        // While a task runs it is no longer in the queue; this flag keeps waitReportsSent() from
        // taking an empty queue for finished work.
        m_queueBusy = true;
        // The task runs unlocked, so other threads can post while it is busy, and a task may
        // itself post without a deadlock.
        lock.unlock();
        task();
        lock.lock();
        m_queueBusy = false;
        m_queueWake.notify_all();
    }
}

// Removes the tasks that still wait. One that the report thread has already taken runs on.
void PlimmClient::dropQueuedReports()
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.clear();
}

// True once nothing waits and nothing runs, false if that has not happened within ms milliseconds.
// Calling it from a queued task would run into the timeout, because that task itself counts as
// busy.
bool PlimmClient::waitReportsSent(int ms)
{
    std::unique_lock<std::mutex> lock(m_queueMutex);
    return m_queueWake.wait_for(lock, std::chrono::milliseconds(ms),
                                [this] { return m_queue.empty() && !m_queueBusy; });
}

// ---- life cycle ----

int PlimmClient::start()
{
    qDebug() << kSource << "start";
    std::string code;
    // A result of 0 means that a code was read. It goes into the printer's record, so the coming
    // registration starts with the saved code.
    if (m_cloudClient->readRegistrationCodeFromLocal(registrationCodePath(), code) == 0) {
        printf("read RegistrationCode from lcoal file: %s\n", code.c_str());
        fflush(stdout);
        std::lock_guard<std::mutex> lock(m_statusMutex);
        m_printerInfo.RegistrationCode = code;
    }
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        qDebug() << kSource << "start" << "RegistrationCode:"
                 << QString::fromStdString("\"" + m_printerInfo.RegistrationCode + "\"");
    }
    // A std::thread stays joinable after its function has returned until it is joined, so this
    // test also catches a registration that is already over.
    if (m_registerThread.joinable())
        return 0;  // the one registration runs, or ran, already
    // The std::thread constructor throws when the system cannot create a thread; the caller then
    // gets -1 and may call start() again.
    try {
        m_registerThread = std::thread(&PlimmClient::cloudRegThread, this);
    } catch (const std::system_error &e) {
        printf("create thread cloud reginster failed: %s\n", e.what());
        fflush(stdout);
        return -1;
    }
    return 0;
}

// Waits up to the given seconds, scaled by the platform's time factor. True means that the time
// passed, false that stop was set. The flag must be changed under the same mutex, and one set
// before the call ends the wait at once.
bool PlimmClient::sleepOrStop(std::mutex &m, std::condition_variable &wake, const bool &stop, int seconds)
{
    std::unique_lock<std::mutex> lock(m);
    wake.wait_for(lock, tessaro::scaled(std::chrono::seconds(seconds), std::chrono::milliseconds(1)),
                  [&stop] { return stop; });
    return !stop;
}

void PlimmClient::cloudRegThread(void *self)
{
    static_cast<PlimmClient *>(self)->registrationLoop();
}

// Repeats the registration until an answer brings a token, pausing between tries. Leaving through
// the stop flag skips the success steps below.
void PlimmClient::registrationLoop()
{
    qDebug() << kSource << "cloudRegThread";
    PrinterInfo info;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            // The request works on a copy, so m_statusMutex is not held during the network call
            // and the other threads can go on using the record.
            info = m_printerInfo;
        }
        m_cloudClient->registerPrinter(info);
        {
            std::lock_guard<std::mutex> lock(m_statusMutex);
            // Only these three fields are written back, so a change made to other fields during
            // the request is kept.
            m_printerInfo.RegistrationCode = info.RegistrationCode;
            m_printerInfo.AuthToken = info.AuthToken;
            m_printerInfo.PrinterName = info.PrinterName;
        }
        // Saved on each pass that has a code, even while the token is still missing, so that the
        // next start can continue with the same code.
        if (!info.RegistrationCode.empty())
            m_cloudClient->saveRegistrationCodeToLocal(registrationCodePath(), info.RegistrationCode);
        if (!info.AuthToken.empty())
            break;
        if (!sleepOrStop(m_registerMutex, m_registerWake, m_registerStop, kRegisterRetrySeconds))
            return;
    }
    // The token stays off every output: it lets its reader report as this printer.
    printf("register plimmclient success, RegistrationCode: %s printName:%s\n", info.RegistrationCode.c_str(),
           info.PrinterName.c_str());
    fflush(stdout);
    const QString name = QString::fromStdString(info.PrinterName);
    // The account file is written only when the stored name differs from the new one.
    if (FILESNAMESPACE::CloudAccountSaveFile()->getCloudAccount().trimmed() != name)
        FILESNAMESPACE::CloudAccountSaveFile()->setCloudAccount(name);
    // Set before the signal, so that a receiver asking for the state already finds the printer
    // registered.
    m_registered = true;
    emitCloudRegisterSuccess();
}

void PlimmClient::emitCloudRegisterSuccess()
{
    qDebug() << kSource << "emitCloudRegisterSuccess";
    emit sig_cloudregister_success();
}

void PlimmClient::setCloudState(int state)
{
    // Without a main window the state is dropped; it is not kept for later.
    if (MainWindow *window = MainWindow::instMainWindow)
        window->setCloudConnectState(static_cast<Cloud_Connect_state>(state));
}

void PlimmClient::cloudRun()
{
    qDebug() << kSource << "cloudRun";
    // The exchange tests and sets in one step, so of two simultaneous calls just one goes on.
    // clouldStop() clears the flag, which allows a new run.
    if (m_running.exchange(true))
        return;
    m_cloudClient->setNotify(&PlimmClient::notify, this);
    MainWindow *window = MainWindow::instMainWindow;
    // The screens are asked before the lock is taken, so m_statusMutex is never held while calling
    // into them here.
    const int machine = PrintJobHost::instance()->machineStatus();
    const QString mac = window != nullptr ? window->getMacAdderss().trimmed() : QString();
    const QString wifiIp = window != nullptr ? window->getWifiIp().trimmed() : QString();
    const QString ethernetIp = window != nullptr ? window->getEthernetIp().trimmed() : QString();
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        PrinterStatus &s = m_status;
        StatusDetail &d = s.Detail;
        s.RegistrationCode = m_printerInfo.RegistrationCode;
        s.SN = m_printerInfo.SN;
        s.MAC = mac.toStdString();
        s.AuthToken = m_printerInfo.AuthToken;
        // 0 means ready, 1 and 3 mean busy; another value leaves the previous Status in place.
        if (machine == 0)
            s.Status = "ready";
        else if (machine == 1 || machine == 3)
            s.Status = "busy";
        s.ErrorCode = 0;
        s.Message.clear();
        // The Wi-Fi address wins over the Ethernet one. With neither present, the address from
        // before stays in the record.
        if (!wifiIp.isEmpty())
            d.IPAddress = wifiIp.toStdString();
        else if (!ethernetIp.isEmpty())
            d.IPAddress = ethernetIp.toStdString();
        d.PrinterName = m_printerInfo.PrinterName;
        d.RegistrationCode = m_printerInfo.RegistrationCode;
        d.FirmwareVersion = m_printerInfo.Version;
        d.PrinterType = m_printerInfo.PrinterType;
        d.Measure = m_printerInfo.Measure;
        // From here on the values of an earlier run are cleared, so that the new run does not
        // report an old job, its progress or its temperatures.
        d.Door = d.Filament = 0;
        d.CumulativeFilament = 0;
        d.JobErrorCode = 0;
        d.PrintProgress = 0;
        d.Duration = 0;
        d.CurTemps[0] = d.CurTemps[1] = d.TargetTemps[0] = d.TargetTemps[1] = 0;
        d.PlatformCurTemp = d.PlatformTargetTemp = 0;
        d.DownloadProgress = d.EstimateTime = d.EstimateLengthRight = d.EstimateLengthLeft = 0;
        d.JobID.clear();
        d.JobStatus.clear();
        d.GcodePath.clear();
    }
    // The record is in place before the report thread starts: its first pass
    // must not report an empty one, which the queued report would only mend later.
    changeStatus();
    // Queued for the report thread, unlike the direct changeStatus() before it.
    setStatus();
    setSnapshotFromCamera(PrintJobHost::instance()->getCameraOpenStatus());
    machineStatusMonitor();
}

int PlimmClient::machineStatusMonitor()
{
    qDebug() << kSource << "machineStatusMonitor";
    m_cloudClient->run();
    // The fill thread of an earlier call is still there, and a second one would write the same
    // record.
    if (m_printThread.joinable())
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_printMutex);
        // cancelthreadPrint() leaves this flag set. Without the reset, a restarted fill thread
        // would end after its first pass.
        m_printStop = false;
    }
    try {
        m_printThread = std::thread(&PlimmClient::threadPrint, this);
    } catch (const std::system_error &e) {
        printf("create thread print failed: %s\n", e.what());
        fflush(stdout);
        return -1;
    }
    // Until this is set, notify() ignores the answers it receives.
    m_printThreadRunning = true;
    return 0;
}

// The fill thread is joined first, so its changeStatus() calls have ended before the client stops.
// Waiting reports are then dropped, and m_running is cleared last.
int PlimmClient::clouldStop()
{
    qDebug() << kSource << "clouldStop";
    if (!m_running)
        return 0;
    cancelthreadPrint();
    dropQueuedReports();
    m_cloudClient->stop();
    setCloudState(CLOUD_NONE);
    m_running = false;
    return 0;
}

// Ends the fill thread and waits for it. It must not be called from that thread, which would then
// be joining itself. Without a thread it does nothing.
int PlimmClient::cancelthreadPrint()
{
    qDebug() << kSource << "cancelthreadPrint";
    if (!m_printThread.joinable())
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_printMutex);
        // Set under the mutex the waiting thread uses; otherwise the flag could change between its
        // test and its sleep, and the wake-up would be lost.
        m_printStop = true;
    }
    m_printWake.notify_all();
    m_printThread.join();
    m_printThreadRunning = false;
    qDebug() << kSource << "...cancelPrintStatusMonitor....";
    return 0;
}

// ---- status record ----

PrinterStatus PlimmClient::statusCopy()
{
    // Callers get a whole record from one moment and can send it without holding the lock.
    std::lock_guard<std::mutex> lock(m_statusMutex);
    return m_status;
}

// Copies the record now and sends the copy later from the report thread, so each call reports the
// state at its own moment even if the record changes right after. Do not call it with
// m_statusMutex held: statusCopy() locks it again.
int PlimmClient::setStatus()
{
    qDebug() << kSource << "setStatus";
    const PrinterStatus copy = statusCopy();
    post([this, copy] { m_cloudClient->setStatus(copy); });
    return 0;
}

// Hands over the record at once on the calling thread, without the queue. The same rule holds:
// m_statusMutex must be free.
int PlimmClient::changeStatus()
{
    qDebug() << kSource << "changeStatus";
    m_cloudClient->changeStatus(statusCopy());
    return 0;
}

int PlimmClient::setPrinterBusy()
{
    qDebug() << kSource << "setPrinterBusy";
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Only "ready" turns into "busy". In another state nothing changes and no report is sent.
        if (m_status.Status != "ready")
            return 0;
        m_status.Status = "busy";
    }
    return setStatus();
}

int PlimmClient::setPrinterReady()
{
    qDebug() << kSource << "setPrinterReady";
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // The counterpart of setPrinterBusy(): only "busy" goes back to "ready".
        if (m_status.Status != "busy")
            return 0;
        m_status.Status = "ready";
    }
    return setStatus();
}

void PlimmClient::setDoorFilamentStatus(bool filamentPresent)
{
    if (!m_running)
        return;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // The value is inverted: 0 stands for filament present, 1 for filament missing.
        m_status.Detail.Filament = filamentPresent ? 0 : 1;
        m_status.Detail.Door = 0;
        m_status.ErrorCode = 0;
        m_status.Message.clear();
    }
    setStatus();
}

void PlimmClient::changePrintStatus(StatusRsp rsp)
{
    qDebug() << kSource << "changePrintStatus";
    {
        // Looked at and changed in one step: two answers that bring the same
        // new name (the report thread's and an immediate report's) change it once.
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Only what the service said changes the record: a lost report or an
        // answer without them hands back the report's own token and name,
        // which a newer answer may already have replaced.
        if (!rsp.tokenCarried)
            rsp.AuthToken = m_status.AuthToken;
        if (!rsp.nameCarried)
            rsp.PrinterName = m_status.Detail.PrinterName;
        // An answer that brings nothing new stops here, which spares a file write and a signal for
        // each such answer.
        if (rsp.AuthToken == m_status.AuthToken && rsp.PrinterName == m_status.Detail.PrinterName)
            return;
        m_status.AuthToken = rsp.AuthToken;
        m_status.Detail.PrinterName = rsp.PrinterName;
        // The printer's own record is changed too, because cloudRun() fills the status record from
        // it at the next start.
        m_printerInfo.AuthToken = rsp.AuthToken;
        m_printerInfo.PrinterName = rsp.PrinterName;
    }
    // The file write and the signal come after the lock is released, so a receiver may call back
    // into the status methods.
    FILESNAMESPACE::CloudAccountSaveFile()->setCloudAccount(QString::fromStdString(rsp.PrinterName));
    emit sig_printernameorauthtokenchange();
}

// ---- status-fill thread ----

void PlimmClient::threadPrint(void *self)
{
    static_cast<PlimmClient *>(self)->statusFillLoop();
}

// Refreshes progress, times, filament total and temperatures in the shared record, hands the
// record over, then sleeps. At least one pass is made, even if a stop is requested early.
void PlimmClient::statusFillLoop()
{
    qDebug() << kSource << "threadPrint" << "start";
    float base = static_cast<float>(FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive());
    float estimate = 0.0f;
    bool idle = true;
    do {
        MainWindow *window = MainWindow::instMainWindow;
        PrintJobHost *host = PrintJobHost::instance();
        // -1 marks the filament total as not read in this pass; while the print page is open, the
        // last total stays in the record.
        float progress = 0.0f, estimateTime = 0.0f, cumulative = -1.0f;
        int duration = 0;
        if (screenstate::current().printPageOpen) {
            const float p = window != nullptr ? window->getPrintProgressValue() : host->getPrintProgressValue();
            if (window != nullptr && window->printFileIsGx)
                estimate = static_cast<float>(window->printTimeUsed / 60);
            else if (p > 0.0001f && window != nullptr)
                estimate = static_cast<float>(window->printBuildTime) / p / 60.0f;
            // What remains of the estimate: 120 at p = 0.25 leaves 90. The fraction is cut off.
            duration = static_cast<int>(static_cast<double>(estimate) * (1.0 - static_cast<double>(p)));
            progress = p;
            estimateTime = estimate;
            idle = false;
        } else {
            // Runs once after each print, when the page has closed since the previous pass. A stop
            // during the wait leaves the loop without another report.
            if (!idle) {
                // The main window adds the finished print's filament meanwhile.
                if (!sleepOrStop(m_printMutex, m_printWake, m_printStop, kAfterPrintSeconds))
                    break;
                base = static_cast<float>(FILESNAMESPACE::FilamentCumutive()->getFilamentCumutive());
            }
            // The stored total is divided by 1000 for the report: 12500 becomes 12.5.
            cumulative = base / 1000.0f;
            idle = true;
        }
        // Temperatures come from the main window's last poll; without one
        // there is no poll this thread may share.
        const int nozzle = window != nullptr ? window->getCurrentExtruderTemp() : 0;
        const int nozzleTarget = window != nullptr ? window->getTargetExtruderTemp() : 0;
        const int bed = window != nullptr ? window->getCurrentPlatformTemp() : 0;
        const int bedTarget = window != nullptr ? window->getTargetPlatformTemp() : 0;
        {
            // The values are gathered beforehand and written together, so the lock is held briefly
            // and a copy never shows half of one pass.
            std::lock_guard<std::mutex> lock(m_statusMutex);
            StatusDetail &d = m_status.Detail;
            d.PrintProgress = progress;
            d.EstimateTime = estimateTime;
            d.Duration = duration;
            if (cumulative >= 0.0f)
                d.CumulativeFilament = cumulative;
            d.CurTemps[0] = nozzle;
            d.CurTemps[1] = 0;
            d.TargetTemps[0] = nozzleTarget;
            d.TargetTemps[1] = 0;
            d.PlatformCurTemp = bed;
            d.PlatformTargetTemp = bedTarget;
        }
        // Must follow the closed block above, since it locks m_statusMutex itself.
        changeStatus();
    } while (sleepOrStop(m_printMutex, m_printWake, m_printStop, kStatusFillSeconds));
}

// ---- answers ----

void PlimmClient::notify(void *self, StatusRsp *rsp)
{
    auto *client = static_cast<PlimmClient *>(self);
    qDebug() << kSource << "notify";
    // An answer arriving while the client is starting or stopping changes nothing and runs no
    // command.
    if (!client->m_printThreadRunning || !client->m_running)
        return;
    // Works on its own copy, so nothing done here alters the caller's answer.
    StatusRsp copy = *rsp;
    // Done before the error code is looked at, so a new token or name is taken even from an answer
    // that reports an error.
    client->changePrintStatus(copy);
    bool connected = false;
    client->m_cloudClient->getConnectionStatus(connected);
    if (connected) {
        client->setCloudState(CLOUD_PLIMM);
    } else {
        qDebug() << kSource << "notify" << "cloud disconnected";
        client->setCloudState(CLOUD_NONE);
    }
    // Only an answer with code 200 can carry a command; another code is printed and ends the
    // handling here.
    if (copy.ErrorCode != 200) {
        printf("cloud error: %s\n", copy.Message.c_str());
        fflush(stdout);
        return;
    }
    printf("recv command: %s\n", copy.Command.c_str());
    fflush(stdout);
    const std::string &command = copy.Command;
    // One answer runs at most one command. An unknown or empty one matches no branch and is
    // ignored.
    if (command == "newjob")
        client->doDownloadFile(&copy);
    else if (command == "pause")
        client->emitCloudPrintPause();
    else if (command == "resume")
        client->emitCloudPrintResume();
    else if (command == "cancel")
        client->emitCloudPrintCancel();
    else if (command == "opencamera")
        client->emitSigOpenCamera();
    else if (command == "closecamera")
        client->emitSigCloseCamera();
}

// ---- camera ----

void PlimmClient::setSnapshotFromCamera(bool open)
{
    // Installing waits for a snapshot in progress: the reporting thread does it.
    post([this, open] { m_cloudClient->setSnapshotGenerateCB(open ? &snapshotGenerate : nullptr, nullptr); });
}

void PlimmClient::emitSigOpenCamera()
{
    // With the camera already open there is nothing to do, and a repeated command emits no second
    // signal.
    if (!m_running || PrintJobHost::instance()->getCameraOpenStatus())
        return;
    qDebug() << kSource << "emitSigOpenCamera" << "signal cloud print opencamera";
    // The snapshot source is queued before the screens are told to open the camera.
    setSnapshotFromCamera(true);
    emit sig_actionOpenCamera();
}

void PlimmClient::emitSigCloseCamera()
{
    // The mirror of the open command: it acts only while the camera is open.
    if (!m_running || !PrintJobHost::instance()->getCameraOpenStatus())
        return;
    qDebug() << kSource << "emitSigCloseCamera" << "signal cloud print closecamera";
    setSnapshotFromCamera(false);
    emit sig_actionCloseCamera();
}

void PlimmClient::receiveSigOpenCamera()
{
    // Reacts to a camera opened elsewhere. It installs the snapshot source but emits no signal, so
    // it cannot set off another open request.
    if (m_running)
        setSnapshotFromCamera(true);
}

void PlimmClient::receiveSigCloseCamera()
{
    // The removal runs a moment later from the event loop of this object's thread, after the
    // current slot has returned.
    if (m_running)
        QTimer::singleShot(1, this, &PlimmClient::receiveSigCloseCameraTimeout);
}

void PlimmClient::receiveSigCloseCameraTimeout()
{
    setSnapshotFromCamera(false);
}

// ---- jobs ----

std::string PlimmClient::jobFilePath(const std::string &gcodeName)
{
    // Only the part after the last slash counts: "a/b/c.gcode" gives "c.gcode". A name ending in a
    // slash leaves nothing and is refused below.
    const size_t slash = gcodeName.find_last_of('/');
    const std::string name = slash == std::string::npos ? gcodeName : gcodeName.substr(slash + 1);
    // An empty result means refused. "." and ".." name directories, and a name longer than the
    // limit is turned away before it reaches the storage.
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxJobNameBytes)
        return std::string();
    // Control characters are refused. The unsigned type lets the bytes of UTF-8 letters, which lie
    // above 0x7f, pass.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f)
            return std::string();
    // The storage's own rule: a plain name that stays inside /data, links resolved.
    const QString dir = internalStorageDir();
    return storageChildPath(dir, dir, QString::fromStdString(name)).toStdString();
}

// With unloadOnly the load page does not count: resume and cancel ask that way, while a new job is
// refused for either page. A page whose function is not installed counts as closed.
bool PlimmClient::filamentPageOpen(bool unloadOnly) const
{
    if (unloadFilamentOpen && unloadFilamentOpen())
        return true;
    return !unloadOnly && loadFilamentOpen && loadFilamentOpen();
}

// Returns 0 once the download thread is started and -1 when the job is refused. A refusal sends no
// report from here.
int PlimmClient::doDownloadFile(StatusRsp_t *rsp)
{
    qDebug() << kSource << "doDownloadFile";
    if (filamentPageOpen(false))
        return -1;
    auto job = std::make_unique<StatusRsp>(*rsp);
    {
        // Taking the job and marking the printer busy are one step: two
        // answers in two threads never start two downloads.
        std::lock_guard<std::mutex> lock(m_statusMutex);
        printf("printer's status is %s\n", m_status.Status.c_str());
        // Both tests are needed: a cancel during the download already sets Status back to "ready"
        // while the thread still runs.
        if (m_status.Status != "ready" || m_downloading) {
            printf("printer's status is not ready\n");
            fflush(stdout);
            return -1;
        }
        m_status.Status = "busy";
        m_downloading = true;
    }
    fflush(stdout);
    // Needed even for a finished thread, because assigning to a std::thread that is still joinable
    // ends the program.
    if (m_downloadThread.joinable())
        m_downloadThread.join();  // the previous job's thread has finished its work
    try {
        m_downloadThread = std::thread(&PlimmClient::threadDownloadFile, new std::pair<PlimmClient *, StatusRsp>(
                                                                             this, *job));
    } catch (const std::system_error &e) {
        printf("create thread print failed: %s\n", e.what());
        fflush(stdout);
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Both marks are taken back; otherwise the printer would stay busy and refuse each later
        // job.
        m_status.Status = "ready";
        m_downloading = false;
        return -1;
    }
    return 0;
}

void PlimmClient::threadDownloadFile(void *arg)
{
    // Takes ownership of the pair allocated for the thread, so it is freed however downloadJob()
    // returns.
    std::unique_ptr<std::pair<PlimmClient *, StatusRsp>> job(static_cast<std::pair<PlimmClient *, StatusRsp> *>(arg));
    job->first->downloadJob(job->second);
}

// Runs on the download thread. It reports "received" and "downloading", fetches the file, then
// either reports an error and returns to "ready", or reports "printing" and signals the screens to
// start.
void PlimmClient::downloadJob(const StatusRsp &job)
{
    const StatusRspData &data = job.Data;
    const std::string target = jobFilePath(data.GcodeName);
    PrinterStatus received;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        PrinterStatus &s = m_status;
        s.Status = "busy";
        s.Detail.JobStatus = "received";
        s.ErrorCode = 0;
        s.Message.clear();
        s.Detail.JobID = data.JobID;
        s.Detail.GcodePath = data.GcodePath;
        s.Detail.GcodeName = data.GcodeName;
        s.Detail.TmpModel = data.TmpModel;
        s.Detail.Support = data.Support;
        s.Detail.PrintProgress = 0;
        s.Detail.DownloadProgress = 0;
        s.Detail.EstimateTime = data.EstimateTime;
        // Copied at once: the status-fill thread rewrites the estimate.
        received = s;
    }
    // Posts the copy taken above rather than calling setStatus(), which would copy the record
    // again after other threads may have changed it.
    post([this, received] { m_cloudClient->setStatus(received); });
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // A separate step with its own report, so the service is sent "received" first and
        // "downloading" after it.
        m_status.Detail.JobStatus = "downloading";
    }
    setStatus();
    {
        std::lock_guard<std::mutex> lock(m_progressMutex);
        m_downloadProgress = 0;
    }
    emitCloudDownloadProgressShow(QString::fromStdString(data.GcodeName), translated("Cloud tasks downloading..."));

    int result = -1;
    // A refused name skips the transfer. result stays -1, so the common failure branch below
    // reports it.
    if (target.empty()) {
        printf("refused job file name\n");
        fflush(stdout);
    } else {
        // A partial file left by another job is that job's: start afresh.
        const std::string marker = target + kPartJobSuffix;
        // A marker "J1" and a job "J2" differ, so the partial file and its info file are deleted.
        // A job without an id never resumes, since a missing marker reads as empty too and would
        // match it.
        if (data.JobID.empty() || readText(marker) != data.JobID) {
            std::remove((target + ".part").c_str());
            std::remove((target + ".part.info").c_str());
        }
        {
            // Written before the transfer starts, so that an interrupted download leaves behind
            // the id of the job it belongs to.
            std::ofstream out(marker, std::ios::trunc);
            out << data.JobID;
        }
        result = m_cloudClient->download(data.GcodePath, target, &PlimmClient::downloadProgress, this);
        // After a failure the marker stays beside the partial file, and the next offer of the same
        // job can resume it.
        if (result == 0)
            std::remove(marker.c_str());
        // The content is judged only after a complete transfer. A file that is no job is deleted,
        // so it does not stay among the files in /data.
        if (result == 0 && !printableJob(target)) {
            printf("the job file is no G-code; not printed\n");
            fflush(stdout);
            std::remove(target.c_str());
            // Cleared before handleError(), which sets Status to "ready": the next job needs both
            // to be free.
            m_downloading = false;
            handleError(GcodeInvalid);
            emit sig_cloudDownloadProgressClose();
            emitCloudDownloadErrorDialogShow(QString(), translated("Fail to download model"));
            return;
        }
    }

    if (result != 0) {
        // The partial file stays for this job's next offer; a file of the same
        // name already in /data is the user's and is never touched.
        m_downloading = false;
        handleError(DownloadFailed);
        emit sig_cloudDownloadProgressClose();
        emitCloudDownloadErrorDialogShow(QString(), translated("Fail to download model"));
        return;
    }
    emit sig_cloudDownloadProgressClose();
    const QString path = QString::fromStdString(target);
    // The record says "printing" before the download mark is cleared and before the screens are
    // asked to open the file.
    startPrint(path);
    m_downloading = false;
    startPrintFile(path);
}

int PlimmClient::downloadProgress(void *self, double dlTotal, double dlNow, double, double)
{
    auto *client = static_cast<PlimmClient *>(self);
    // As long as the total is unknown the last percentage stays, and there is no division by 0.
    // 250 of 1000 gives 25; 999 of 1000 gives 99, because the cast cuts the fraction off.
    if (dlTotal > 1.0) {
        std::lock_guard<std::mutex> lock(client->m_progressMutex);
        client->m_downloadProgress = static_cast<int>(static_cast<float>(dlNow / dlTotal) * 100.0f);
    }
    return 0;
}

void PlimmClient::getCurrentDownloadProgress(int &percent)
{
    std::lock_guard<std::mutex> lock(m_progressMutex);
    percent = m_downloadProgress;
}

void PlimmClient::startPrint(QString path)
{
    qDebug() << kSource << "startPrint" << path;
    if (!m_running)
        return;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // A second call for a print already marked as running changes nothing and sends no second
        // report.
        if (m_status.Detail.JobStatus == "printing")
            return;
        m_status.Status = "busy";
        m_status.Detail.JobStatus = "printing";
        m_status.ErrorCode = 0;
        m_status.Message.clear();
        // Reports the bare file name, which replaces the name the service gave with the one
        // actually printed.
        m_status.Detail.GcodeName = QFileInfo(path).fileName().toLocal8Bit().toStdString();
    }
    setStatus();
}

void PlimmClient::startPrintFile(QString path)
{
    qDebug() << kSource << "startPrintFile" << "signal start cloud print";
    emit sig_cloudstartprint(path);
}

void PlimmClient::emitCloudPrintPause()
{
    qDebug() << kSource << "emitCloudPrintPause" << "signal cloud print pause";
    // Sent without asking for open filament pages, unlike resume and cancel.
    emit sig_cloudprintpause();
}

void PlimmClient::emitCloudPrintResume()
{
    // While the unload page is open the command is dropped, not kept for later.
    if (filamentPageOpen(true))
        return;
    qDebug() << kSource << "emitCloudPrintResume" << "signal cloud print resume";
    emit sig_cloudprintresume();
}

void PlimmClient::emitCloudPrintCancel()
{
    qDebug() << kSource << "emitCloudPrintCancel" << "signal cloud print cancel";
    if (!filamentPageOpen(true))
        emit sig_cloudprintcancel();
}

int PlimmClient::doCmdPause()
{
    qDebug() << kSource << "doCmdPause";
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Only a repeated pause is filtered out; a real change also clears an old error and its
        // message.
        if (m_status.Detail.JobStatus == "paused")
            return 0;
        m_status.Detail.JobStatus = "paused";
        m_status.ErrorCode = 0;
        m_status.Message.clear();
    }
    return setStatus();
}

int PlimmClient::doCmdResume()
{
    qDebug() << kSource << "doCmdResume";
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Stricter than the pause: only a paused job goes back to "printing", so a stray resume
        // cannot mark an idle printer as printing.
        if (m_status.Detail.JobStatus != "paused")
            return 0;
        m_status.Detail.JobStatus = "printing";
        m_status.ErrorCode = 0;
        m_status.Message.clear();
    }
    return setStatus();
}

// Clears the job from the record after a normal end. It takes no lock itself, so the caller must
// hold m_statusMutex. The temperatures and JobErrorCode are left alone.
void PlimmClient::endReset()
{
    PrinterStatus &s = m_status;
    StatusDetail &d = s.Detail;
    s.Status = "ready";
    d.JobStatus.clear();
    s.Message.clear();
    d.JobID.clear();
    d.GcodePath.clear();
    d.GcodeName.clear();
    s.ErrorCode = 0;
    d.PrintProgress = d.DownloadProgress = 0;
    d.Duration = 0;
    d.EstimateTime = d.EstimateLengthRight = d.EstimateLengthLeft = 0;
}

// The variant for errors, also called with m_statusMutex held. It clears JobErrorCode and the
// temperatures as well; a running fill thread writes the temperatures again on its next pass.
void PlimmClient::errorReset()
{
    PrinterStatus &s = m_status;
    StatusDetail &d = s.Detail;
    s.Status = "ready";
    d.JobStatus.clear();
    s.Message.clear();
    d.JobID.clear();
    d.GcodePath.clear();
    d.GcodeName.clear();
    s.ErrorCode = 0;
    d.JobErrorCode = 0;
    d.PrintProgress = d.DownloadProgress = 0;
    d.Duration = 0;
    d.CurTemps[0] = d.CurTemps[1] = d.TargetTemps[0] = d.TargetTemps[1] = 0;
    d.PlatformCurTemp = d.PlatformTargetTemp = 0;
}

int PlimmClient::doCmdCancel()
{
    qDebug() << kSource << "doCmdCancel" << "threadPrint running:" << m_printThreadRunning.load();
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // Without a busy printer there is no job to cancel, and no report is sent.
        if (m_status.Status != "busy")
            return 0;
        m_status.Detail.JobStatus = "canceled";
    }
    // Queues a copy that still names the job as "canceled". The reset below cannot alter that
    // copy, so the service is sent the end of the job first and the free printer second.
    setStatus();
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        endReset();
    }
    return setStatus();
}

int PlimmClient::completePrint()
{
    qDebug() << kSource << "completePrint";
    if (!m_running)
        return 0;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // The same two reports as for a cancel, but without a test of Status: first "completed"
        // with the job's data, then "ready" with the job cleared.
        m_status.Detail.JobStatus = "completed";
    }
    setStatus();
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        endReset();
    }
    return setStatus();
}

void PlimmClient::handleError(int code)
{
    qDebug() << kSource << "handleError" << code;
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        m_status.Detail.JobStatus = "error";
        m_status.Detail.JobErrorCode = code;
        // Chooses the message sent with the error. A code not listed keeps the message already in
        // the record, though JobErrorCode still carries the number.
        switch (code) {
        case DownloadFailed: m_status.Message = "download model failure"; break;
        case GcodeInvalid: m_status.Message = "gcode invalid"; break;
        case ModelTooLarge: m_status.Message = "model is too large"; break;
        case PrintFailed: m_status.Message = "print failed"; break;
        case NotStarted: m_status.Message = "printer is busy"; break;
        default: break;
        }
        if (!m_running) {
            // Nobody to tell, but the next job must find the printer ready.
            errorReset();
            return;
        }
    }
    // The client keeps serving answers after any error: the next job and
    // command are taken as usual.
    setStatus();
    {
        std::lock_guard<std::mutex> lock(m_statusMutex);
        // The error report was copied and queued before this, so it keeps its code and message
        // while the record becomes free for the next job.
        errorReset();
    }
    // The second report tells the service that the printer is ready again.
    setStatus();
}

void PlimmClient::emitCloudDownloadProgressShow(QString title, QString label)
{
    emit sig_cloudDownloadProgressShow(title, label);
}

void PlimmClient::emitCloudDownloadErrorDialogShow(QString title, QString text)
{
    emit sig_cloudDownloadErrorDialogShow(title, text);
}
