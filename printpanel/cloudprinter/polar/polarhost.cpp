#include "cloudprinter/polar/polarhost.h"

#include "Camera/CameraControl.h"
#include "Dialog/twobuttondialog.h"
#include "UI/calibration/extrudercalibration.h"
#include "UI/calibration/manual.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/screenstate.h"
#include "UI/mainwindow/mainwindow.h"
#include "serial/boardlink.h"
#include "serial/serialobject.h"


#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QThread>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>

namespace {
PolarHost *g_host = nullptr;
std::mutex g_hostMutex;
MainWindow *window() { return MainWindow::instMainWindow; }
PrintJobHost *job() { return PrintJobHost::instance(); }
}  // namespace

PolarHost *PolarHost::instance()
{
    std::lock_guard<std::mutex> lock(g_hostMutex);
    static AppPolarHost app;
    return g_host ? g_host : &app;
}

void PolarHost::install(PolarHost *host)
{
    std::lock_guard<std::mutex> lock(g_hostMutex);
    g_host = host;
}

bool AppPolarHost::networkConnected()
{
    return window() ? window()->getNetworkConnectedStatus() : job()->getNetworkConnectedStatus();
}

void AppPolarHost::setCloudConnectState(int state)
{
    if (window())
        window()->setCloudConnectState(static_cast<Cloud_Connect_state>(state));
    m_cloudState = state;
}

int AppPolarHost::cloudConnectState()
{
    return window() ? static_cast<int>(window()->getCloudConnectState()) : m_cloudState.load();
}

int AppPolarHost::nozzleTemp() { return job()->getCurrentExtruderTemp(); }
int AppPolarHost::nozzleTarget() { return job()->getTargetExtruderTemp(); }
int AppPolarHost::bedTemp() { return job()->getCurrentPlatformTemp(); }
int AppPolarHost::bedTarget() { return job()->getTargetPlatformTemp(); }
float AppPolarHost::printProgress() { return job()->getPrintProgressValue(); }
bool AppPolarHost::printFileIsGx() { return window() && window()->printFileIsGx; }
int AppPolarHost::printTimeUsed() { return window() ? window()->printTimeUsed.load() : 0; }
int AppPolarHost::printFilamentUsed() { return window() ? window()->printFilamentUsed.load() : 0; }

int AppPolarHost::printBuildTime()
{
    if (window())
        return window()->printBuildTime;
    return screenstate::current().printBuildTime;
}

QString AppPolarHost::wifiIp() { return window() ? window()->getWifiIp() : QString(); }
QString AppPolarHost::ethernetIp() { return window() ? window()->getEthernetIp() : QString(); }

std::string AppPolarHost::ethernetMac()
{
    std::string mac;
    return MainWindow::getLocalMac("eth0", mac) == 0 ? mac : std::string();
}

// The report thread asks: it reads what the GUI thread published, never the page.
bool AppPolarHost::printPageOpen() { return screenstate::current().printPageOpen; }

QString AppPolarHost::printFilePath() { return screenstate::current().printFilePath; }

// The pages live on the GUI thread; the socket thread asks there and waits for
// the answer. When none comes in time (the GUI thread is waiting on this
// client), the page counts as open, so the event is dropped, never run
// beside a machine page.
bool AppPolarHost::askGuiThread(const std::function<bool()> &question)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (app == nullptr)
        return true;
    if (QThread::currentThread() == app->thread())
        return question();
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> result = answer->get_future();
    QMetaObject::invokeMethod(app, [answer, question] { answer->set_value(question()); }, Qt::QueuedConnection);
    if (result.wait_for(std::chrono::milliseconds(kGuiAnswerMs)) != std::future_status::ready) {
        qCritical() << "cloudprinter/polar/polarhost" << "no answer from the GUI thread: the page counts as open";
        return true;
    }
    try {
        return result.get();
    } catch (const std::future_error &) {
        return true;  // the request was dropped unanswered (the application is ending)
    }
}

// Homing, jog, filament load, change (unload), manual feed and Z offset.
bool AppPolarHost::machinePageOpen()
{
    return askGuiThread([] {
        return Home::instHome != nullptr || Manual::instManual != nullptr || LoadFilament::instLoadFilament != nullptr ||
               UnloadFilament::instUnloadFilament != nullptr ||
               ManualLoadFilament::instManualLoadFilament != nullptr ||
               ExtruderCalibration::instExtruderCalibration != nullptr;
    });
}

bool AppPolarHost::unloadPageOpen()
{
    return askGuiThread([] { return UnloadFilament::instUnloadFilament != nullptr; });
}
bool AppPolarHost::confirmationOpen()
{
    return askGuiThread([] { return TwoButtonDialog::instTwoButtonDialog != nullptr; });
}
bool AppPolarHost::cameraOpen() { return job()->getCameraOpenStatus(); }
void AppPolarHost::takeSnapshot()
{
    // A fresh picture from the open camera, written where the uploads read it.
    std::string path;
    snapshotGenerate(nullptr, path);
}

// The service's new targets are asked of the board link like every other
// requester's: the Polar thread never waits on the board.
void AppPolarHost::adjustNozzleTarget(int celsius)
{
    BoardLink::instance()->run([celsius](SerialObject &s) { s.printingAdjustNozzleTemp(celsius); });
}

void AppPolarHost::adjustPlatformTarget(int celsius)
{
    BoardLink::instance()->run([celsius](SerialObject &s) { s.printingAdjustPlatformTemp(celsius); });
}
