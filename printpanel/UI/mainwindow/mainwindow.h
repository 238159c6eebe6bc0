#pragma once
// The home screen and hub of printpanel: three home buttons under the status
// strip, the timed start-up stages, the one-second status tick, and the
// machine-wide state that every other screen reads through its getters.
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QMainWindow>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "UI/mainwindow/statushub.h"

class CameraControl;
class CameraSwitcher;
class DynamicWaitingDialog;
class ReachWorker;
class Monitor;
class SendFileDialog;
class ServerListener;
namespace ztsdk {
class NetworkServer;
}
class QThreadPool;
class UpdateManager;
class QTimer;
class StatusPoller;
struct StatusReadings;
class QToolButton;
class SerialObject;
namespace WIFINAMESPACE {
class Wifi;
}
namespace Ui {
class MainWindow;
}

// Which cloud service is connected (selects the cloud icon).
enum Cloud_Connect_state { CLOUD_NONE = 0, CLOUD_PLIMM = 1, CLOUD_POLAR = 2, CLOUD_MYMINIFACTORY = 3 };

// Network modes of the printer.
enum NetworkMode { NETWORK_NONE = 0, NETWORK_WIFI = 1, NETWORK_HOTSPOT = 2, NETWORK_ETHERNET = 3 };
// The mode the "wifi-switch" settings ask for: hotspot before Wi-Fi before Ethernet.
int networkModeFromSwitches(const QString &hotspot, const QString &wifi, const QString &ethernet);

// USB-disk callbacks registered with the hot-plug monitor under flag 0; they
// only set plain state, so they may run on the hot-plug thread.
void mainWindowUsbUp(void *context);
void mainWindowUsbDown(void *context);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    static MainWindow *instMainWindow;
    // 1 while no slicer holds LAN control, 0 once one took it.
    static std::atomic<int> machineConnectState;
    // Whether a print page is open; the printing screens install their test.
    // Until then a running print loop counts.
    static bool (*printPageOpen)();

    // Fixed waits of the start-up stages (ms).
    static constexpr int kFirstStageMs = 1;
    static constexpr int kNetworkStartMs = 100;
    static constexpr int kLanStartMs = 500;
    static constexpr unsigned kLanPort = 8899;
    static constexpr int kStatusTickMs = 1000;
    static constexpr int kLoadingDialogMs = 6000;
    static constexpr int kRadioOffMs = 10000;
    static constexpr int kPortCheckTimeoutMs = 30000;
    static constexpr int kNetworkRestartLimitMs = 60000;

    // Machine-wide state (see the getters for the locked ones).
    std::atomic<int> machineStatus{0};
    std::atomic<int> moveMode{0};
    int cloudPrintState = 0;
    int lastFilamentAbsent = 0;
    std::atomic<int> usbCameraIconState{2};
    QString endstopText;  // GUI thread only; the LAN link reads the published copy (screenstate.h)
    std::atomic<bool> usbInserted{false};
    std::atomic<bool> printFileIsGx{false};
    std::atomic<int> printFilamentUsed{0};
    std::atomic<int> printTimeUsed{0};
    std::atomic<int> printBuildTime{0};
    int networkMode = NETWORK_NONE;
    QString currentIp, lastAnnouncedIp;
    Monitor *monitor = nullptr;
    // The one camera owner; its opening and closing run on a worker of the window.
    CameraControl *cameraControl = nullptr;
    // Makes the camera owner at construction (the real driver unless start-up
    // installed another, as the demo does with its fake camera).
    static std::function<CameraControl *()> cameraMaker;
    // What the home screen's Tools and Filament buttons open; start-up installs them.
    static std::function<void()> openToolsMenu;
    static std::function<void()> openFilamentMenu;
    // Closers of the open pages that live in other libraries (filament,
    // calibration, information, network and cloud pages); clearAgoState runs
    // them after its own, so a remote print finds no screen left open.
    static std::vector<std::function<void()>> pageClosers;
    // The wait after powering the camera on before opening it, and after
    // closing it before powering it off (ms, time-scaled).
    static constexpr int kCameraPowerOnMs = 2000;
    static constexpr int kCameraPowerOffMs = 1000;
    // The internet-reachability probe's ordered targets: two HTTP documents and
    // the ICMP targets (label, address). Build settings, which the environment
    // may override; an empty target is skipped.
    struct ProbeTargets {
        std::string geoUrl;      // success: "country", "regionName" and "timezone" in the body
        std::string versionUrl;  // success: "version" and "buildtime" in the body
        std::vector<std::pair<std::string, std::string>> icmp;
        static ProbeTargets fromBuild();
    };
    static ProbeTargets probeTargets;
    static constexpr int kProbeIdleMs = 5000;
    static constexpr int kProbeStartMs = 2000;
    static constexpr int kProbeGapMs = 1000;
    static constexpr long kProbeConnectSeconds = 10;
    static constexpr int kFirstOnlineCloudWaitMs = 2000;
    // First-online actions that services install (empty: nothing happens):
    // the update manager's check with the installed versions, and the cloud
    // clients' start. Both run on the first-online thread.
    std::function<void()> firmwareCheck;
    std::function<void()> startCloudPrinter;
    // Runs ping on the address; true when the loss is at most 80%.
    static bool pingCheckNetwork(const std::string &address);
    // ping's output judged: a loss figure of at most 80%; none is unreachable.
    static bool pingOutputReachable(const std::string &output);
    // One pass over the targets; true on the first success (marks the internet reachable).
    bool probeInternet();
    bool internetIsReachable();
    // Each cloud client's download percent, filled by the clients' wiring; the
    // progress dialog asks the one that cloudConnectState names (empty: not asked).
    std::function<int()> plimmDownloadProgress;
    std::function<int()> polarDownloadProgress;
    std::function<int()> myminifactoryDownloadProgress;
    static constexpr int kDownloadPollMs = 1000;
    // The slicer's LAN link, from 500 ms into the machine start.
    ztsdk::NetworkServer *networkServer = nullptr;
    ServerListener *serverListener = nullptr;
    // The one Wi-Fi controller, lent to the network screens.
    WIFINAMESPACE::Wifi *wifi = nullptr;
    // The one update manager, made by the constructor and kept for the process.
    UpdateManager *updateManager = nullptr;

    // Getters and setters of the other subsystems (any thread).
    int getCurrentExtruderTemp();
    int getTargetExtruderTemp();
    int getCurrentPlatformTemp();
    int getTargetPlatformTemp();
    bool getNetworkConnectedStatus();
    void setCloudConnectState(Cloud_Connect_state state);
    Cloud_Connect_state getCloudConnectState();
    float getPrintProgressValue();
    bool filamentCheckStatu();
    QString getMacAdderss();
    static int getLocalMac(std::string ifname, std::string &mac);
    static int getLocalIp(std::string ifname, std::string &ip);
    QString getWifiIp();
    QString getEthernetIp();
    void setInternetReachable(bool reachable);
    bool takeRecheckRequest();
    void setprintFileIsGxFile(bool gx) { printFileIsGx = gx; }
    void setPrintFilamentUsed(int mm) { printFilamentUsed = mm; }
    void setPrintTimeUsed(int s) { printTimeUsed = s; }
    void setPrintBuildTime(int s) { printBuildTime = s; }
    int cumulativeFilamentAdded() const { return m_filamentAddedTotal; }
    const FilamentAccount &filamentAccount() const { return m_filament; }

    // GUI thread.
    void setWiFiAndHotspotHide();
    void setCloudHide();
    void clearIpAddr();
    void cancelUpdateStatus();
    // Starts the one-second status poll again (after an installation that failed).
    void resumeUpdateStatus();
    // Hands the installed versions to the update manager and starts its check thread.
    void checkFirmwareVersion();
    // The newest version folder name (a.b.c) in folder; "1.0.0" when none.
    static QString getLatestVersionNumber(QString &folder);
    void usbMonitorInit();
    void usbUp();
    void usbDown();
    void initViewWindow();
    // True while a status poll's exchanges are under way.
    bool statusPollPending() const { return m_pollInFlight; }
    // The status strip's icons, for tests and screenshots: the picture shown, or empty when hidden.
    QString statusIcon(const QString &objectName) const;

public slots:
    void artMachine();
    // Camera on (icon state 1) or off (icon state 2); the work runs on the
    // camera worker, in the order asked, and these return at once.
    void openCamera();
    void closeCamera();
    // Open, or an opening asked for and not yet carried out or given up.
    bool cameraOpenOrOpening();
    void noFindCamera();
    // Every remote print (the slicer's "M23", the clouds) enters here.
    void slot_ThreadM23(QString filePathName);
    void clearAgoState();
    void dialogOneButtonShow(QString title, QString text);
    void dialogShow(QString text);
    void dialogClose();
    void dialogUpdateProcess(int process);
    void initView();
    void showDynamicWaitingDialog(QString text);
    void hideDynamicWaitingDialog();
    void usbMountErrorDialogShow();
    // A downloaded and verified version: ask the user, then install.
    void findTheLatestFirmware();
    // The cloud download progress dialog: opened by a client's start, moved
    // each second, closed by its end. The bar never goes back.
    void cloudProgressShow(QString title, QString text);
    void cloudProgressClose();
    void showCloudDownloadProgress();

signals:
    // Emitted on the camera worker; receivers on the GUI thread get them queued.
    void sig_noticeOpenCameraSuccessful();
    void sig_noticeCloseCameraSuccessful();
    void sig_noticeNoFindCamera();

    // Seams for the services that join later: the filament state for the
    // cloud report, the address on which LAN discovery restarts, and the first
    // time the internet is reached.
    void sig_filamentStateChanged(bool present);
    void sig_addressChanged(QString interfaceName);
    void sig_firstConnectedNetwork();
    // A status poll's readings have been taken in (temperatures, filament, end-stops).
    void sig_statusUpdated();

private slots:
    void PlimmPrintDeviceInit();
    void slot_connected();
    void slot_disconnected();
    void updateStatus();
    void applyReadings(const StatusReadings &readings);
    void startScan();
    void showLoadingDialog();
    // Start-up's end of its "Loading..." wait: the dialog closes only while it
    // still is that wait.
    void closeLoadingDialog();
    void startNetwork();
    void closeWIFIAp();
    void on_showBuild_pressed();
    void on_showFilament_pressed();
    void on_showTool_pressed();

private:
    void showStyledIcon(QToolButton *button, const QString &file, bool cloudStyle = false);
    void showButtonIcon(QToolButton *button, const QString &file);
    // Steps 6 to 10 of the tick: network, addresses, cloud and USB icons (no board).
    void updateLocalStatus();
    void updateNetworkStatus();
    void checkEthernetPort();
    void publishEndstopText(const QString &text);
    // The Ethernet port check's one thread.
    std::unique_ptr<QThreadPool> networkTools;
    std::atomic<bool> portCheckRunning{false};  // the window waits for its tool thread at its end
    void updateAddress();
    bool guardedPress(QToolButton *button, const char *tag);
    void installNetworkHost();
    void initUpdateManager();

    void wireLanHost();
    void stopLanLink();

    void initCamera();
    void stopCamera();

    // The reachability thread and the once-only first-online thread.
    void startReachability();
    void stopReachability();
    void firstConnectedNetwork();
    void firstConnectedNetworkRun();
    void setCameraStatus();
    bool recheckPending();
    friend class ReachWorker;
    ReachWorker *reachWorker = nullptr;
    QTimer *downloadPollTimer = nullptr;
    int downloadShownMax = 0;

    CameraSwitcher *cameraSwitcher = nullptr;  // made and joined with the camera owner

    Ui::MainWindow *ui;
    QPointer<SendFileDialog> sendFileDialog;  // the upload dialog, deleted when closed
    SerialObject *serialObject = nullptr;
    QTimer *statusTimer = nullptr;
    // The board's part of the tick runs here; one poll at a time.
    std::unique_ptr<StatusPoller> m_poller;
    bool m_pollInFlight = false;
    bool m_artMachineDone = false;
    // The waiting dialog while it shows start-up's "Loading..."; cleared when
    // another wait (a cloud registration) relabels it.
    QPointer<DynamicWaitingDialog> m_loadingDialog;

    int currentNozzleTemp = 0, targetNozzleTemp = 0, currentPlatformTemp = 0, targetPlatformTemp = 0;
    FilamentAccount m_filament;
    int m_filamentAddedTotal = 0;
    QString wifiIp, ethernetIp;
    std::mutex addressMutex;  // wifiIp and ethernetIp, read by other threads
    std::mutex m_filamentMutex;
    bool m_filamentPresent = true;  // the sensor's last well-formed reading
    bool networkConnected = false;
    bool internetReachable = false;
    bool recheckRequested = false;
    bool firstOnlineDone = false;
    Cloud_Connect_state cloudConnectState = CLOUD_NONE;

    std::mutex progressMutex, cloudStateMutex, temperatureMutex, networkConnectedMutex, internetReachableMutex,
        recheckMutex;
};
