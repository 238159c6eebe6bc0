#pragma once
// The printer's end of the slicer's LAN command protocol: every "~" G/M
// command of the SDK's command server gets its whole reply here, machine
// commands go to the board, uploads are written into "/data", and the screens
// hear of it through queued signals. One listener serves all connections.
#include <QtCore/QFile>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "src/CommServer.h"
#include "src/Multicast.h"
#include "src/Mutex.h"

class QTimer;
class SerialObject;

class ServerListener : public QObject, public ztsdk::CommServer::CommListener {
    Q_OBJECT
public:
    ServerListener();
    ~ServerListener() override;

    void cmdReceived(const std::string &letter, int number, const std::string &args, std::string &reply,
                     bool &ok) override;
    void dataReceived(const char *data, int len, bool &done) override;
    void dataModeEnded(uint64_t connection) override;
    void commandTooLong(const std::string &letter, int number, const std::string &args, std::string &reply) override;

    int get_mac_address(std::string &mac);
    void reconnectedMultiCase(std::string ifname);
    void setMulticaseStatus(ztsdk::Multicast::ConnectStatus status);
    void setHeatBeatValue();
    int getHeatBeatValue();
    static int64_t check_free_space(const char *path);
    void setFileNewTime(const QString &path);
    void setFileNewTime(const std::string &path);

    // For tests and the status page: control held, discovery as it runs.
    bool connected();
    ztsdk::Multicast *multicast() const { return m_multicast.get(); }

    static constexpr int kTcpPort = 8899;
    static constexpr int kUdpPort = 19000;
    static constexpr uint16_t kProductId = 0x0008;
    static constexpr int kWatchMs = 1000;  // a watch tick (silence scale)
    static constexpr int kHeartBeatTimeoutTicks = 15;
    static constexpr int kUploadStallTicks = 10;
    static constexpr int kPlatformCap = 100;
    // A LAN command waits this long (silence scale) for its board request's outcome.
    static constexpr int kBoardAnswerMs = 5000;

signals:
    void sig_startprint(QString path);
    void sig_printresume();
    void sig_printpause();
    void sig_printcancel();
    void sig_M601();
    void sig_M602();
    void sig_dialogClose();
    void sig_dialogShow(QString text);
    void sig_dialogOneButtonShow(QString title, QString text);
    void sig_showMemoryList();
    void sig_fileTransferProcessUpdated(int percent);
    void sig_changePrinterName();

public slots:
    void slot_checkSendFile();
    void slot_checkHeartBeat();

private:
    int cmd_G1(const std::string &args, std::string &reply);
    int cmd_G92(const std::string &args, std::string &reply);
    int cmd_M23(const std::string &args, std::string &reply);
    int cmd_M27(std::string &reply);
    int cmd_M28(const std::string &args, std::string &reply);
    int cmd_M29(std::string &reply);
    int cmd_M104(const std::string &args, std::string &reply);
    int cmd_M105(std::string &reply);
    int cmd_M114(std::string &reply);
    int cmd_M115(std::string &reply);
    int cmd_M119(std::string &reply);
    int cmd_M140(const std::string &args, std::string &reply);
    int cmd_M146(const std::string &args, std::string &reply);
    int cmd_M601(std::string &reply);
    int cmd_M602(std::string &reply);
    int cmd_M610(const std::string &args, std::string &reply);
    int cmd_M661(std::string &reply);
    int cmd_M662(const std::string &args, std::string &reply);

    // Through the board link, waiting for the outcome: a paced code, a code
    // without a credit wait, a query whose reply the command needs (empty when
    // none came), and work on the channel. False when the request failed: it
    // is never sent later.
    bool sendSlot(const std::string &code);
    bool sendDirect(const std::string &code);
    std::string askBoard(const QString &code);
    bool runOnBoard(std::function<void(SerialObject &)> work);
    // Runs f on the GUI thread (the watches' timers live there).
    void inGuiThread(std::function<void()> f);
    void closeUpload();
    // A command of this connection: an upload it left cut short is closed.
    void closeOwnStalledUpload();
    void releaseControl();

    const char *m_machineStatusNames[8];
    const char *m_moveModeNames[8];
    std::unique_ptr<ztsdk::Multicast> m_multicast;
    std::string m_printerName;
    std::string m_ifname;
    std::mutex m_discoveryMutex;  // one restart of discovery at a time

    // The upload: written under a hidden temporary name, renamed into place
    // once it is whole, so a failed upload never leaves a partial file. It
    // belongs to the connection that opened it: another's M28 is refused,
    // and only that connection's M29 takes its result.
    std::mutex m_uploadMutex;  // the upload file and its outcome, between receive threads
    ztsdk::CommServer::ConnectionId m_uploadOwner = 0;
    QFile tofile;
    std::string m_uploadPath;  // the final name, the slicer's bytes as they came
    QString m_tempPath;        // where it is written until then
    bool m_uploadFailed = false;
    // Uploads stored under their final name, by connection, until its M29.
    struct UploadResult {
        std::string path;
        int64_t size = 0;
    };
    static constexpr size_t kKeptResults = 10;  // one per possible connection
    std::map<ztsdk::CommServer::ConnectionId, UploadResult> m_results;

    int64_t m_fileSize = 0;
    int64_t m_recvSize = 0;
    int64_t m_lastRecvSize = 0;
    std::atomic<int> m_sendFileTicks{0};
    std::atomic<bool> m_sendFileWatchAsked{false};  // the first chunk asked for the watch
    int m_lastPercent = -1;                          // under m_uploadMutex
    QTimer *m_sendFileTimer = nullptr;
    QTimer *m_heartBeatTimer = nullptr;
    int m_heatBeatValue = 0;
    int m_lastHeatBeatValue = 0;
    int m_heartBeatTicks = 0;
    ztsdk::Mutex m_mutex;
    bool m_connected = false;
};
