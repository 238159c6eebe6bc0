// The home screen: construction, the timed start-up stages, the one-second
// status tick and the machine-wide getters.
#include "UI/mainwindow/mainwindow.h"

#include "UI/mainwindow/statuspoller.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QThreadPool>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <cstdio>
#include <cstring>
#include <optional>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Dialog/dynamicwaitingdialog.h"
#include "Dialog/onebuttondialog.h"
#include "Dialog/pageopener.h"
#include "Execute/executegetserialobject.h"
#include "Execute/onetimesclicked.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/screenstate.h"
#include "UI/network/communicationmode.h"
#include "UI/network/networkhost.h"
#include "UI/printing/build.h"
#include "UI/printing/printinghost.h"
#include "moniters/Monitor.h"
#include "platform/netif.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/systempaths.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "UI/info/scanner.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"
#include "ui_mainwindow.h"
#include "wifi/Wifi.h"

MainWindow *MainWindow::instMainWindow = nullptr;
std::function<void()> MainWindow::openToolsMenu;
std::function<void()> MainWindow::openFilamentMenu;
std::atomic<int> MainWindow::machineConnectState{1};
bool (*MainWindow::printPageOpen)() = [] {
    SerialObject *serial = ExecuteGetSerialObject()->serial();
    return serial != nullptr && serial->isPrinterPrinting();
};

namespace {

constexpr const char *kSource = "UI/mainwindow";
constexpr auto kScannerDevice = tessaro::SystemPath::ScannerDevice;
constexpr auto kMacFile = tessaro::SystemPath::MacFile;
constexpr int kMacFileMaxBytes = 32;
constexpr int kMacTextMinBytes = 17;
constexpr const char *kHotspotAddress = "10.10.100.254";
constexpr const char *kWifiInterface = "apcli0";
constexpr const char *kEthernetInterface = "eth0";
constexpr const char *kHotspotInterface = "br-lan";
constexpr auto kNetworkInitScript = tessaro::SystemPath::NetworkInitScript;
constexpr auto kWifiTool = tessaro::SystemPath::WifiTool;
constexpr auto kSwitchTool = tessaro::SystemPath::SwitchTool;
constexpr const char *kScanTool = "/usr/bin/iwinfo";
constexpr const char *kIconStyle = "border: 0px;background-image: url(:/Resource/icon/%1);";
constexpr const char *kCloudIconStyle = "border:0px;background-image:url(:/Resource/icon/%1);";

using Locked = std::lock_guard<std::mutex>;

bool isOn(const QString &value)
{
    return value == QLatin1String("ON");
}

// Runs an OpenWrt tool by its argument vector; a missing tool is only logged.
tessaro::ProcessResult runTool(const std::vector<std::string> &argv, int timeoutMs, bool capture = false)
{
    tessaro::ProcessOptions options;
    options.captureOutput = capture;
    options.searchPath = false;
    tessaro::ProcessResult r = tessaro::runProcess(argv, timeoutMs, options);
    // A missing tool is reported once, not on every tick.
    static std::mutex reportedMutex;
    static QSet<QString> reported;
    const QString tool = QString::fromStdString(argv.front());
    if (r.timedOut)  // the tool's process group was killed at its limit
        qCritical() << kSource << "runTool" << tool << "time limit passed, stopped";
    Locked l(reportedMutex);
    if (!r.started && !reported.contains(tool)) {
        reported.insert(tool);
        qCritical() << kSource << "runTool" << tool << QString::fromStdString(r.errorText);
    }
    return r;
}

// The limit of a network restart or radio switch, time-scaled; never so short
// that a slow start of the tool counts as a hang.
int networkRestartLimitMs()
{
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(
        tessaro::scaled(milliseconds(MainWindow::kNetworkRestartLimitMs), seconds(3))).count());
}

}  // namespace

int networkModeFromSwitches(const QString &hotspot, const QString &wifi, const QString &ethernet)
{
    if (isOn(hotspot))
        return NETWORK_HOTSPOT;
    if (isOn(wifi))
        return NETWORK_WIFI;
    if (isOn(ethernet))
        return NETWORK_ETHERNET;
    return NETWORK_NONE;
}

void mainWindowUsbUp(void *context)
{
    qCritical() << kSource << "usbUp";
    static_cast<MainWindow *>(context)->usbUp();
}

void mainWindowUsbDown(void *context)
{
    qCritical() << kSource << "usbDown";
    static_cast<MainWindow *>(context)->usbDown();
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    qCritical() << kSource << "MainWindow";
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    instMainWindow = this;
    networkTools = std::make_unique<QThreadPool>();
    networkTools->setMaxThreadCount(1);
    ui->test->hide();
    initViewWindow();
    initCamera();

    serialObject = ExecuteGetSerialObject()->serial();
    if (serialObject != nullptr)
        BoardLink::instance()->check(QStringLiteral("M119"), this, [this](const BoardReply &r) {
            const QString text = readEndstopText(r.text);
            if (!text.isEmpty())
                publishEndstopText(text);
        });

    wifi = new WIFINAMESPACE::Wifi(kScanTool, kWifiInterface, nullptr);
    installNetworkHost();

    machineConnectState = 1;

    statusTimer = new QTimer(this);
    if (serialObject != nullptr)
        m_poller = std::make_unique<StatusPoller>();
    initUpdateManager();
    // The storage screens ask the window whether a USB disk is mounted.
    PrintingHost::instance()->usbInserted = [] {
        // Never a copy into the bare "/media" folder of the internal storage.
        return instMainWindow != nullptr && instMainWindow->usbInserted.load() && HotPlug::usbDiskMounted();
    };

    const bool ledOn = isOn(FILESNAMESPACE::LedStatusSaveFile()->getLedStatus());
    if (serialObject != nullptr)
        BoardLink::instance()->check(ledOn ? QStringLiteral("M145") : QStringLiteral("M144"));

    if (QFileInfo::exists(QString::fromStdString(tessaro::systemPath(kScannerDevice)))) {
        QTimer::singleShot(kFirstStageMs, this, &MainWindow::startScan);
        return;
    }
    QTimer::singleShot(kFirstStageMs, this, &MainWindow::showLoadingDialog);
    artMachine();
}

MainWindow::~MainWindow()
{
    qCritical() << kSource << "~MainWindow";
    // Tools not yet started are dropped; one under way ends within its limit.
    networkTools->clear();
    networkTools->waitForDone();
    if (m_poller != nullptr) {
        // A poll under way on the board link ends after its current exchange;
        // its readings find no window and are dropped.
        m_poller->requestStop();
        m_poller.reset();
    }
    stopReachability();
    stopLanLink();
    stopCamera();
    if (monitor != nullptr) {
        monitor->hotPlug->unregisterCallBack(FIND_MAINWINDOW);
        // Its threads are stopped and joined here, while Qt is still whole.
        delete monitor;
        monitor = nullptr;
    }
    NetworkHost::instance() = NetworkHost();
    delete wifi;  // ends the connection watch
    delete ui;
}

void MainWindow::initViewWindow()
{
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(QPixmap(ICON_PATH + "bg1.png")));
    setPalette(palette);
    usbInserted = false;
    ui->preheat_status->hide();
    ui->upan_status->hide();
    ui->wifi_status->hide();
}

void MainWindow::initView()
{
    ui->showBuild->setText(tr("Build"));
    ui->showFilament->setText(tr("Filament"));
    ui->showTool->setText(tr("Tools"));
}

void MainWindow::artMachine()
{
    qCritical() << kSource << "artMachine";
    if (m_artMachineDone)
        return;  // the stages start once per process
    m_artMachineDone = true;
    QTimer::singleShot(kNetworkStartMs, this, &MainWindow::startNetwork);
    QTimer::singleShot(kLanStartMs, this, &MainWindow::PlimmPrintDeviceInit);
    usbMonitorInit();
    startReachability();
    statusTimer->start(kStatusTickMs);
    connect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
    QTimer::singleShot(int(tessaro::scaledMs(kLoadingDialogMs)), this, &MainWindow::closeLoadingDialog);
}

void MainWindow::startScan()
{
    // The machine starts once the serial number has been taken.
    qCritical() << kSource << "startScan";
    auto *scanner = new Scanner(QString::fromStdString(tessaro::systemPath(kScannerDevice)), nullptr);
    scanner->continueStartUp = [this] { artMachine(); };
    scanner->show();
}

void MainWindow::showLoadingDialog()
{
    showDynamicWaitingDialog(tr("Loading..."));
    m_loadingDialog = DynamicWaitingDialog::instDynamicWaitingDialog;
}

void MainWindow::closeLoadingDialog()
{
    if (m_loadingDialog != nullptr && m_loadingDialog == DynamicWaitingDialog::instDynamicWaitingDialog)
        hideDynamicWaitingDialog();
    m_loadingDialog = nullptr;
}

void MainWindow::showDynamicWaitingDialog(QString text)
{
    if (DynamicWaitingDialog::instDynamicWaitingDialog != nullptr) {
        // The open dialog now serves this wait (a registration with its way
        // out): start-up's close of "Loading..." must not take it away.
        DynamicWaitingDialog::instDynamicWaitingDialog->setLabelText(text);
        m_loadingDialog = nullptr;
        return;
    }
    auto *dialog = new DynamicWaitingDialog(text, nullptr);
    dialog->show();
}

void MainWindow::hideDynamicWaitingDialog()
{
    if (DynamicWaitingDialog::instDynamicWaitingDialog == nullptr)
        return;
    DynamicWaitingDialog::instDynamicWaitingDialog->close();
    DynamicWaitingDialog::instDynamicWaitingDialog = nullptr;
}

void MainWindow::usbMountErrorDialogShow()
{
    qCritical() << kSource << "usbMountErrorDialogShow";
    dialogOneButtonShow(QString(), tr("USB Disk mount error!\nPlease try again."));
}

void MainWindow::startNetwork()
{
    auto *switches = FILESNAMESPACE::WIFISwitchFile();
    networkMode = networkModeFromSwitches(switches->getHotspotSwitch(), switches->getWIFISwitch(),
                                          switches->getEthetnetSwitch());
    switch (networkMode) {
    case NETWORK_HOTSPOT:
        qCritical() << kSource << "starthostpot";
        // The Wi-Fi tools run on the controller's worker, never on the GUI thread.
        wifi->post([w = wifi] { w->wifiApStart(); });
        break;
    case NETWORK_WIFI:
        qCritical() << kSource << "startWIFI";
        wifi->post([w = wifi] { w->wifiStaStart(); });
        break;
    case NETWORK_ETHERNET:
        qCritical() << kSource << "startethetnet";
        // On the Wi-Fi controller's worker like the radio-off below: a restart
        // still running at the delay's end brings the radio back up, so the
        // radio-off must wait for it.
        wifi->post([argv = std::vector<std::string>{tessaro::systemPath(kNetworkInitScript), "restart"},
                    limitMs = networkRestartLimitMs()] { runTool(argv, limitMs); });
        QTimer::singleShot(kRadioOffMs, this, &MainWindow::closeWIFIAp);
        break;
    default:
        break;
    }
}

void MainWindow::closeWIFIAp()
{
    // A mode chosen since start-up owns the radio now: the wire's radio-off
    // would take down a station or hotspot that has just been started.
    if (networkMode != NETWORK_ETHERNET)
        return;
    // On the Wi-Fi controller's worker: after start-up's network restart has
    // ended, and before any radio start asked for after this.
    wifi->post([argv = std::vector<std::string>{tessaro::systemPath(kWifiTool), "down"},
                limitMs = networkRestartLimitMs()] { runTool(argv, limitMs); });
}

void MainWindow::usbMonitorInit()
{
    monitor = new Monitor();
    monitor->hotPlug->registerUSBDownCallBack(FIND_MAINWINDOW, mainWindowUsbDown, this);
    monitor->hotPlug->registerUSBUpCallBack(FIND_MAINWINDOW, mainWindowUsbUp, this);
    connect(monitor, &Monitor::sig_usbError, this, &MainWindow::usbMountErrorDialogShow);
    monitor->start();
}

void MainWindow::usbUp()
{
    usbCameraIconState = 0;
    usbInserted = true;
}

void MainWindow::usbDown()
{
    usbInserted = false;
    int shown = usbCameraIconState.load();
    // The camera icon wins over the USB disk.
    while (shown != 1 && !usbCameraIconState.compare_exchange_weak(shown, 2)) {
    }
}

bool MainWindow::guardedPress(QToolButton *button, const char *tag)
{
    if (OneTimesClicked()->isHasClicked())
        return false;
    OneTimesClicked()->setOneTimesClicked(button, QString::fromLatin1(tag));
    QCoreApplication::processEvents();
    return true;
}

void MainWindow::on_showBuild_pressed()
{
    qCritical() << kSource << "on_showBuild_pressed";
    if (!guardedPress(ui->showBuild, "MAINWINDOW_SHOWBUILD"))
        return;
    if (Build::instBuild == nullptr) {
        Build::instBuild = new Build(nullptr);
        Build::instBuild->show();
    }
}

// The pages behind the other two home buttons join with the machine and
// settings screens; the guard already applies.

void MainWindow::on_showFilament_pressed()
{
    qCritical() << kSource << "on_showFilament_pressed";
    if (guardedPress(ui->showFilament, "MAINWINDOW_SHOWFILAMENT"))
        openOrExplain(openFilamentMenu);
}

void MainWindow::on_showTool_pressed()
{
    qCritical() << kSource << "on_showTool_pressed";
    if (guardedPress(ui->showTool, "MAINWINDOW_SHOWTOOL"))
        openOrExplain(openToolsMenu);
}

// ---- What the network screens use of the window ----

void MainWindow::installNetworkHost()
{
    NetworkHost &host = NetworkHost::instance();
    host.wifi = wifi;
    host.networkMode = [this] { return networkMode; };
    host.setNetworkMode = [this](int mode) { networkMode = mode; };
    host.wifiIp = [this] { return getWifiIp(); };
    host.ethernetIp = [this] { return getEthernetIp(); };
    host.setWiFiAndHotspotHide = [this] { setWiFiAndHotspotHide(); };
    host.clearIpAddr = [this] { clearIpAddr(); };
    host.networkConnected = [this] { return getNetworkConnectedStatus(); };
}

// ---- Getters ----

int MainWindow::getCurrentExtruderTemp()
{
    Locked l(temperatureMutex);
    return currentNozzleTemp;
}

int MainWindow::getTargetExtruderTemp()
{
    Locked l(temperatureMutex);
    return targetNozzleTemp;
}

int MainWindow::getCurrentPlatformTemp()
{
    Locked l(temperatureMutex);
    return currentPlatformTemp;
}

int MainWindow::getTargetPlatformTemp()
{
    Locked l(temperatureMutex);
    return targetPlatformTemp;
}

bool MainWindow::getNetworkConnectedStatus()
{
    Locked l(networkConnectedMutex);
    return networkConnected;
}

void MainWindow::setCloudConnectState(Cloud_Connect_state state)
{
    Locked l(cloudStateMutex);
    cloudConnectState = state;
}

Cloud_Connect_state MainWindow::getCloudConnectState()
{
    Locked l(cloudStateMutex);
    return cloudConnectState;
}

float MainWindow::getPrintProgressValue()
{
    Locked l(progressMutex);
    return serialObject != nullptr ? serialObject->printingPersent() : 0.0f;
}

bool MainWindow::filamentCheckStatu()
{
    if (serialObject == nullptr)
        return false;
    // The sensor as the status tick last read it ("M113" every second): no
    // caller waits on the board. A failed or garbled reply left the last known
    // state, so a bad reply never reads as a runout.
    std::lock_guard<std::mutex> l(m_filamentMutex);
    return m_filamentPresent;
}

QString MainWindow::getMacAdderss()
{
    QFile file(QString::fromStdString(tessaro::systemPath(kMacFile)));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.read(kMacFileMaxBytes);
    if (bytes.size() < kMacTextMinBytes)
        return QString();
    return QString::fromLatin1(bytes).trimmed();
}

int MainWindow::getLocalMac(std::string ifname, std::string &mac)
{
    const tessaro::NetifResult r = tessaro::interfaceMac(ifname, mac);
    if (r != tessaro::NetifResult::Ok) {
        std::printf(r == tessaro::NetifResult::NoSocket ? "get mac address socket creat error\n"
                                                         : "get mac address error\n");
        return -1;
    }
    return 0;
}

int MainWindow::getLocalIp(std::string ifname, std::string &ip)
{
    const tessaro::NetifResult r = tessaro::interfaceIpv4(ifname, ip);
    if (r == tessaro::NetifResult::NoSocket)
        std::printf("socket error\n");
    return r == tessaro::NetifResult::Ok ? 0 : -1;
}

QString MainWindow::getWifiIp()
{
    std::lock_guard<std::mutex> l(addressMutex);
    return wifiIp;
}

QString MainWindow::getEthernetIp()
{
    std::lock_guard<std::mutex> l(addressMutex);
    return ethernetIp;
}

void MainWindow::setInternetReachable(bool reachable)
{
    Locked l(internetReachableMutex);
    internetReachable = reachable;
}

bool MainWindow::takeRecheckRequest()
{
    Locked l(recheckMutex);
    const bool requested = recheckRequested;
    recheckRequested = false;
    return requested;
}

void MainWindow::setWiFiAndHotspotHide()
{
    ui->wifi_status->hide();
}

void MainWindow::setCloudHide()
{
    ui->cloud_status->hide();
}

void MainWindow::clearIpAddr()
{
    std::lock_guard<std::mutex> l(addressMutex);
    wifiIp.clear();
    ethernetIp.clear();
}

void MainWindow::cancelUpdateStatus()
{
    qDebug() << kSource << "cancelUpdateStatus";
    statusTimer->stop();
    disconnect(statusTimer, &QTimer::timeout, this, &MainWindow::updateStatus);
}

QString MainWindow::statusIcon(const QString &objectName) const
{
    auto *button = findChild<QToolButton *>(objectName);
    if (button == nullptr || button->isHidden())
        return QString();
    return button->property("iconFile").toString();
}

void MainWindow::showStyledIcon(QToolButton *button, const QString &file, bool cloudStyle)
{
    button->setStyleSheet(QString::fromLatin1(cloudStyle ? kCloudIconStyle : kIconStyle).arg(file));
    button->setProperty("iconFile", file);
    button->show();
}

void MainWindow::showButtonIcon(QToolButton *button, const QString &file)
{
    button->setIcon(QIcon(ICON_PATH + file));
    button->setProperty("iconFile", file);
    button->show();
}

// ---- The one-second tick ----

void MainWindow::updateStatus()
{
    if (serialObject == nullptr)
        return;
    // 1 to 5 ask the board: through the board link, one poll at a time; the
    // readings come back to applyReadings. A silent board thus delays the
    // readings, never a tap.
    if (!m_pollInFlight && m_poller != nullptr) {
        const bool withEndstops = machineConnectState == 0;
        const bool printing = printPageOpen();
        const int offset = FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent();
        m_pollInFlight = true;
        m_poller->poll(withEndstops, printing, offset, this,
                       [this](const StatusReadings &readings) { applyReadings(readings); });
    }
    updateLocalStatus();
}

void MainWindow::publishEndstopText(const QString &text)
{
    endstopText = text;
    screenstate::publish([&text](ScreenState &s) { s.endstopText = text; });
}

void MainWindow::applyReadings(const StatusReadings &r)
{
    m_pollInFlight = false;
    if (!r.whole)
        return;
    // 1. Filament edge: the cloud report hears only of changes; a failed or
    // garbled reply keeps the last known state.
    bool present;
    {
        std::lock_guard<std::mutex> l(m_filamentMutex);
        if (r.filamentPresent)
            m_filamentPresent = *r.filamentPresent;
        present = m_filamentPresent;
    }
    const int absent = present ? 0 : 1;
    if (absent != lastFilamentAbsent) {
        lastFilamentAbsent = absent;
        emit sig_filamentStateChanged(present);
    }

    // 2. Temperatures, as one group.
    const int offset = FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent();
    // Only what the board answered is applied: a failed or garbled reply
    // keeps the last reading (no 0 degrees, no extruder back at 0).
    int nozzle;
    {
        Locked l(temperatureMutex);
        if (const std::optional<TemperatureReading> t = readTemperatures(r.temperatureReply, offset)) {
            currentNozzleTemp = t->currentNozzle;
            targetNozzleTemp = t->targetNozzle;
            currentPlatformTemp = t->currentPlatform;
            targetPlatformTemp = t->targetPlatform;
        }
        nozzle = currentNozzleTemp;
    }

    // 3. End-stops while a slicer holds the LAN link.
    if (r.endstopsAsked) {
        const QString text = readEndstopText(r.endstopReply);
        if (!text.isEmpty())
            publishEndstopText(text);
    }

    // 4. Preheat icon.
    showStyledIcon(ui->preheat_status, preheatIconName(nozzle));

    // 5. Filament accounting while printing (the poll drove the fan while idle).
    if (r.printing) {
        if (const std::optional<float> position = readExtruderPosition(r.positionReply))
            m_filament.printingTick(*position);
    } else {
        const int used = m_filament.idleTick();
        if (used != 0) {
            FILESNAMESPACE::FilamentCumutive()->setFilamentCumutive(used);
            m_filamentAddedTotal += used;
        }
    }
    emit sig_statusUpdated();
}

void MainWindow::updateLocalStatus()
{
    // 6 to 8. Network state, first online, address changes.
    updateNetworkStatus();
    if (!firstOnlineDone && !(getWifiIp().isEmpty() && getEthernetIp().isEmpty())) {
        bool reachable;
        {
            Locked l(internetReachableMutex);
            reachable = internetReachable;
        }
        if (reachable) {
            firstOnlineDone = true;
            emit sig_firstConnectedNetwork();
        }
    }
    updateAddress();

    // 9. Cloud icon.
    static const char *const kCloudIcons[] = {"top_plimmcloud.png", "top_polarcloud.png", "top_myminifactory.png"};
    const Cloud_Connect_state cloud = getCloudConnectState();
    if (cloud == CLOUD_NONE)
        ui->cloud_status->hide();
    else if (cloud >= CLOUD_PLIMM && cloud <= CLOUD_MYMINIFACTORY)
        showStyledIcon(ui->cloud_status, QString::fromLatin1(kCloudIcons[cloud - 1]), true);

    // 10. USB disk or camera.
    switch (usbCameraIconState.load()) {
    case 0:
        showStyledIcon(ui->upan_status, QStringLiteral("top_USB.png"));
        break;
    case 1:
        showStyledIcon(ui->upan_status, QStringLiteral("top_camera.png"));
        break;
    case 2:
        ui->upan_status->hide();
        break;
    default:
        break;
    }
}

void MainWindow::updateNetworkStatus()
{
    auto setFlags = [this](bool connected, bool reachable) {
        {
            Locked l(networkConnectedMutex);
            networkConnected = connected;
        }
        Locked l(internetReachableMutex);
        internetReachable = reachable;
    };
    auto reachable = [this] {
        Locked l(internetReachableMutex);
        return internetReachable;
    };
    auto addressOf = [this](const char *ifname, QString &target, QString &other) {
        std::string ip;
        const bool found = getLocalIp(ifname, ip) == 0;
        std::lock_guard<std::mutex> l(addressMutex);
        other.clear();
        target = found ? QString::fromStdString(ip) : QString();
        return found;
    };
    switch (networkMode) {
    case NETWORK_NONE:
        ui->wifi_status->hide();
        clearIpAddr();
        setFlags(false, false);
        break;
    case NETWORK_WIFI:
    case NETWORK_ETHERNET: {
        const bool wifi = networkMode == NETWORK_WIFI;
        const bool found = wifi ? addressOf(kWifiInterface, wifiIp, ethernetIp)
                                : addressOf(kEthernetInterface, ethernetIp, wifiIp);
        if (!found) {
            ui->wifi_status->hide();
            setFlags(false, false);
            break;
        }
        const bool online = reachable();
        {
            Locked l(networkConnectedMutex);
            networkConnected = online;
        }
        const char *icon = wifi ? (online ? "top_WiFi.png" : "top_WiFiNoNetwork.png")
                                : (online ? "top_Ethernet.png" : "top_EthernetNoNetwork.png");
        showButtonIcon(ui->wifi_status, QString::fromLatin1(icon));
        if (!wifi)
            checkEthernetPort();
        break;
    }
    case NETWORK_HOTSPOT:
        showButtonIcon(ui->wifi_status, QStringLiteral("top_Hotspot.png"));
        setFlags(false, false);
        break;
    default:
        break;
    }
}

void MainWindow::checkEthernetPort()
{
    // One check at a time on the tool thread; a tick that finds one under way leaves it be.
    if (portCheckRunning.exchange(true))
        return;
    networkTools->start([running = &portCheckRunning] {
        // The switch's port 0 is the Ethernet socket; a port that went down gets the network restarted.
        const tessaro::ProcessResult r =
            runTool({tessaro::systemPath(kSwitchTool), "dev", "rt305x", "show"}, kPortCheckTimeoutMs, true);
        if (r.started && !r.timedOut) {
            for (const QString &line : QString::fromStdString(r.output).split('\n')) {
                if (line.contains(QLatin1String("port:0")) && line.trimmed().contains(QLatin1String("down"))) {
                    runTool({tessaro::systemPath(kNetworkInitScript), "restart"}, networkRestartLimitMs());
                    break;
                }
            }
        }
        running->store(false);
    });
}

void MainWindow::updateAddress()
{
    QString address, interfaceName;
    {
        std::lock_guard<std::mutex> l(addressMutex);
        if (!ethernetIp.isEmpty()) {
            address = ethernetIp;
            interfaceName = kEthernetInterface;
        } else if (!wifiIp.isEmpty()) {
            address = wifiIp;
            interfaceName = kWifiInterface;
        }
    }
    if (!address.isEmpty()) {
        currentIp = address;
        if (address != lastAnnouncedIp) {
            lastAnnouncedIp = address;
            emit sig_addressChanged(interfaceName);
            Locked l(recheckMutex);
            recheckRequested = true;
        }
        return;
    }
    if (networkMode == NETWORK_HOTSPOT) {
        if (currentIp != QLatin1String(kHotspotAddress)) {
            currentIp = kHotspotAddress;
            emit sig_addressChanged(QString::fromLatin1(kHotspotInterface));
        }
        return;
    }
    lastAnnouncedIp.clear();
    currentIp.clear();
}
