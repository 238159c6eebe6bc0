#pragma once
// The one Wi-Fi controller: switches the radio between station, hotspot and
// off through the system's network tools, configures the station's network,
// and watches a new station connection on a thread of its own until the
// interface has an address or 30 one-second steps have passed.
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "wifi/wifiscan.h"

namespace WIFINAMESPACE {

class Wifi : public QObject {
    Q_OBJECT
public:
    Wifi(const std::string &tool, const std::string &dev, QObject *parent = nullptr);
    ~Wifi() override;

    // Fixed waits (s) and the length of the connection watch.
    static constexpr int kStaStartWaitMs = 3000;
    static constexpr int kStaSettleMs = 2000;
    static constexpr int kApRestartWaitMs = 1000;
    static constexpr int kConnectCommitWaitMs = 2000;
    static constexpr int kConnectRestartWaitMs = 5000;
    static constexpr int kMonitorIdleMs = 2000;
    static constexpr int kMonitorStepMs = 1000;
    static constexpr int kConnectSteps = 30;

    int wifiStaStart();
    int wifiStaStop();
    int wifiApStart();
    int wifiApStop();
    int wifiApConfig(std::string ssid, std::string key);
    int wifiConnect(const std::string &ssid, const std::string &key, const std::string &encryption);
    int addSsid(QString ssid, QString key, QString encryption);
    int removeSsid(QString ssid, QString key);
    QString getCurConnect();
    int scan(std::list<wifi_ap_t> &list);

    // Runs job on the controller's own worker thread, after every job posted
    // before it, so a screen never waits on a tool; then, unless context has
    // gone meanwhile, done on the GUI thread. The controller must live there.
    void post(std::function<void()> job, QObject *context = nullptr, std::function<void()> done = {});
    // No posted job waits or runs.
    bool idle();

    void sendSignalWifiConnectSuccess(QString ssid);
    void sendSignalWificonnectFailed(QString ssid);

    // For tests: the flags and the watch.
    bool staRunning() const { return m_wifiStaRunning; }
    bool apRunning() const { return m_wifiApRunning; }
    bool monitorRunning() const { return m_monitorThread.joinable(); }
    int connectCountdown();

signals:
    void sig_wificonnectSuccess(QString ssid);
    void sig_wificonnectFailed(QString ssid);

private:
    friend void *wifiMonitePthread(void *wifi);
    void workerLoop();
    bool startMonitor();
    void stopMonitor();
    // Sleeps the scaled time; false when a stop was asked for meanwhile.
    bool monitorSleep(int ms);
    void monitorLoop();

    std::string m_tool;
    std::string m_dev;
    // Written by whichever thread runs an operation (the worker, or start-up).
    std::atomic<bool> m_wifiStaRunning{false};
    std::atomic<bool> m_wifiApRunning{false};
    int m_connectCountdown = -1;
    std::thread m_monitorThread;
    QString m_ssid;
    QString m_key;
    std::mutex m_stateMutex;

    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    bool m_stopRequested = false;

    std::thread m_worker;
    std::mutex m_jobMutex;
    std::condition_variable m_jobWake;
    std::deque<std::function<void()>> m_jobs;
    bool m_jobRunning = false;
    bool m_workerStop = false;
};

// 1 when the interface has a non-zero IPv4 address, else 0.
int wifiStaStatus(const char *dev);
// The interface's dotted IPv4 address into ip; 0, or -1 when it has none.
int getLocalIpExist(std::string dev, std::string &ip);
// Entry of the connection-monitor thread; the argument is the controller.
void *wifiMonitePthread(void *wifi);

// True when the text holds a control character (a line end, a tab, ...);
// such a key or name is refused, wherever it came from (typed, scanned, stored).
bool hasControlCharacters(const QString &text);

// The encryption words a station may be configured with.
bool knownStationEncryption(const std::string &word);

}  // namespace WIFINAMESPACE
