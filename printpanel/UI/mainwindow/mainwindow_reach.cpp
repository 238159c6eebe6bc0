// The main window's internet-reachability probe, on a thread of its own, and
// the once-only first-online actions: the camera when the user chose it, the
// update check, and two seconds later the cloud clients.
#include "UI/mainwindow/mainwindow.h"

#include "Files/cameraswitchfile.h"
#include "fileManager/DownLoadFile.h"
#include "platform/process.h"
#include "platform/timescale.h"

#include <QtCore/QDebug>
#include <QtCore/QMetaObject>
#include <QtCore/QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifndef TESSARO_PROBE_GEO_URL
#define TESSARO_PROBE_GEO_URL ""
#endif
#ifndef TESSARO_PROBE_VERSION_URL
#define TESSARO_PROBE_VERSION_URL ""
#endif
#ifndef TESSARO_PROBE_ICMP
#define TESSARO_PROBE_ICMP ""
#endif

namespace {
constexpr const char *kSource = "UI/mainwindow";
constexpr unsigned kProbeBufferBytes = 1024;
constexpr size_t kPingOutputMax = 2048;
constexpr int kPingLossLimit = 80;
// ping -c 5 takes about four intervals; the limit only stops a hung one.
constexpr int kPingTimeLimitMs = 20000;

std::string envOr(const char *name, const char *fallback)
{
    const char *value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string(fallback);
}

// "label=address,label=address": the ICMP targets in order.
std::vector<std::pair<std::string, std::string>> parseIcmpTargets(const std::string &text)
{
    std::vector<std::pair<std::string, std::string>> targets;
    for (const QString &item : QString::fromStdString(text).split(',', Qt::SkipEmptyParts)) {
        const int eq = item.indexOf('=');
        const QString label = eq < 0 ? item.trimmed() : item.left(eq).trimmed();
        const QString address = eq < 0 ? item.trimmed() : item.mid(eq + 1).trimmed();
        if (!address.isEmpty())
            targets.emplace_back(label.toStdString(), address.toStdString());
    }
    return targets;
}

bool containsAll(const char *text, std::initializer_list<const char *> words)
{
    const std::string body(text);
    for (const char *word : words)
        if (body.find(word) == std::string::npos)
            return false;
    return true;
}
}  // namespace

MainWindow::ProbeTargets MainWindow::ProbeTargets::fromBuild()
{
    ProbeTargets t;
    t.geoUrl = envOr("TESSARO_PROBE_GEO_URL", TESSARO_PROBE_GEO_URL);
    t.versionUrl = envOr("TESSARO_PROBE_VERSION_URL", TESSARO_PROBE_VERSION_URL);
    t.icmp = parseIcmpTargets(envOr("TESSARO_PROBE_ICMP", TESSARO_PROBE_ICMP));
    return t;
}

MainWindow::ProbeTargets MainWindow::probeTargets = MainWindow::ProbeTargets::fromBuild();

// The two threads of this file. Both wait on one condition, so the window's
// going ends any wait at once; the destructor joins them.
class ReachWorker {
public:
    explicit ReachWorker(MainWindow *window) : m_window(window), m_probe([this] { probeLoop(); }) {}
    ~ReachWorker()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_probe.join();
        if (m_firstOnline.joinable())
            m_firstOnline.join();
    }
    void startFirstOnline()
    {
        if (m_firstOnline.joinable())
            return;  // once per window
        m_firstOnline = std::thread([this] { m_window->firstConnectedNetworkRun(); });
    }
    // Waits a scaled time; false when the window is going meanwhile.
    bool pause(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return !m_wake.wait_for(lock, std::chrono::milliseconds(tessaro::scaledMs(ms)), [this] { return m_stop; });
    }
    bool stopping()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stop;
    }

private:
    void probeLoop()
    {
        while (!stopping()) {
            if (!m_window->recheckPending()) {
                if (!pause(MainWindow::kProbeIdleMs))
                    return;
                continue;
            }
            if (!pause(MainWindow::kProbeStartMs))
                return;
            if (!m_window->probeInternet() && !pause(MainWindow::kProbeIdleMs))
                return;
        }
    }

    MainWindow *m_window;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_probe;
    std::thread m_firstOnline;
};

bool MainWindow::recheckPending()
{
    std::lock_guard<std::mutex> lock(recheckMutex);
    return recheckRequested;
}

bool MainWindow::internetIsReachable()
{
    std::lock_guard<std::mutex> lock(internetReachableMutex);
    return internetReachable;
}

bool MainWindow::probeInternet()
{
    const ProbeTargets targets = probeTargets;
    auto succeeded = [this](const std::string &label) {
        if (label.empty())
            qDebug() << kSource << "successful connected to internet";
        else
            qDebug().noquote() << kSource << QString("successful connected to internet [%1]").arg(label.c_str());
        setInternetReachable(true);
        {
            std::lock_guard<std::mutex> lock(recheckMutex);
            recheckRequested = false;
        }
        return true;
    };
    {
        char buffer[kProbeBufferBytes] = {};
        DownLoadFile download(kProbeConnectSeconds, kProbeConnectSeconds);
        download.setConnectTime(kProbeConnectSeconds);
        if (!targets.geoUrl.empty() && download.downloadSaveToStr(targets.geoUrl.c_str(), buffer, sizeof buffer) == 0 &&
            containsAll(buffer, {"country", "regionName", "timezone"}))
            return succeeded(std::string());
        if (!targets.versionUrl.empty()) {
            if (reachWorker != nullptr && !reachWorker->pause(kProbeGapMs))
                return false;
            buffer[0] = '\0';
            if (download.downloadSaveToStr(targets.versionUrl.c_str(), buffer, sizeof buffer) == 0 &&
                containsAll(buffer, {"version", "buildtime"}))
                return succeeded(std::string());
        }
    }
    bool first = true;
    for (const auto &[label, address] : targets.icmp) {
        if (!first && reachWorker != nullptr && !reachWorker->pause(kProbeGapMs))
            return false;
        first = false;
        if (pingCheckNetwork(address))
            return succeeded(label);
    }
    return false;
}

bool MainWindow::pingOutputReachable(const std::string &output)
{
    static const QRegularExpression lossFigure(QStringLiteral("(\\d+)(% packet loss)"));
    const QRegularExpressionMatch m = lossFigure.match(QString::fromStdString(output));
    if (!m.hasMatch()) {
        qDebug() << kSource << "reg error ";
        return false;
    }
    const int loss = m.captured(1).toInt();
    qDebug() << kSource << "loss value: " << loss;
    return loss <= kPingLossLimit;
}

bool MainWindow::pingCheckNetwork(const std::string &address)
{
    // An argument vector and a time limit: the address never reaches a shell.
    tessaro::ProcessOptions options;
    options.captureOutput = true;
    const tessaro::ProcessResult r = tessaro::runProcess({"ping", "-c", "5", "--", address}, kPingTimeLimitMs, options);
    if (!r.started) {
        qDebug() << kSource << "popen file error" << QString::fromStdString(r.errorText);
        return false;
    }
    const std::string output = r.output.substr(0, kPingOutputMax);
    qDebug().noquote() << kSource << "buff:" << ('"' + QString::fromStdString(output) + '"');
    return pingOutputReachable(output);
}

void MainWindow::startReachability()
{
    if (reachWorker != nullptr)
        return;
    connect(this, &MainWindow::sig_firstConnectedNetwork, this, &MainWindow::firstConnectedNetwork);
    reachWorker = new ReachWorker(this);
}

void MainWindow::stopReachability()
{
    delete reachWorker;  // ends any wait and joins both threads
    reachWorker = nullptr;
}

void MainWindow::firstConnectedNetwork()
{
    qCritical() << kSource << "firstConnectedNetwork";
    if (reachWorker == nullptr) {
        qDebug() << kSource << "create pthread error";
        return;
    }
    reachWorker->startFirstOnline();
}

void MainWindow::setCameraStatus()
{
    auto *setting = FILESNAMESPACE::cameraSwitchFile();
    if (setting->getCameraMode().trimmed() == QLatin1String("MANUAL") &&
        setting->getCameraSwitch().trimmed() == QLatin1String("ON"))
        // The icon and the camera worker belong to the GUI thread's side.
        QMetaObject::invokeMethod(this, &MainWindow::openCamera, Qt::QueuedConnection);
}

void MainWindow::firstConnectedNetworkRun()
{
    setCameraStatus();
    if (firmwareCheck)
        firmwareCheck();
    if (!reachWorker->pause(kFirstOnlineCloudWaitMs))
        return;  // the window is going
    if (startCloudPrinter)
        startCloudPrinter();
}
