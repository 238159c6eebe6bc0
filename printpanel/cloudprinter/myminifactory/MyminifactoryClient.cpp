// The MyMiniFactory client: registration, the link's start and stop, commands,
// the job download and the status loop.
#include "cloudprinter/myminifactory/MyminifactoryClient.h"

#include "Files/myminifactoryconfigsavefile.h"
#include "Files/serialnofile.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/mainwindow/mainwindow.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {
constexpr const char *kSource = "cloudprinter/MyminifactoryClient";
constexpr const char *kDataDir = "/data";
constexpr const char *kSuffix = ".gcode";
// Room for the partial-file suffixes within a 255-byte file name.
constexpr size_t kMaxNameBytes = 200;

// The same text identifies the printer twice: as the library's client id in the default
// constructor and as serial_number in the registration data.
std::string serialNumber()
{
    return FILESNAMESPACE::SerialNoFile()->getSerialNo().toLatin1().toStdString();
}

}  // namespace

// Two optional hooks shared by the whole class. While one is unset its page counts as closed, see
// anyFilamentPageOpen().
std::function<bool()> MyminifactoryClient::loadFilamentOpen;
std::function<bool()> MyminifactoryClient::manualLoadFilamentOpen;

MyminifactoryClient::MyminifactoryClient()
    : MyminifactoryClient(std::make_unique<myminifactory::MyMiniFactory>(serialNumber(), false))
{
}

// Takes ownership of a ready library object, so the client can run against one built with other
// settings. The default constructor passes one for the regular environment (staging false).
MyminifactoryClient::MyminifactoryClient(std::unique_ptr<myminifactory::MyMiniFactory> library)
    : QObject(nullptr), myMiniFactory(std::move(library))
{
    initPrinterInfo();
}

// The order matters: each worker is told to stop before it is joined, and the library goes last.
// Its threads call back into actionCB, download and downloadResule, which use the mutexes and
// flags of this object, so they must have ended while those members still exist.
MyminifactoryClient::~MyminifactoryClient()
{
    {
        // Set under the mutex that waitOrStop() holds while testing the flag. Otherwise the
        // notification could fall between the test and the sleep, and the join below would wait
        // out the full retry pause.
        std::lock_guard<std::mutex> lock(registerMutex);
        registerStop = true;
    }
    registerWake.notify_all();
    myMiniFactory->stopRegisterPrinter();  // a registration in flight gives up
    if (registerThread.joinable())
        registerThread.join();
    stopRunMyminifactoryClient();
    myMiniFactory->stopDownloadGcode();
    if (downloadThread.joinable())
        downloadThread.join();
    myMiniFactory.reset();  // joins the library's threads before this object goes
}

void MyminifactoryClient::initPrinterInfo()
{
    printerInfo.manufacturer = kManufacturer;
    printerInfo.model = kModel;
    const std::string version = kVersionText;
    // Keeps the text before the first space: "1.2.3 beta" gives "1.2.3". Without a space find()
    // returns npos and substr() keeps the whole text.
    printerInfo.firmware_version = version.substr(0, version.find(' '));
    printerInfo.serial_number = serialNumber();
    std::string mac;
    // A failed lookup must not leave a partial address behind; registration then goes out with an
    // empty one.
    if (MainWindow::getLocalMac("eth0", mac) != 0)
        mac.clear();
    printerInfo.mac_address = mac;
    // Registration starts without a token; startRunMyminifactoryClient() fills this in from the
    // saved configuration.
    printerInfo.printer_token.clear();
}

// ---- registration ----

int MyminifactoryClient::registerPrinter()
{
    // Returns 1 when a token is already stored, 0 when a registration was started or is already
    // running, otherwise the system's error number. The result of a started registration arrives
    // later through sig_registerPrinterSuccessful.
    printerToken = FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryToken().toStdString();
    if (!printerToken.empty()) {
        registerPrinterStatus = true;
        return 1;
    }
    // One registration at a time against the one library object.
    if (m_registering.exchange(true))
        return 0;
    // An earlier registration thread may have finished but still be joinable, and assigning to a
    // joinable std::thread ends the program.
    if (registerThread.joinable())
        registerThread.join();
    try {
        registerThread = std::thread([this] { registerPrinterPthread(); });
    } catch (const std::system_error &e) {
        m_registering = false;
        qCritical() << kSource << "registerPrinter" << "create pthread error";
        // An error code of 0 would read as a successful start, so EAGAIN stands in for it.
        return e.code().value() != 0 ? e.code().value() : EAGAIN;
    }
    return 0;
}

// Goes through the same token test as a first registration: with a token still stored, no request
// is sent, the flag is set again and the result is 1.
int MyminifactoryClient::reRegisterPrinter()
{
    registerPrinterStatus = false;
    return registerPrinter();
}

// Pauses a worker loop. Returns true when the time ran out and the loop should go on, false as
// soon as the stop flag is set. The flag must be changed under the given mutex. It is tested
// before sleeping too, so a stop requested earlier ends the wait at once, and a spurious wake-up
// does not shorten it.
bool MyminifactoryClient::waitOrStop(std::mutex &mutex, std::condition_variable &wake, const bool &stop,
                                     int seconds)
{
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, tessaro::scaled(std::chrono::seconds(seconds), std::chrono::milliseconds(1)),
                  [&stop] { return stop; });
    return !stop;
}

// Tries until the service accepts the printer or the destructor asks for a stop, pausing
// kRegisterRetrySeconds between attempts. Each way out clears m_registering, without which
// registerPrinter() would refuse to start another thread.
void MyminifactoryClient::registerPrinterPthread()
{
    const myminifactory::PrinterInfo info = printerInfo;
    myminifactory::RegisterResponse response;
    for (;;) {
        {
            // Tested before each attempt because stopRegisterPrinter() is aimed at a request in
            // flight; a stop that came just before the request would otherwise go unnoticed until
            // the attempt had ended.
            std::lock_guard<std::mutex> lock(registerMutex);
            if (registerStop) {
                m_registering = false;
                return;
            }
        }
        if (myMiniFactory->registerPrinter(info, response) == 0)
            break;
        qCritical() << kSource << "registerPrinterPthread" << "register printer error"
                    << QString::fromStdString("\"" + response.error + "\"");
        if (!waitOrStop(registerMutex, registerWake, registerStop, kRegisterRetrySeconds)) {
            m_registering = false;
            return;
        }
    }
    // Saved before the flag is set and the signal goes out: a receiver that reacts by starting the
    // link reads the token back from this configuration.
    FILESNAMESPACE::CMyMiniFactoryConfigSaveFile *config = FILESNAMESPACE::MyMiniFactoryConfigSaveFile();
    config->setMyMiniFactoryRegCode(QString::fromStdString(response.code));
    config->setMyMiniFactoryToken(QString::fromStdString(response.printer_token));
    config->setMyMiniFactoryQrencode(QString::fromStdString(response.qr_url));
    registerPrinterStatus = true;
    m_registering = false;
    emitSignalRegisterPrinterSuccessful();
    // Neither the token nor the pairing link leaves on standard output: either
    // lets its reader take the printer over.
    printf("%-18s%s\n", "error:", response.error.c_str());
    printf("%-18s%s\n", "code:", response.code.c_str());
    printf("%-18s%s\n", "qr_url:", response.qr_url.empty() ? "" : "(stored)");
    printf("%-18s%s\n", "qr_image_url:", response.qr_image_url.c_str());
    printf("%-18s%s\n", "qr_image_url_bmp:", response.qr_image_url_bmp.c_str());
    fflush(stdout);
}

// ---- link ----

void MyminifactoryClient::setCloudState(int state)
{
    // The state is remembered even when no main window exists yet; only the display is skipped.
    m_cloudState = state;
    if (MainWindow *window = MainWindow::instMainWindow)
        window->setCloudConnectState(static_cast<Cloud_Connect_state>(state));
}

int MyminifactoryClient::startRunMyminifactoryClient()
{
    // Starting and stopping exclude each other through runMutex. The status thread must not take
    // this mutex, since the stop holds it while joining that thread.
    std::lock_guard<std::mutex> run(runMutex);
    printerToken = FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactoryToken().toStdString();
    printerInfo.printer_token = printerToken;
    if (running) {
        // Already up: a second start would only stack a second status loop.
        return 0;
    }
    // A start that fails leaves nothing running and the cloud shown not
    // connected, so the status bar never claims a link that is not there.
    auto failed = [this] {
        running = false;
        setCloudState(CLOUD_NONE);
        return -1;
    };
    if (printerToken.empty())
        return failed();
    running = true;
    setCloudState(CLOUD_MYMINIFACTORY);
    using namespace std::placeholders;
    // Both callbacks arrive on the library's threads, which is why the handlers guard shared data
    // with mutexes and reach the user interface through signals. From here on, each failure undoes
    // the steps already taken before calling failed().
    if (myMiniFactory->connectServer(printerInfo, std::bind(&MyminifactoryClient::actionCB, this, _1),
                                     std::bind(&MyminifactoryClient::connectLostCB, this, _1)) != 0) {
        qDebug() << kSource << "startRunMyminifactoryClient" << "connect server error: "
                 << QString::fromStdString("\"" + myMiniFactory->errorMessage() + "\"");
        myMiniFactory->disconnectServer();
        return failed();
    }
    if (myMiniFactory->startReportStatus(kStatusSeconds) != 0) {
        printf("start report status error\n");
        fflush(stdout);
        myMiniFactory->disconnectServer();
        return failed();
    }
    {
        // An earlier stop leaves the flag set; without this reset the new status loop would end
        // after its first pass.
        std::lock_guard<std::mutex> lock(statusLoopMutex);
        statusStop = false;
    }
    try {
        statusThread = std::thread([this] { updatePrinterStatusPthread(); });
    } catch (const std::system_error &) {
        qDebug() << kSource << "startRunMyminifactoryClient" << "create pthread error"
                 << QString::fromStdString("\"" + myMiniFactory->errorMessage() + "\"");
        myMiniFactory->stopReportStatus();
        myMiniFactory->disconnectServer();
        return failed();
    }
    return 0;
}

// Also works when nothing is running: the thread is skipped and the remaining calls just bring the
// state back to not connected. The status loop is joined first so that it no longer hands reports
// to the library while the link is being closed.
void MyminifactoryClient::stopRunMyminifactoryClient()
{
    std::lock_guard<std::mutex> run(runMutex);
    if (statusThread.joinable()) {
        printf("stop pthread\n");
        fflush(stdout);
        {
            std::lock_guard<std::mutex> lock(statusLoopMutex);
            statusStop = true;
        }
        statusWake.notify_all();
        statusThread.join();
    }
    myMiniFactory->stopReportStatus();
    myMiniFactory->disconnectServer();
    running = false;
    setCloudState(CLOUD_NONE);
}

// ---- status ----

myminifactory::PrinterStatus MyminifactoryClient::getPrinterStatus()
{
    std::lock_guard<std::mutex> lock(statusMutex);
    return printerStatus;
}

int MyminifactoryClient::setPrinterStatus(bool reportNow)
{
    myminifactory::PrinterStatus copy;
    {
        std::lock_guard<std::mutex> lock(statusMutex);
        // The record is copied out so that the mutex is not held during the library call; commands
        // and the status loop can keep updating it meanwhile.
        copy = printerStatus;
    }
    myMiniFactory->reportStatus(copy, reportNow);
    return 0;
}

// Changes the record only. The value goes out with the next setPrinterStatus(), from the caller or
// from the status loop.
void MyminifactoryClient::setStatus(int status)
{
    std::lock_guard<std::mutex> lock(statusMutex);
    printerStatus.status = status;
}

void MyminifactoryClient::getCurrentDownloadProgress(int &percent)
{
    std::lock_guard<std::mutex> lock(progressMutex);
    percent = currentDownloadProgress;
}

void MyminifactoryClient::setCurrentDownloadProgress(int percent)
{
    std::lock_guard<std::mutex> lock(progressMutex);
    currentDownloadProgress = percent;
}

void MyminifactoryClient::completePrint()
{
    // Cleared even when the link is down, because actionCB() refuses a new job while it is set and
    // the status loop would put the status back to 2.
    m_printActive = false;
    if (!running)
        return;
    // Done is reported first and free straight after, both immediately. Waiting for the status
    // loop would send only the last value, and the service would not see the job end.
    setStatus(3);
    setPrinterStatus(true);
    setStatus(0);
    setPrinterStatus(true);
    cloudJobPrinting = false;
}

void MyminifactoryClient::cancelPrint()
{
    m_printActive = false;
    if (!running)
        return;
    // Goes directly to free, without the "done" report that completePrint() sends, so a cancelled
    // job is not shown as finished.
    setStatus(0);
    setPrinterStatus(true);
    cloudJobPrinting = false;
}

void MyminifactoryClient::updatePrinterStatusPthread()
{
    printf("%s %s\n", kSource, "updatePrinterStatusPthread");
    fflush(stdout);
    int lastTotal = 0;
    // The first report is prepared at once; the pause comes after each pass and ends early when a
    // stop is requested.
    do {
        int progress = 0, remaining = 0, total = 0;
        MainWindow *window = MainWindow::instMainWindow;
        // The total time comes from the first source that applies: the ";TIME:" value of a cloud
        // job, the window's own figure for a gx file, or an estimate from elapsed time and
        // progress. With 600 elapsed at p = 0.25 the estimate is 2400, leaving 1800 remaining and
        // progress 25. At almost zero progress the division would explode, so the previous total
        // is used.
        if (m_printActive) {
            setStatus(2);
            const float p = window != nullptr ? window->getPrintProgressValue() : 0.0f;
            if (cloudJobPrinting)
                total = printUsedTime;
            else if (window != nullptr && window->printFileIsGx)
                total = window->printTimeUsed;
            else if (p > 0.0001f)
                total = static_cast<int>(static_cast<float>(window != nullptr ? window->printBuildTime.load() : 0) / p);
            else
                total = lastTotal;
            remaining = static_cast<int>(static_cast<float>(total) * (1.0f - p));
            progress = static_cast<int>(p * 100.0f);
            lastTotal = total;
        } else {
            // The next print must not start from the total of the last one.
            lastTotal = 0;
        }
        {
            // Only the measured values are replaced. The status and the task id belong to the
            // command handlers and stay as they are.
            std::lock_guard<std::mutex> lock(statusMutex);
            printerStatus.date.clear();
            printerStatus.temperature = window != nullptr ? window->getCurrentExtruderTemp() : 0;
            printerStatus.bed_temperature = window != nullptr ? window->getCurrentPlatformTemp() : 0;
            printerStatus.print_progress = progress;
            printerStatus.remaining_time = remaining;
            printerStatus.total_time = total;
        }
        qDebug() << kSource << "updatePrinterStatusPthread" << "Progress " << progress << "RemainTime " << remaining
                 << "TotalTime " << total;
        setPrinterStatus(false);
    } while (waitOrStop(statusLoopMutex, statusWake, statusStop, kStatusSeconds));
}

// ---- commands ----

bool MyminifactoryClient::changeFilamentOpen() const
{
    const auto &open = PrintJobPages::instance().changeFilamentOpen;
    // An unset hook counts as closed; calling an empty std::function would throw.
    return open && open();
}

bool MyminifactoryClient::anyFilamentPageOpen() const
{
    return changeFilamentOpen() || (loadFilamentOpen && loadFilamentOpen()) ||
           (manualLoadFilamentOpen && manualLoadFilamentOpen());
}

// Runs on a library thread for each command. It updates the status record and passes the work on:
// a download thread for a print job, signals for pause, cancel and resume. A new job is refused
// while a filament page is open, a download runs or a print is active; cancel and resume are held
// back only by the filament change page.
void MyminifactoryClient::actionCB(const myminifactory::ActionParam &param)
{
    qCritical() << kSource << "actionCB" << "param.action: " << param.action;
    printf("%d\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n%s\n", param.action, param.filename.c_str(),
           param.task_id.c_str(), param.task_name.c_str(), param.object_name.c_str(), param.designer_name.c_str(),
           param.thumbnail_url_tiny.c_str(), param.thumbnail_url_small.c_str(),
           param.thumbnail_url_standard.c_str(), param.thumbnail_url_tiny_bmp.c_str(),
           param.thumbnail_url_small_bmp.c_str());
    fflush(stdout);
    {
        std::lock_guard<std::mutex> lock(statusMutex);
        printerStatus.current_task_id = param.task_id;
    }
    switch (param.action) {
    case myminifactory::ActionPrepare:
        setStatus(1);
        break;
    case myminifactory::ActionPrint:
        if (anyFilamentPageOpen())
            break;
        if (m_downloading) {
            // The one download in hand keeps its name and file.
            qCritical() << kSource << "actionCB" << "a job download runs already";
            break;
        }
        if (m_printActive) {
            // The running print keeps the printer and its reports.
            qCritical() << kSource << "actionCB" << "a print runs; the job is not taken";
            break;
        }
        setStatus(2);
        {
            // The job is kept under its own mutex because the download thread and the library's
            // completion callback both read it later.
            std::lock_guard<std::mutex> lock(jobMutex);
            jobTaskId = param.task_id;
            jobObjectName = param.object_name;
        }
        doDownloadPrintFile();
        break;
    case myminifactory::ActionPause:
        setStatus(2);
        emit sig_cloudprintpause();
        qDebug() << kSource << "actionCB" << "print pause";
        break;
    case myminifactory::ActionCancel:
        if (changeFilamentOpen())
            break;
        setStatus(0);
        if (m_downloading) {
            // A cancelled job is not printed: its download stops and leaves nothing.
            m_downloadCancelled = true;
            // The flag has to be set before this call. The completion callback runs on another
            // thread and could otherwise take the stop for an ordinary failure and show the error
            // dialog.
            myMiniFactory->stopDownloadGcode();
        }
        emit sig_cloudprintcancel();
        qDebug() << kSource << "actionCB" << "print cancel";
        break;
    case myminifactory::ActionResume:
        if (changeFilamentOpen())
            break;
        setStatus(2);
        emit sig_cloudprintresume();
        qDebug() << kSource << "actionCB" << "print resume";
        break;
    default:
        setStatus(0);
        break;
    }
}

void MyminifactoryClient::connectLostCB(const std::string &cause)
{
    qCritical() << kSource << "connectLostCB" << "connect lost, cause:" << QString::fromStdString("\"" + cause + "\"");
}

// Turns the service's object name into a local path. "models/..cube" loses its folder part, then
// its leading dots, and becomes "cube.gcode" in the data folder. The same name gives the same path
// each time, which downloadResule() relies on to find the file again.
std::string MyminifactoryClient::jobFilePath(const std::string &objectName)
{
    std::string name = objectName.substr(objectName.find_last_of('/') == std::string::npos
                                             ? 0
                                             : objectName.find_last_of('/') + 1);
    std::string clean;
    // Control characters and backslashes are dropped. The unsigned type matters: with a signed
    // char, the bytes of non-ASCII letters would be negative and be dropped too.
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f && c != '\\')
            clean += static_cast<char>(c);
    // No hidden or parent names, and room for the partial-file suffixes.
    while (!clean.empty() && clean.front() == '.')
        clean.erase(0, 1);
    if (clean.size() > kMaxNameBytes)
        clean.resize(kMaxNameBytes);
    // Names such as "..." or "folder/" have nothing left at this point.
    if (clean.empty())
        clean = "cloud-job";
    return tessaro::rootPath(kDataDir) + "/" + clean + kSuffix;
}

int MyminifactoryClient::doDownloadPrintFile()
{
    qCritical() << kSource << "doDownloadPrintFile";
    setCurrentDownloadProgress(0);
    // All three values are set before the thread exists. A cancel arriving right after the start
    // must find m_downloading set, and its own request must not be wiped by this reset.
    m_downloadCancelled = false;
    m_downloading = true;
    // The earlier thread only starts a transfer and returns, and actionCB() lets no job through
    // while one is in progress, so this join is short. It is needed before the thread object can
    // be assigned again.
    if (downloadThread.joinable())
        downloadThread.join();
    try {
        downloadThread = std::thread([this] { downloadPrintFilePthread(); });
    } catch (const std::system_error &e) {
        m_downloading = false;
        qCritical() << kSource << "doDownloadPrintFile" << "create pthread error";
        return e.code().value() != 0 ? e.code().value() : EAGAIN;
    }
    return 0;
}

void MyminifactoryClient::downloadPrintFilePthread()
{
    qCritical() << kSource << "downloadPrintFilePthread";
    // Replaces the printing status set by actionCB(): while the file is being fetched the service
    // sees "prepare", sent at once.
    setStatus(1);
    setPrinterStatus(true);
    std::string taskId, objectName;
    {
        std::lock_guard<std::mutex> lock(jobMutex);
        taskId = jobTaskId;
        objectName = jobObjectName;
    }
    const std::string path = jobFilePath(objectName);
    emitCloudDownloadProgressShow(QString::fromStdString(objectName), QCoreApplication::translate("QObject", "Cloud tasks downloading..."));
    using namespace std::placeholders;
    // Returns once the transfer is started; progress and the final result come through the two
    // callbacks.
    const int r = myMiniFactory->downloadGcode(taskId, path, std::bind(&MyminifactoryClient::download, this, _1, _2),
                                               std::bind(&MyminifactoryClient::downloadResule, this, _1, _2),
                                               kDownloadTries);
    // A cancel that came before the transfer began found nothing to stop, and
    // the start clears stop requests: asked again, the transfer ends now.
    if (r == 0 && m_downloadCancelled.load())
        myMiniFactory->stopDownloadGcode();
    // The transfer did not start, so the cleanup and the error dialog that downloadResule()
    // handles for a failed transfer are done here.
    if (r != 0) {
        m_downloading = false;
        emitCloudDownloadProgressClose();
        emitCloudDownloadErrorDialogShow(QString(), QCoreApplication::translate("QObject", "Fail to download model"));
    }
}

void MyminifactoryClient::download(double total, double now)
{
    // Skips calls where the size is not known yet, which would divide by zero. A total of 2000
    // with 500 received gives 25.
    if (total > 1.0)
        setCurrentDownloadProgress(static_cast<int>(static_cast<float>(now / total) * 100.0f));
}

void MyminifactoryClient::downloadResule(int result, const std::string &message)
{
    printf("%s\n", message.c_str());
    fflush(stdout);
    // Read and cleared in one step, so that a cancel counts for this download only and does not
    // carry over to the next.
    const bool cancelled = m_downloadCancelled.exchange(false);
    if (result != 0 || cancelled) {
        m_downloading = false;
        emitCloudDownloadProgressClose();
        if (cancelled) {
            // The file of a cancelled job is not kept; one that arrived just
            // before the stop took effect goes too.
            if (result == 0) {
                std::string path;
                {
                    std::lock_guard<std::mutex> lock(jobMutex);
                    path = jobFilePath(jobObjectName);
                }
                std::remove(path.c_str());
            }
            qDebug() << kSource << "downloadResule" << "download cancelled";
            return;
        }
        emitCloudDownloadErrorDialogShow(QString(), QCoreApplication::translate("QObject", "Fail to download model"));
        return;
    }
    qDebug() << kSource << "downloadResule" << "file download successful!";
    emitCloudDownloadProgressClose();
    std::string path;
    {
        std::lock_guard<std::mutex> lock(jobMutex);
        path = jobFilePath(jobObjectName);
    }
    // The cloud mark and the print time are set before the print is started by the signal below,
    // because the status loop takes the total of a cloud job from printUsedTime.
    cloudJobPrinting = true;
    getPrintUsedTime(path);
    m_downloading = false;
    emitstartPrintFile(QString::fromStdString(path));
}

// Reads the file line by line up to the first ";TIME:" entry: ";TIME:3661" gives 3661.
// printUsedTime is written only when such a line is found.
void MyminifactoryClient::getPrintUsedTime(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find(";TIME:") == std::string::npos)
            continue;
        printUsedTime = std::atoi(line.c_str() + line.find(':') + 1);
        return;
    }
}

// ---- signals from worker threads ----

void MyminifactoryClient::emitSignalRegisterPrinterSuccessful()
{
    // These helpers are called from worker threads. With Qt's default connection type, a receiver
    // living in another thread gets the signal through its event loop, so its widgets are touched
    // only in its own thread.
    qDebug() << kSource << "emitSignalRegisterPrinterSuccessful" << "register printer to myminifactory successful!";
    emit sig_registerPrinterSuccessful();
}

void MyminifactoryClient::emitCloudDownloadProgressShow(QString title, QString text)
{
    qDebug() << kSource << "emitCloudDownloadProgressShow";
    emit sig_cloudDownloadProgressShow(title, text);
}

void MyminifactoryClient::emitCloudDownloadProgressClose()
{
    qDebug() << kSource << "emitCloudDownloadProgressClose";
    emit sig_cloudDownloadProgressClose();
}

void MyminifactoryClient::emitCloudDownloadErrorDialogShow(QString title, QString text)
{
    qDebug() << kSource << "emitCloudDownloadErrorDialogShow";
    emit sig_cloudDownloadErrorDialogShow(title, text);
}

void MyminifactoryClient::emitstartPrintFile(QString path)
{
    qDebug() << kSource << "emitstartPrintFile" << path;
    emit sig_cloudstartprint(path);
}
