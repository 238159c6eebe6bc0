#include "cloudprinter/polar/polarhost.h"

#include "Dialog/twobuttondialog.h"
#include "Execute/executegetserialobject.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/home.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/screenstate.h"
#include "UI/mainwindow/mainwindow.h"
#include "serial/serialobject.h"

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

// The filament, jog and calibration pages join with their screens.
bool AppPolarHost::machinePageOpen() { return Home::instHome != nullptr; }
bool AppPolarHost::unloadPageOpen() { return false; }
bool AppPolarHost::confirmationOpen() { return TwoButtonDialog::instTwoButtonDialog != nullptr; }
bool AppPolarHost::cameraOpen() { return job()->getCameraOpenStatus(); }
void AppPolarHost::takeSnapshot() {}

void AppPolarHost::adjustNozzleTarget(int celsius)
{
    ExecuteGetSerialObject()->serial()->printingAdjustNozzleTemp(celsius);
}

void AppPolarHost::adjustPlatformTarget(int celsius)
{
    ExecuteGetSerialObject()->serial()->printingAdjustPlatformTemp(celsius);
}
