#pragma once
// The Polar Cloud client: one socket.io connection to the service, the
// registration with the user's account and the signed greeting, the status
// report every 10 s, the service's jobs and commands, and the camera snapshot
// uploads through the storage form the service hands out. It lives in a
// QThread of its own; the connection's handlers run on the socket.io thread.
#include "cloudprinter/sio/sio_client.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

class QTimer;
class PolarClient;

// The print states as the service sees them (number and text).
extern const char *const Cloud_Print_State_String[16];

// The start record of a job download; job numbers the download, so that its
// transfer stops once its job was cancelled or replaced.
struct ThreadDownloadFileArg {
    PolarClient *client = nullptr;
    std::string url;
    std::string path;
    unsigned job = 0;
};

// The snapshot kind: idle pictures every 60 s, printing ones every 20 s.
enum polar_get_url_state { POLAR_URL_IDLE = 0, POLAR_URL_PRINTING = 1 };

class PolarClient : public QObject {
    Q_OBJECT
public:
    // Settings beside the endpoint: environment overrides of the build settings.
    static constexpr const char *kUrlEnv = "TESSARO_POLAR_URL";
    static constexpr const char *kProtocolEnv = "TESSARO_POLAR_EIO";  // "3" or "4"
    static constexpr const char *kPublicKeyPath = "/opt/key.pub";
    static constexpr const char *kPrivateKeyPath = "/opt/key.priv";
    static constexpr const char *kPrinterType = "Vantrel Tessaro 3";
    static constexpr int kStatusIntervalMs = 10000;
    static constexpr int kPrintWaitMs = 2000;
    static constexpr int kGetUrlWatchMs = 10000;
    static constexpr int kUploadStepMs = 10000;
    static constexpr int kCloseDelayMs = 5000;
    static constexpr int kJobStartWaitMs = 60000;  // a handed-over job that no print page took
    static constexpr int kMaxPlatformTarget = 100;
    static constexpr int kMaxNozzleTarget = 300;  // the board link limits it further to the nozzle's
    // A registration that does not end in an accepted greeting within this
    // time, or after this many attempts, is given up (the service switched off).
    static constexpr int kRegisterWaitMs = 60000;
    static constexpr int kRegisterAttempts = 5;
    static constexpr int kRegisterBackoffMs = 2000;  // before the second attempt, doubling after

    explicit PolarClient(QObject *parent = nullptr);
    ~PolarClient() override;

    static std::string endpointUrl();
    static sio::Protocol endpointProtocol();

    std::atomic<bool> m_socketOpen{false};
    std::atomic<bool> m_unregisterPending{true};
    std::atomic<bool> m_registering{false};
    std::atomic<bool> m_cameraAnnounced{false};

    void unregisterPrinter();
    void emitCloudErrorDialogShow(QString title, QString text);
    void getCurrentDownloadProgress(int &percent);
    void setDownloadProgress(double totalBytes, double doneBytes);
    // True while the download numbered job is still the current job's.
    bool downloadWanted(unsigned job) const { return m_currentDownload == job; }
    void getPrintFileFilamentUsed(QString &path);
    int cloudPrintState();
    std::string serialNumber();
    std::string jobId();
    int filamentUsed();
    int estimatedTime();
    int urlExpires();

signals:
    void sig_Register_success();
    void sig_start_Register(QString text);
    void sig_conneted_polarcloud();
    void sig_error_close_polarcloud();
    void sig_cloudstartprint(QString path);
    void sig_cloudprintcancel();
    void sig_cloudprintresume();
    void sig_cloudprintpause();
    void sig_cloudDownloadProgressClose();
    void sig_cloudDownloadProgressShow(QString title, QString text);
    void sig_cloudDownloadErrorDialogShow(QString title, QString text);
    void sig_actionOpenCamera();
    void sig_actionCloseCamera();

public slots:
    void polarCloudStart();
    void polarCloudStop();
    void polarReconnect();
    // The user gave up waiting for the registration: the service is switched off.
    void cancelRegistration();
    void receiveSigOpenCamera();
    void receiveSigCloseCamera();
    void ioSocketSendTimeOut();
    void func_emit_cloudPrint(QString path);
    void file_download_completed(QString path);
    void slot_connect_cloud();
    void statusUpdate();
    void cancelStatusUpdate();
    void cancelUploadImagePthread();
    int sendPrintingStatus(QString file);
    void delayCheckCloseSocketStatus();
    int sendPauseStatus();
    int sendCancelStatus();
    int sendResumeStatus();
    int sendCompleteStatus();

private:
    // A thread that can be asked to stop; it stops only where it waits.
    struct Worker {
        std::thread thread;
        std::shared_ptr<struct StopFlag> flag;
        bool running() const { return thread.joinable(); }
        void stop();
    };

    Worker takeWorker(Worker &w);
    using Handler = void (PolarClient::*)(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    // An event of the connection numbered connection: handled only while the
    // client takes that connection's events.
    void OnNewMessage(unsigned connection, const std::string &name, const sio::MessagePtr &message, bool needAck,
                      sio::MessageList &ack);
    // The client closes its connection: from here on nothing that arrives on
    // it is handled, and one handled meanwhile has ended.
    void beginClosing();
    void OnFailed();
    void OnClosed(sio::CloseReason reason);
    void OnSocketOpened(const std::string &nsp);
    void OnSocketClosed(const std::string &nsp);
    void OnReconnected(unsigned attempts, unsigned delay);

    void handleCmdWelcome(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdRegisterResponse(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdHelloResponse(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdPrint(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdCancel(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdResume(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdPause(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdTemperature(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdGetUrlResponse(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdDelete(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdCustomCommand(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);
    void handleCmdUnregisterResponse(const std::string &, const sio::MessagePtr &, bool, sio::MessageList &);

    void registerDevice();
    void hello(const std::string &signature);
    void customCommandList();
    void unregister();
    void getIPAndMAC(QString &ip, QString &mac);
    static std::string readFileIntoString(const char *path);
    bool getUrl(const std::string &type, const std::string &jobId);  // false: not sent
    // A restart or a lost connection: no answer can come to what was asked before it.
    void endAnswerWatches();
    void uploadImageToPolarCloud();
    void emitCloudDownloadProgressShow(QString title, QString text);
    void send(const std::string &event, const sio::MessagePtr &object);
    sio::SocketPtr defaultSocket();

    // One step: the state set and its report sent, under m_statusMutex.
    void setStateAndReport(int state);
    void reportLocked();
    bool renewUploadUrlLocked();
    // The five job events act only for this printer; true when the event names it.
    bool forThisPrinter(const sio::MessagePtr &message, const char *function);
    void endJobLocked();  // back to Idle with no job, reported
    void dropDownloadLocked();  // the current job's download, if any, stops and its dialog closes
    // A free path for a job's file: nothing there, and no download writing it.
    std::string takeJobPath(const std::string &path);
    void setUrlState(int kind);
    int urlState();
    void downloadJob(ThreadDownloadFileArg arg);
    void statusLoop(std::shared_ptr<StopFlag> flag);
    void uploadLoop(std::shared_ptr<StopFlag> flag);
    void armCloseTimer(bool arm);
    void armTimer(QTimer *timer, int ms);  // ms < 0 stops it; from any thread
    void endRegistration();                // no registration outstanding, its timers stopped
    // The upload thread ends with the connection that started it: the next
    // connection asks for a form of its own, whose answer starts it again.
    void forgetUploadForm();
    void abandonRegistration(const QString &text);

    std::string m_gcodeFile;
    std::string m_jobId;
    std::string m_jobName;
    std::string m_jobPath;  // where the current job's file goes (rooted), "" when none
    std::atomic<unsigned> m_currentDownload{0};  // the number of the current job's download, 0: none
    unsigned m_downloadSerial = 0;               // under m_statusMutex
    std::atomic<bool> m_getUrlAnswered{false};
    std::atomic<bool> m_getUrlPending{false};
    // Moves on at every restart and lost connection; a watch of an earlier one is void.
    std::atomic<unsigned> m_answerEpoch{0};
    int m_downloadProgress = 0;
    std::string m_uploadUrl;
    std::string m_uploadFields[8];
    int m_urlExpires = 0;
    QTimer *m_closeTimer;
    QTimer *m_registerDeadline;  // the whole registration's time
    QTimer *m_registerRetry;     // the pause before the next registration attempt
    std::atomic<bool> m_registerSent{false};  // a "register" went out and awaits its answer
    std::atomic<int> m_registerAttempts{0};
    std::atomic<bool> m_closePending{false};
    sio::SocketPtr m_socket;  // under m_socketMutex: taken at each connect, used from every thread
    // Held while an event is handled and while the client starts or begins to
    // close a connection, so that an event either ends before the close began
    // or finds it begun. Recursive: "delete" and "unregisterResponse" stop the
    // client from their own handler.
    std::recursive_mutex m_connectionMutex;
    unsigned m_connection = 0;   // the number of the latest connection made
    bool m_takingEvents = false;  // its events are handled: the client has not begun to close it
    std::mutex m_socketMutex;
    std::unique_ptr<sio::Client> m_client;
    std::string m_email;
    std::string m_pin;
    std::string m_serialNumber;
    int m_estimatedTime = 0;
    int m_filamentUsed = 0;
    int m_cloudPrintState = 0;
    bool m_awaitingStart = false;  // a job was handed over and no print page has taken it yet
    int64_t m_handedAtMs = 0;
    Worker m_statusThread;
    Worker m_uploadThread;
    Worker m_getUrlWatchThread;
    int m_getUrlState = POLAR_URL_IDLE;
    int m_urlState = POLAR_URL_IDLE;
    std::recursive_mutex m_statusMutex;
    std::mutex m_getUrlStateMutex;
    std::mutex m_progressMutex;
    std::mutex m_workerMutex;  // the worker handles, started and stopped from several threads
    std::mutex m_downloadMutex;
    std::condition_variable m_downloadDone;
    int m_downloadsRunning = 0;
    std::set<std::string> m_downloadingPaths;  // rooted
};

// The progress callback of a job download; its data is the download's start
// record. Non-zero stops the transfer of a job that is no longer current.
int downloadProgress(void *download, double totalBytes, double doneBytes, double uploadTotal, double uploadDone);
