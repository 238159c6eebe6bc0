// The cloud clients of the main window: creation, the start of the chosen
// one, the hooks of the screens, the menus and the factory reset, and the end.
#include "UI/main/cloudwiring.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "Dialog/dynamicwaitingdialog.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/home.h"
#include "UI/cloud/cloudselect.h"
#include "UI/cloud/polarconfig.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "UI/myminifactory/myminifactoryconfig.h"
#include "UI/plimm/plimmconfig.h"
#include "cloudprinter/myminifactory/MyminifactoryClient.h"
#include "cloudprinter/myminifactory/MyminifactoryPrintLink.h"
#include "cloudprinter/plimm/PlimmClient.h"
#include "cloudprinter/plimm/PlimmPrintLink.h"
#include "cloudprinter/polar/polarclient.h"
#include "cloudprinter/polar/polarwiring.h"
#include "platform/timescale.h"
#include "platform/vendor.h"

#ifndef TESSARO_PLIMM_URL
#define TESSARO_PLIMM_URL "https://cloud.plimm.example"
#endif

namespace {

constexpr const char *kSource = "UI/main/cloudwiring";
constexpr const char *kPlimmUrlEnv = "TESSARO_PLIMM_URL";
constexpr int kUnregisterStepMs = 1000;

// Creation, the first-online start and the deletion exclude each other: the
// start runs on the first-online thread, the other two on the GUI thread.
std::mutex g_mutex;
CloudClients g_clients;
MainWindow *g_window = nullptr;
bool g_closing = false;
// Set when this wiring turned the maker's "ready" into "busy".
std::atomic<bool> g_markedBusy{false};

bool isOn(const QString &value) { return value.trimmed() == QLatin1String("ON"); }

std::string softwareVersion()
{
    return QString::fromLatin1(kFirmwareVersionText).split(' ', Qt::SkipEmptyParts).value(0).toStdString();
}

PrinterInfo makePrinterInfo(MainWindow *window)
{
    PrinterInfo info;
    info.Vid = tessaro::vendorIdText();
    info.Pid = "0008";
    info.SN = cloudSerialNumber(FILESNAMESPACE::SerialNoFile()->getSerialNo());
    info.MAC = window->getMacAdderss().toStdString();
    info.PrinterType = "Tessaro 3";
    info.Measure = "150x150x150";
    info.ExtruderCount = 1;
    info.ExtruderSepCount = 1;
    info.Version = softwareVersion();
    return info;
}

template <class Client>
int percentOf(Client *client)
{
    int percent = 0;
    client->getCurrentDownloadProgress(percent);
    return percent;
}

// A cloud's "open camera" or "close camera" is the user's manual choice.
void cloudCameraCommand(MainWindow *window, bool open)
{
    FILESNAMESPACE::cameraSwitchFile()->setCameraMode(QStringLiteral("MANUAL"));
    FILESNAMESPACE::cameraSwitchFile()->setCameraSwitch(open ? QStringLiteral("ON") : QStringLiteral("OFF"));
    if (open)
        window->openCamera();
    else
        window->closeCamera();
}

// The maker's registration came through: it runs when its switch is on.
void plimmRegistered(MainWindow *window)
{
    qCritical() << kSource << "cloudConnectedSuccessful";
    PlimmClient *plimm = g_clients.plimm;
    if (plimm == nullptr || !isOn(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch()))
        return;
    plimm->cloudRun();
    window->setCloudConnectState(CLOUD_PLIMM);
}

// MyMiniFactory holds a token: it runs when its switch is on (the GUI thread,
// or the first-online thread under g_mutex). A late signal finds no client.
void myMiniFactoryRegistered()
{
    qCritical() << kSource << "myMiniFactoryRegisterPrinterSuccessful";
    MyminifactoryClient *client = g_clients.myminifactory;
    if (client == nullptr ||
        FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch() != QLatin1String("ON"))
        return;
    if (!client->isRunning())
        client->startRunMyminifactoryClient();  // sets the cloud connect state itself
}

void stopPolar(PolarClient *polar)
{
    // A socket still connecting has nothing open to stop: its close is checked later.
    if (polar->m_socketOpen)
        polar->polarCloudStop();
    else
        polar->delayCheckCloseSocketStatus();
}

void stopPlimm(PlimmClient *plimm)
{
    if (plimm->isRunning())
        plimm->clouldStop();
}

void stopMyMiniFactory(MyminifactoryClient *client)
{
    if (client->isRunning())
        client->stopRunMyminifactoryClient();
}

// The maker's registration (reads the stored code, then its thread registers);
// once it succeeds the client runs if its switch is on.
void startPlimmRegistration()
{
    if (g_clients.plimm->start() < 0) {
        std::printf("Start printer failure\n");
        std::fflush(stdout);
    }
}

// First-online thread: only the chosen cloud contacts its service.
void startChosenCloud()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_closing || g_clients.plimm == nullptr)
        return;
    const CloudChoice choice = chosenCloud();
    qCritical() << kSource << "startCloudPrinter" << int(choice);
    switch (choice) {
    case CloudChoice::Plimm:
        startPlimmRegistration();
        break;
    case CloudChoice::Polar:
        QMetaObject::invokeMethod(g_clients.polar, "polarCloudStart", Qt::QueuedConnection);
        break;
    case CloudChoice::MyMiniFactory:
        g_clients.myminifactory->registerPrinter();
        if (g_clients.myminifactory->getRegisterPrinterStatus())
            myMiniFactoryRegistered();
        break;
    case CloudChoice::None:
        break;
    }
}

void connectPlimm(MainWindow *window, PlimmClient *plimm)
{
    QObject::connect(plimm, &PlimmClient::sig_cloudregister_success, window, [window] { plimmRegistered(window); });
    QObject::connect(plimm, &PlimmClient::sig_cloudDownloadProgressShow, window, &MainWindow::cloudProgressShow);
    QObject::connect(plimm, &PlimmClient::sig_cloudDownloadProgressClose, window, &MainWindow::cloudProgressClose);
    QObject::connect(plimm, &PlimmClient::sig_cloudDownloadErrorDialogShow, window, &MainWindow::dialogOneButtonShow);
    QObject::connect(plimm, &PlimmClient::sig_actionOpenCamera, window, [window] { cloudCameraCommand(window, true); });
    QObject::connect(plimm, &PlimmClient::sig_actionCloseCamera, window, [window] { cloudCameraCommand(window, false); });
    QObject::connect(window, &MainWindow::sig_noticeOpenCameraSuccessful, plimm, &PlimmClient::receiveSigOpenCamera);
    QObject::connect(window, &MainWindow::sig_noticeCloseCameraSuccessful, plimm, &PlimmClient::receiveSigCloseCamera);
    QObject::connect(window, &MainWindow::sig_noticeNoFindCamera, plimm, &PlimmClient::receiveSigCloseCamera);
    // The service hears when the filament sensor's answer changes.
    QObject::connect(window, &MainWindow::sig_filamentStateChanged, plimm,
                     [plimm](bool present) { plimm->setDoorFilamentStatus(present); });
    linkPlimmClientToPrints(plimm);  // its jobs enter through slot_ThreadM23
    window->plimmDownloadProgress = [plimm] { return percentOf(plimm); };
}

void connectPolar(MainWindow *window, PolarClient *polar)
{
    QObject::connect(polar, &PolarClient::sig_cloudDownloadProgressShow, window, &MainWindow::cloudProgressShow);
    QObject::connect(polar, &PolarClient::sig_cloudDownloadProgressClose, window, &MainWindow::cloudProgressClose);
    QObject::connect(polar, &PolarClient::sig_cloudDownloadErrorDialogShow, window, &MainWindow::dialogOneButtonShow);
    // The wait for a registration always has a way out: its button gives the
    // registration up (the client also gives up by itself after its time).
    QObject::connect(polar, &PolarClient::sig_start_Register, window, [window, polar](QString text) {
        window->showDynamicWaitingDialog(text);
        if (DynamicWaitingDialog *waiting = DynamicWaitingDialog::instDynamicWaitingDialog)
            waiting->offerCancel(QCoreApplication::translate("ProgressDialog", "Cancel"),
                                 [client = QPointer<PolarClient>(polar)] {
                                     if (client)
                                         QMetaObject::invokeMethod(client, "cancelRegistration", Qt::QueuedConnection);
                                 });
    });
    QObject::connect(polar, &PolarClient::sig_error_close_polarcloud, window, &MainWindow::hideDynamicWaitingDialog);
    QObject::connect(polar, &PolarClient::sig_conneted_polarcloud, window, &MainWindow::hideDynamicWaitingDialog);
    QObject::connect(polar, &PolarClient::sig_actionOpenCamera, window, [window] { cloudCameraCommand(window, true); });
    QObject::connect(polar, &PolarClient::sig_actionCloseCamera, window, [window] { cloudCameraCommand(window, false); });
    QObject::connect(window, &MainWindow::sig_noticeOpenCameraSuccessful, polar, &PolarClient::receiveSigOpenCamera);
    QObject::connect(window, &MainWindow::sig_noticeCloseCameraSuccessful, polar, &PolarClient::receiveSigCloseCamera);
    QObject::connect(window, &MainWindow::sig_noticeNoFindCamera, polar, &PolarClient::receiveSigCloseCamera);
    wirePolarClientToPrintJob(polar);  // its jobs enter through slot_ThreadM23
    window->polarDownloadProgress = [polar] { return percentOf(polar); };
}

void connectMyMiniFactory(MainWindow *window, MyminifactoryClient *client)
{
    QObject::connect(client, &MyminifactoryClient::sig_registerPrinterSuccessful, window,
                     [] { myMiniFactoryRegistered(); });
    QObject::connect(client, &MyminifactoryClient::sig_cloudDownloadProgressShow, window,
                     &MainWindow::cloudProgressShow);
    QObject::connect(client, &MyminifactoryClient::sig_cloudDownloadProgressClose, window,
                     &MainWindow::cloudProgressClose);
    QObject::connect(client, &MyminifactoryClient::sig_cloudDownloadErrorDialogShow, window,
                     &MainWindow::dialogOneButtonShow);
    linkMyminifactoryClientToPrints(client);  // its jobs enter through slot_ThreadM23
    window->myminifactoryDownloadProgress = [client] { return percentOf(client); };
}

void fillScreenHooks(MainWindow *window)
{
    auto online = [window] { return window->getNetworkConnectedStatus(); };

    CloudSelect::plimmScreen().isOpen = [] { return PlimmConfig::instPlimmConfig != nullptr; };
    CloudSelect::plimmScreen().open = [] {
        auto *screen = new PlimmConfig(nullptr);  // registers itself in instPlimmConfig
        screen->show();
    };

    PlimmConfigHost &plimm = PlimmConfigHost::instance();
    plimm.client = [] { return g_clients.plimm; };
    plimm.networkConnected = online;
    plimm.stopOtherClouds = [window] {
        stopPolar(g_clients.polar);
        stopMyMiniFactory(g_clients.myminifactory);
        // The maker's cloud is being switched on: a registration that never
        // began (the screen was opened offline) begins now; it runs the
        // client once it succeeds, as the switch then reads "ON".
        if (window->getNetworkConnectedStatus())
            startPlimmRegistration();
    };
    // Looking at the maker's screen asks for its registration code (only then
    // does an unchosen cloud contact its service); running waits for the switch.
    plimm.opened = [window] {
        if (window->getNetworkConnectedStatus())
            startPlimmRegistration();
    };

    MyminiFactoryConfigHost &mmf = MyminiFactoryConfigHost::instance();
    mmf.client = [] { return g_clients.myminifactory; };
    mmf.networkConnected = online;
    mmf.stopOtherClouds = [] {
        stopPlimm(g_clients.plimm);
        stopPolar(g_clients.polar);
    };
    mmf.opened = [window] {
        if (window->getNetworkConnectedStatus())
            g_clients.myminifactory->registerPrinter();  // a stored token is used as it is
    };

    PolarConfig::Services &polar = PolarConfig::services();
    polar.polarClient = [] { return g_clients.polar; };
    polar.networkConnected = online;
    polar.stopMakerCloud = [] { stopPlimm(g_clients.plimm); };
    polar.stopMyMiniFactory = [] { stopMyMiniFactory(g_clients.myminifactory); };

    MenuHost::instance()->setPrinterBusy = markCloudPrinterBusy;
    MenuHost::instance()->stopClouds = stopCloudClients;
    Home::printerReady = markCloudPrinterReady;

    // The filament pages that make the clients refuse jobs and commands.
    PlimmClient::loadFilamentOpen = [] { return LoadFilament::instLoadFilament != nullptr; };
    PlimmClient::unloadFilamentOpen = [] { return UnloadFilament::instUnloadFilament != nullptr; };
    MyminifactoryClient::loadFilamentOpen = [] { return LoadFilament::instLoadFilament != nullptr; };
    MyminifactoryClient::manualLoadFilamentOpen = [] {
        return ManualLoadFilament::instManualLoadFilament != nullptr;
    };
}

void clearScreenHooks()
{
    CloudSelect::plimmScreen() = CloudSelect::PlimmScreen();
    PlimmConfigHost::instance() = PlimmConfigHost();
    MyminiFactoryConfigHost::instance() = MyminiFactoryConfigHost();
    PolarConfig::services() = PolarConfig::Services();
    MenuHost::instance()->setPrinterBusy = nullptr;
    MenuHost::instance()->stopClouds = nullptr;
    Home::printerReady = nullptr;
    PlimmClient::loadFilamentOpen = nullptr;
    PlimmClient::unloadFilamentOpen = nullptr;
    MyminifactoryClient::loadFilamentOpen = nullptr;
    MyminifactoryClient::manualLoadFilamentOpen = nullptr;
}

}  // namespace

CloudChoice chosenCloud()
{
    if (isOn(FILESNAMESPACE::CloudSwitchFile()->getCloudSwitch()))
        return CloudChoice::Plimm;
    if (isOn(FILESNAMESPACE::PolarConfigSaveFile()->getPolarSwitch()))
        return CloudChoice::Polar;
    if (FILESNAMESPACE::MyMiniFactoryConfigSaveFile()->getMyMiniFactorySwitch() == QLatin1String("ON"))
        return CloudChoice::MyMiniFactory;
    return CloudChoice::None;
}

std::string plimmCloudUrl()
{
    const char *env = std::getenv(kPlimmUrlEnv);
    return env != nullptr && *env != '\0' ? env : TESSARO_PLIMM_URL;
}

std::string cloudSerialNumber(const QString &stored)
{
    const QString sn = stored.trimmed();
    return sn == QLatin1String("123456") ? std::string("abcdefg") : sn.toStdString();
}

const CloudClients &cloudClients() { return g_clients; }

void wireCloudClientsToMainWindow(MainWindow *window)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_clients.plimm != nullptr)
        return;
    qCritical() << kSource << "createClientCloudPrinter";
    g_window = window;
    g_closing = false;
    window->setCloudConnectState(CLOUD_NONE);
    window->setCloudHide();

    g_clients.plimm = new PlimmClient(makePrinterInfo(window), plimmCloudUrl());
    g_clients.polar = new PolarClient;
    g_clients.polarThread = new QThread;
    g_clients.polar->moveToThread(g_clients.polarThread);
    g_clients.polarThread->start(QThread::InheritPriority);
    g_clients.myminifactory = new MyminifactoryClient;

    connectPlimm(window, g_clients.plimm);
    connectPolar(window, g_clients.polar);
    connectMyMiniFactory(window, g_clients.myminifactory);
    fillScreenHooks(window);
    window->startCloudPrinter = startChosenCloud;
}

void deleteCloudClients()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_clients.plimm == nullptr)
        return;
    qCritical() << kSource << "deleteCloudClients";
    g_closing = true;
    clearScreenHooks();
    // The start hook stays (the first-online thread may read it): it sees g_closing.
    if (MainWindow *window = g_window) {
        window->plimmDownloadProgress = nullptr;
        window->polarDownloadProgress = nullptr;
        window->myminifactoryDownloadProgress = nullptr;
    }
    unlinkPlimmClientFromPrints(g_clients.plimm);
    unwirePolarClientFromPrintJob(g_clients.polar);
    unlinkMyminifactoryClientFromPrints(g_clients.myminifactory);

    // Each destructor stops and joins the client's own threads.
    delete g_clients.plimm;
    // Polar Cloud's queued work ends with its thread; the client goes after it.
    g_clients.polarThread->quit();
    g_clients.polarThread->wait();
    delete g_clients.polar;
    delete g_clients.polarThread;
    // A start or stop the MyMiniFactory screen began still uses its client.
    MyminiFactoryConfig::waitForBackgroundWork();
    delete g_clients.myminifactory;
    g_clients = CloudClients();
    g_window = nullptr;
    g_markedBusy = false;
}

void markCloudPrinterBusy()
{
    PlimmClient *plimm = g_clients.plimm;
    if (plimm == nullptr || !plimm->isRunning())
        return;
    if (plimm->statusCopy().Status != "ready")
        return;  // a print or an earlier mark reports "busy" already
    plimm->setPrinterBusy();
    g_markedBusy = true;
}

void markCloudPrinterReady()
{
    if (!g_markedBusy.exchange(false))
        return;
    if (PlimmClient *plimm = g_clients.plimm)
        plimm->setPrinterReady();
}

void stopCloudClients(int waitSeconds)
{
    qCritical() << kSource << "stopCloudClients";
    MainWindow *window = g_window;
    PolarClient *polar = g_clients.polar;
    if (polar == nullptr)
        return;
    if (window != nullptr && window->getNetworkConnectedStatus() && polar->m_socketOpen) {
        polar->unregisterPrinter();
        for (int step = 0; step < waitSeconds; ++step) {
            tessaro::scaledSleepMs(kUnregisterStepMs);
            if (!polar->m_unregisterPending)
                break;
        }
        // No answer: the service is left, but the client stops all the same
        // (its settings are about to be cleared).
        if (polar->m_unregisterPending)
            stopPolar(polar);
    }
    stopMyMiniFactory(g_clients.myminifactory);
    stopPlimm(g_clients.plimm);
}
