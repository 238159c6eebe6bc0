#pragma once
// The printer's side of the maker's own cloud (PlimmCloud) on top of
// CloudClient: registration and the pairing code, the status record kept in
// step with the machine, the service's commands, and the cloud jobs from their
// download into /data to the reports of the print's end. Immediate reports
// leave from the client's own reporting thread, in the order they were made,
// so no caller (the GUI thread least of all) waits for the service.
#include "cloudprinter/makercloud/CloudClient.h"

#include <QtCore/QMetaType>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using StatusRsp_t = StatusRsp;
Q_DECLARE_METATYPE(StatusRsp_t *)

class PlimmClient : public QObject {
    Q_OBJECT
public:
    static constexpr int kReportIntervalSeconds = 10;
    static constexpr long kRequestTimeoutSeconds = 10;
    static constexpr int kRegisterRetrySeconds = 5;
    static constexpr int kStatusFillSeconds = 10;
    static constexpr int kAfterPrintSeconds = 5;
    // Longest job file name kept (room for the partial-file suffixes).
    static constexpr size_t kMaxJobNameBytes = 200;

    // Job error codes (JobErrorCode). 4 and 5 name what the printer itself
    // could not do, so a job never stays "printing" when nothing prints.
    enum JobError {
        DownloadFailed = 1,
        GcodeInvalid = 2,
        ModelTooLarge = 3,
        PrintFailed = 4,
        NotStarted = 5,
    };

    PlimmClient(const PrinterInfo &info, const std::string &cloudUrl);
    ~PlimmClient() override;

    int start();
    void cloudRun();
    int clouldStop();
    int machineStatusMonitor();

    // Access to the record; hold statusLock() while touching it.
    PrinterStatus &getStatus() { return m_status; }
    std::unique_lock<std::mutex> statusLock() { return std::unique_lock<std::mutex>(m_statusMutex); }
    // A copy taken under the lock (any thread).
    PrinterStatus statusCopy();
    // Queues an immediate report of the record as it is now.
    int setStatus();
    int changeStatus();
    void setDoorFilamentStatus(bool filamentPresent);
    void changePrintStatus(StatusRsp rsp);

    void emitSigOpenCamera();
    void emitSigCloseCamera();

    static int downloadProgress(void *self, double dlTotal, double dlNow, double ulTotal, double ulNow);
    void getCurrentDownloadProgress(int &percent);
    void startPrintFile(QString path);
    void emitCloudPrintPause();
    void emitCloudPrintResume();
    void emitCloudPrintCancel();
    void handleError(int code);
    void emitCloudDownloadProgressShow(QString title, QString label);
    void emitCloudDownloadErrorDialogShow(QString title, QString text);

    bool isRunning() const { return m_running; }
    bool isDownloading() const { return m_downloading; }
    CloudClient *cloudClient() { return m_cloudClient; }
    // Waits until every queued immediate report has been sent; false on time-out.
    bool waitReportsSent(int ms);

    // "/data/<name>" for a job's file name: the part after the last "/", or
    // empty when that is "", ".", "..", holds a control character or is too long.
    static std::string jobFilePath(const std::string &gcodeName);

    // The registration-code file, TOP_DIR + "/RegistrationCode".
    static std::string registrationCodePath();

    // The filament pages that make the printer refuse jobs and commands,
    // installed by their screens; empty means the page is not open.
    static std::function<bool()> loadFilamentOpen;
    static std::function<bool()> unloadFilamentOpen;

    // Set once the registration succeeded; read by the settings screen.
    std::atomic<bool> m_registered{false};

public slots:
    int doDownloadFile(StatusRsp_t *rsp);
    void startPrint(QString path);
    int doCmdPause();
    int doCmdResume();
    int doCmdCancel();
    int completePrint();
    void receiveSigOpenCamera();
    void receiveSigCloseCameraTimeout();
    void receiveSigCloseCamera();
    int cancelthreadPrint();
    int setPrinterBusy();
    int setPrinterReady();

signals:
    void sig_cloudregister_success();
    void sig_printernameorauthtokenchange();
    void sig_actionOpenCamera();
    void sig_actionCloseCamera();
    void sig_cloudprintpause();
    void sig_cloudprintresume();
    void sig_cloudprintcancel();
    void sig_cloudDownloadProgressShow(QString title, QString label);
    void sig_cloudDownloadProgressClose();
    void sig_cloudDownloadErrorDialogShow(QString title, QString text);
    void sig_cloudstartprint(QString path);

private:
    static void cloudRegThread(void *self);
    static void threadPrint(void *self);
    static void notify(void *self, StatusRsp *rsp);
    static void threadDownloadFile(void *job);
    void registrationLoop();
    void statusFillLoop();
    void downloadJob(const StatusRsp &job);
    void emitCloudRegisterSuccess();
    void reportLoop();
    void post(std::function<void()> task);
    void dropQueuedReports();
    void setSnapshotFromCamera(bool open);
    bool filamentPageOpen(bool unloadOnly) const;
    bool sleepOrStop(std::mutex &m, std::condition_variable &wake, const bool &stop, int seconds);
    void setCloudState(int state);
    void errorReset();
    void endReset();

    std::atomic<bool> m_running{false};
    std::string m_cloudUrl;
    CloudClient *m_cloudClient = nullptr;
    std::string m_workDir;
    PrinterInfo m_printerInfo;
    PrinterStatus m_status;
    std::mutex m_statusMutex;
    std::mutex m_progressMutex;
    int m_downloadProgress = 0;

    std::thread m_registerThread;
    std::mutex m_registerMutex;
    std::condition_variable m_registerWake;
    bool m_registerStop = false;

    std::thread m_printThread;
    std::atomic<bool> m_printThreadRunning{false};
    std::mutex m_printMutex;
    std::condition_variable m_printWake;
    bool m_printStop = false;

    std::thread m_downloadThread;
    std::atomic<bool> m_downloading{false};

    // The reporting thread and its queue of reports and camera changes.
    std::thread m_reportThread;
    std::mutex m_queueMutex;
    std::condition_variable m_queueWake;
    std::deque<std::function<void()>> m_queue;
    bool m_queueBusy = false;
    bool m_queueStop = false;
};
