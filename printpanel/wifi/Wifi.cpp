/*
 * Switches the device between joining a Wi-Fi network and offering its own access point, by
 * staging settings with the configuration tool, committing them and restarting the network. Slow
 * work can be posted to a worker thread that runs jobs in order and reports back through the Qt
 * event loop. A second thread, the monitor, runs while station mode is on: wifiConnect arms a
 * countdown, and the monitor ends it with a success or failure signal. m_jobMutex guards the job
 * queue, m_stateMutex the countdown with its network name and key, and m_stopMutex the monitor's
 * stop flag.
 */
#include "wifi/Wifi.h"

#include <QtCore/QDebug>
#include <QtCore/QPointer>

#include <cstdio>
#include <unistd.h>

#include "platform/netif.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "wifi/networktools.h"

namespace WIFINAMESPACE {

namespace {

constexpr const char *kSource = "wifi/Wifi";

// The tool's result is dropped, so a failed step does not stop the sequence around it. Values set
// here are only staged until a "commit" follows.
void uci(std::initializer_list<std::string> args)
{
    std::vector<std::string> argv{kUciTool};
    argv.insert(argv.end(), args);
    runNetworkTool(argv, kToolTimeoutMs);
}

void networkRestart()
{
    runNetworkTool({kNetworkInitScript, "restart"}, kRestartTimeoutMs);
}

void wifiCommand(const char *word)
{
    runNetworkTool({kWifiTool, word}, kRestartTimeoutMs);
}

void killApClient()
{
    runNetworkTool({kKillallTool, "ap_client"}, kToolTimeoutMs);
}

std::string utf8(const QString &text)
{
    return text.toUtf8().toStdString();
}

}  // namespace

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        // This class covers U+0000 to U+001F and U+007F to U+009F, so line breaks, tabs and DEL
        // are all caught.
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The match is exact and lower-case: "psk2" passes, while "PSK2", "wep" and an empty word do not.
bool knownStationEncryption(const std::string &word)
{
    return word == "none" || word == "psk" || word == "psk2" || word == "sae";
}

// 1 means that the interface has an IPv4 address, which is the test for "connected" throughout
// this class.
int wifiStaStatus(const char *dev)
{
    std::string ip;
    return tessaro::interfaceIpv4(dev, ip) == tessaro::NetifResult::Ok ? 1 : 0;
}

int getLocalIpExist(std::string dev, std::string &ip)
{
    // Linux interface names hold at most 15 characters plus the terminator. Note the result: 0 is
    // success here, whereas wifiStaStatus gives 1.
    const tessaro::NetifResult r = tessaro::interfaceIpv4(dev.substr(0, 15), ip);
    if (r == tessaro::NetifResult::NoSocket) {
        std::printf("socket error\n");
        return -1;
    }
    if (r != tessaro::NetifResult::Ok) {
        std::printf("ioctl error\n\n");
        return -1;
    }
    return 0;
}

// No thread starts here: the worker comes with the first post(), the monitor with startMonitor().
Wifi::Wifi(const std::string &tool, const std::string &dev, QObject *parent)
    : QObject(parent), m_tool(tool), m_dev(dev)
{
    qCritical() << kSource << "Wifi" << QString::fromStdString(tool) << QString::fromStdString(dev);
}

Wifi::~Wifi()
{
    // The worker goes first because its remaining jobs still run and may use this object, even
    // start the monitor; only after that can the monitor be stopped for good.
    if (m_worker.joinable()) {
        {
            std::lock_guard<std::mutex> l(m_jobMutex);
            m_workerStop = true;
        }
        m_jobWake.notify_all();
        m_worker.join();
    }
    stopMonitor();
}

// Runs job on the worker thread, then done on the thread this object lives in. done is skipped
// when context has been destroyed meanwhile, and also when context is null.
void Wifi::post(std::function<void()> job, QObject *context, std::function<void()> done)
{
    // Made on the caller's (GUI) thread and read there only.
    QPointer<QObject> alive(context);
    // Taken before done is moved into the closure, after which the parameter can no longer be
    // tested.
    const bool tell = static_cast<bool>(done);
    std::function<void()> whole = [this, job = std::move(job), alive, tell, done = std::move(done)] {
        job();
        if (!tell)
            return;
        QMetaObject::invokeMethod(
            this,
            [alive, done] {
                if (!alive.isNull())
                    done();
            },
            Qt::QueuedConnection);
    };
    std::lock_guard<std::mutex> l(m_jobMutex);
    m_jobs.push_back(std::move(whole));
    // The worker starts on first use. Holding the mutex keeps two callers from both starting it,
    // and the job is already queued when the new thread gets the lock.
    if (!m_worker.joinable())
        m_worker = std::thread(&Wifi::workerLoop, this);
    m_jobWake.notify_all();
}

// True once no job waits or runs; a done callback may still be pending in the event loop at that
// moment.
bool Wifi::idle()
{
    std::lock_guard<std::mutex> l(m_jobMutex);
    return m_jobs.empty() && !m_jobRunning;
}

void Wifi::workerLoop()
{
    std::unique_lock<std::mutex> l(m_jobMutex);
    for (;;) {
        m_jobWake.wait(l, [this] { return m_workerStop || !m_jobs.empty(); });
        // Jobs already asked for still run: their commands belong together.
        if (m_jobs.empty())
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Set before the lock is released, so idle() never sees an empty queue while the job taken
        // from it has yet to run.
        m_jobRunning = true;
        // The job runs unlocked, so that post() and idle() do not wait for it and a job may itself
        // post another.
        l.unlock();
        job();
        l.lock();
        m_jobRunning = false;
    }
}

// A negative value means that no connection attempt is being watched.
int Wifi::connectCountdown()
{
    std::lock_guard<std::mutex> l(m_stateMutex);
    return m_connectCountdown;
}

// The previous monitor thread must have been joined, since assigning over a joinable std::thread
// ends the program.
bool Wifi::startMonitor()
{
    {
        std::lock_guard<std::mutex> l(m_stopMutex);
        // Left set by the last stopMonitor(), the flag would make the new thread return at once.
        m_stopRequested = false;
    }
    try {
        m_monitorThread = std::thread(wifiMonitePthread, this);
    } catch (const std::system_error &) {
        qCritical() << kSource << "startMonitor" << "pthread create error.";
        return false;
    }
    return true;
}

// Must not run on the monitor thread, which would then wait for itself.
void Wifi::stopMonitor()
{
    if (!m_monitorThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> l(m_stopMutex);
        m_stopRequested = true;
    }
    m_stopWake.notify_all();
    m_monitorThread.join();
}

// Returns true when the whole time has passed and false as soon as a stop is requested. A request
// made before the wait began is noticed too, because the predicate is tested first.
bool Wifi::monitorSleep(int ms)
{
    std::unique_lock<std::mutex> l(m_stopMutex);
    return !m_stopWake.wait_for(l, std::chrono::milliseconds(tessaro::scaledMs(ms)),
                                [this] { return m_stopRequested; });
}

// Returns 1 when station mode is on, including when it already was, and 0 when the monitor thread
// cannot start. 1 does not mean that a network has been joined; wifiConnect does that.
int Wifi::wifiStaStart()
{
    qDebug() << kSource << "wifiStaStart" << "m_wifiStaRunning=" << m_wifiStaRunning;
    if (m_wifiStaRunning)
        return 1;
    if (m_wifiApRunning)
        wifiApStop();
    tessaro::scaledSleepMs(kStaStartWaitMs);
    if (wifiStaStatus(m_dev.c_str())) {
        // Already on a network: nothing to configure, only the watch.
        m_wifiStaRunning = true;
        return startMonitor() ? 1 : 0;
    }
    // Station mode puts wan on the wireless client interface with DHCP and lan on eth0. The
    // restart must follow the commit to pick up these values.
    uci({"set", "wireless.sta.disabled=0"});
    uci({"set", "wireless.radio0.linkit_mode=sta"});
    uci({"set", "wireless.sta.network=wan"});
    uci({"set", "network.wan=interface"});
    uci({"set", "network.wan.ifname=apcli0"});
    uci({"set", "network.wan.proto=dhcp"});
    uci({"set", "dhcp.lan.ignore=0"});
    uci({"set", "network.lan.proto=static"});
    uci({"set", "network.lan.ifname=eth0"});
    uci({"commit"});
    networkRestart();
    if (!startMonitor())
        return 0;
    m_wifiStaRunning = true;
    tessaro::scaledSleepMs(kStaSettleMs);
    killApClient();
    return 1;
}

int Wifi::wifiStaStop()
{
    qDebug() << kSource << "wifiStaStop" << "WifiStaRunning=" << m_wifiStaRunning;
    if (!m_wifiStaRunning)
        return 1;
    // The monitor is joined before the radio goes down, so no attempt is judged while the
    // interface disappears. This can block until the monitor finishes its current step.
    stopMonitor();
    qDebug() << kSource << "wifiStaStop" << "pthread quit";
    wifiCommand("down");
    m_wifiStaRunning = false;
    return 1;
}

// The two modes exclude each other, so station mode is stopped first. The network restart applies
// the settings committed here.
int Wifi::wifiApStart()
{
    qDebug() << kSource << "wifiApStart" << "WifiApRunning=" << m_wifiApRunning;
    if (m_wifiApRunning)
        return 1;
    if (m_wifiStaRunning)
        wifiStaStop();
    wifiCommand("up");
    uci({"set", "network.lan.ipaddr=10.10.100.254"});
    uci({"set", "wireless.radio0.linkit_mode=ap"});
    uci({"set", "wireless.sta.network=wan"});
    uci({"set", "dhcp.lan.ignore=0"});
    uci({"set", "network.lan.proto=static"});
    // In this mode eth0 belongs to wan, so its lan entry is removed; wifiStaStart gives it back to
    // lan.
    uci({"delete", "network.lan.ifname"});
    uci({"set", "network.wan=interface"});
    uci({"set", "network.wan.ifname=eth0"});
    uci({"set", "network.wan.proto=dhcp"});
    uci({"commit"});
    tessaro::scaledSleepMs(kApRestartWaitMs);
    networkRestart();
    m_wifiApRunning = true;
    return 1;
}

// Takes the wireless down but leaves the access point settings in the configuration. Returns 1
// even when nothing was running.
int Wifi::wifiApStop()
{
    qDebug() << kSource << "wifiApStop" << "WifiApRunning=" << m_wifiApRunning;
    if (m_wifiApRunning) {
        wifiCommand("down");
        m_wifiApRunning = false;
    }
    return 1;
}

int Wifi::wifiApConfig(std::string ssid, std::string key)
{
    qDebug() << kSource << "wifiApConfig" << QString::fromStdString(ssid);
    // Whatever its source (typed, or read back from the configuration), a
    // value with a control character would corrupt the configuration.
    if (hasControlBytes(ssid) || hasControlBytes(key)) {
        qCritical() << kSource << "wifiApConfig" << "refused: a control character in the name or key";
        return 0;
    }
    uciSet("wireless.ap.ssid", ssid);
    ::sync();
    // A WPA passphrase has at least 8 characters. With a shorter or empty key only the name
    // changes, and the stored key and encryption stay. No restart happens here, so the caller
    // decides when the values take effect.
    if (key.size() >= 8) {
        uciSet("wireless.ap.key", key);
        uci({"set", "wireless.ap.encryption=psk2"});
    }
    uci({"commit"});
    return 1;
}

// Writes the single station entry, replacing the network configured before. Returns 1 when stored
// and 0 when refused. The encryption word itself is checked in wifiConnect, not here.
int Wifi::addSsid(QString ssid, QString key, QString encryption)
{
    qDebug() << kSource << "addSsid" << ssid << encryption;
    // All or nothing: a refused name must not leave its key half configured.
    if (hasControlCharacters(ssid) || hasControlCharacters(key) || hasControlCharacters(encryption)) {
        qCritical() << kSource << "addSsid" << "refused: a control character in the name, key or encryption";
        return 0;
    }
    uciSet("wireless.sta.ssid", utf8(ssid));
    if (!key.isEmpty()) {
        uciSet("wireless.sta.key", utf8(key));
        uciSet("wireless.sta.encryption", utf8(encryption));
    } else {
        // An empty key means an open network, whatever encryption was passed; the key of the
        // previous network must not remain beside it.
        uci({"delete", "wireless.sta.key"});
        uci({"set", "wireless.sta.encryption=none"});
    }
    uci({"commit"});
    return 1;
}

// Both arguments are ignored, because there is only one station entry to clear. 0 is the only
// result and does not mean a refusal as it does in addSsid.
int Wifi::removeSsid(QString, QString)
{
    qDebug() << kSource << "removeSsid";
    uci({"delete", "wireless.sta.ssid"});
    uci({"delete", "wireless.sta.key"});
    uci({"commit"});
    return 0;
}

// The name comes from the configuration, not from the radio, and is given only while the interface
// has an address. Otherwise the result is empty.
QString Wifi::getCurConnect()
{
    if (!wifiStaStatus(m_dev.c_str())) {
        qDebug() << kSource << "getCurConnect" << "none wifi m_dev";
        return QString();
    }
    const ToolOutput out = runNetworkTool({kUciTool, "get", "wireless.sta.ssid"}, kToolTimeoutMs, true);
    if (!out.started) {
        std::printf("popen error: %s\n", out.errorText.c_str());
        return QString();
    }
    // An SSID is UTF-8 on the air and in the configuration; the line end stays, callers trim.
    const QString ssid = QString::fromUtf8(out.output.data(), int(out.output.size()));
    {
        std::lock_guard<std::mutex> l(m_stateMutex);
        m_ssid = ssid;
    }
    return ssid;
}

// 0 means that the attempt has begun; its outcome arrives later as a signal from the monitor. -1
// means station mode is off, so no monitor would judge the attempt, and -2 means a value was
// refused.
int Wifi::wifiConnect(const std::string &ssid, const std::string &key, const std::string &encryption)
{
    qDebug() << kSource << "wifiConnect" << QString::fromStdString(ssid) << QString::fromStdString(encryption);
    if (!m_wifiStaRunning)
        return -1;
    // Every value is checked here, wherever it came from (a scan, a typed key):
    // a control character would corrupt the configuration, and a key needs an
    // encryption the station can join with (no WEP, no key with "none").
    if (hasControlBytes(ssid) || hasControlBytes(key) || !knownStationEncryption(encryption) ||
        (encryption == "none" && !key.empty())) {
        qCritical() << kSource << "wifiConnect" << "refused: the network name, key or encryption cannot be used";
        return -2;
    }
    addSsid(QString::fromUtf8(ssid.c_str()), QString::fromUtf8(key.c_str()), QString::fromUtf8(encryption.c_str()));
    uci({"commit"});
    tessaro::scaledSleepMs(kConnectCommitWaitMs);
    networkRestart();
    tessaro::scaledSleepMs(kConnectRestartWaitMs);
    killApClient();
    // Armed only after the restart: earlier, the monitor could take the old connection's address
    // for success, and the waits above would use up steps. Name and key change under the same
    // lock, so the monitor reads a matching set.
    std::lock_guard<std::mutex> l(m_stateMutex);
    m_connectCountdown = kConnectSteps;
    m_ssid = QString::fromUtf8(ssid.c_str());
    m_key = QString::fromUtf8(key.c_str());
    return 0;
}

// The list is emptied first, so every failure leaves it empty: -1 when the tool is not executable,
// -2 when it did not start, -3 when it did not finish. A partial report is not parsed.
int Wifi::scan(std::list<wifi_ap_t> &list)
{
    list.clear();
    const std::string tool = tessaro::rootPath(m_tool);
    if (::access(tool.c_str(), X_OK) != 0) {
        qCritical() << kSource << "scan" << __LINE__ << "scan tool not executable" << QString::fromStdString(m_tool);
        return -1;
    }
    const ToolOutput out = runNetworkTool({m_tool, m_dev, "scan"}, kScanTimeoutMs, true);
    if (!out.started) {
        qCritical() << kSource << "scan" << __LINE__ << "cannot start the scan";
        return -2;
    }
    if (!out.finished) {
        qCritical() << kSource << "scan" << __LINE__ << "reading the scan failed";
        return -3;
    }
    list = parseScanReport(out.output);
    for (const wifi_ap_t &ap : list)
        qCritical() << kSource << "scan" << "WIFI SSID" << QString::fromUtf8(ap.ssid.c_str()) << ap.quality
                    << QString::fromStdString(ap.encryption);
    return 0;
}

void Wifi::sendSignalWifiConnectSuccess(QString ssid)
{
    // The name may come from getCurConnect, which keeps the line end of the tool's output.
    const QString trimmed = ssid.trimmed();
    qDebug() << kSource << "send signal wificonnect success  " << trimmed;
    // Emitted on the monitor thread, so a directly connected slot runs there as well and must not
    // stop station mode.
    emit sig_wificonnectSuccess(trimmed);
}

void Wifi::sendSignalWificonnectFailed(QString ssid)
{
    qDebug() << kSource << "send signal wificonnect failed";
    emit sig_wificonnectFailed(ssid);
}

// Idles while the countdown is negative. Otherwise each round tests for an address, sleeps one
// step and lowers the count. A count of 2 thus gives three tests, at 2, 1 and 0, before it reaches
// -1 and the attempt fails.
void Wifi::monitorLoop()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> l(m_stopMutex);
            if (m_stopRequested)
                return;
        }
        int countdown;
        {
            std::lock_guard<std::mutex> l(m_stateMutex);
            countdown = m_connectCountdown;
        }
        if (countdown < 0) {
            if (!monitorSleep(kMonitorIdleMs))
                return;
            continue;
        }
        // The second query is made only when the first finds no address, so one failed query does
        // not cost a whole step.
        if (wifiStaStatus(m_dev.c_str()) || wifiStaStatus(m_dev.c_str())) {
            QString ssid;
            {
                std::lock_guard<std::mutex> l(m_stateMutex);
                // Reset before the signal, so that one attempt reports success once.
                m_connectCountdown = -1;
                ssid = m_ssid;
            }
            // Sent after the lock is released, since a slot that calls connectCountdown() would
            // otherwise block on m_stateMutex.
            sendSignalWifiConnectSuccess(ssid);
            continue;
        }
        // A stop during an attempt ends the loop with neither signal sent.
        if (!monitorSleep(kMonitorStepMs))
            return;
        QString ssid, key;
        bool ranOut;
        {
            std::lock_guard<std::mutex> l(m_stateMutex);
            // Reaching -1 marks the failure and also puts the next round back into the idle
            // branch.
            ranOut = --m_connectCountdown < 0;
            ssid = m_ssid;
            key = m_key;
        }
        if (ranOut) {
            sendSignalWificonnectFailed(ssid);
            // A network that never answered is not kept configured.
            removeSsid(ssid, key);
        }
    }
}

// Thread entry point; the argument must be the Wifi object, which outlives the thread because its
// destructor joins the monitor.
void *wifiMonitePthread(void *wifi)
{
    static_cast<Wifi *>(wifi)->monitorLoop();
    return nullptr;
}

}  // namespace WIFINAMESPACE
