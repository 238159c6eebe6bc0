#pragma once
// The printer's side of the MyMiniFactory service inside printpanel: the
// printer's identity, registration into "myminifactory-config", the start and
// stop of the MQTT link and reports, the service's commands, the job download
// into /data and the status record filled every 5 s. Its worker threads reach
// the screens only through the queued signals below.
#include "cloudprinter/myminifactory/MyMiniFactory.h"

#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class MyminifactoryClient : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kManufacturer = "vantrel";
    static constexpr const char *kModel = "vantrel-tessaro-3";
    static constexpr const char *kVersionText = "1.3.7 20230725";
    static constexpr int kStatusSeconds = 5;
    static constexpr int kRegisterRetrySeconds = 5;
    static constexpr int kDownloadTries = 50;

    MyminifactoryClient();
    // With the library made by the caller (tests give it their environment).
    explicit MyminifactoryClient(std::unique_ptr<myminifactory::MyMiniFactory> library);
    ~MyminifactoryClient() override;

    void initPrinterInfo();
    // 1 a token is stored, 0 the registration thread runs (or already ran), else an error number.
    int registerPrinter();
    int reRegisterPrinter();
    bool getRegisterPrinterStatus() const { return registerPrinterStatus; }
    void setRegisterPrinterStatus(bool registered) { registerPrinterStatus = registered; }
    // 0 running, -1 failed (and nothing left running). Any thread.
    int startRunMyminifactoryClient();
    void stopRunMyminifactoryClient();
    bool isRunning() const { return running; }

    myminifactory::PrinterInfo &getPrinterInfo() { return printerInfo; }
    myminifactory::PrinterStatus getPrinterStatus();
    int setPrinterStatus(bool reportNow);
    void getCurrentDownloadProgress(int &percent);
    void setCurrentDownloadProgress(int percent);
    bool isCloudJobPrinting() const { return cloudJobPrinting; }
    int getPrintUsedTimeValue() const { return printUsedTime; }
    // The cloud connect state this client last set (3 running, 0 not).
    int cloudConnectState() const { return m_cloudState; }

    // The end of a print, from the printing screen (GUI thread).
    void completePrint();
    void cancelPrint();
    // Whether a print job runs, from the printing screen's reports: the status
    // loop says "printing" only while one does.
    void setPrintActive(bool active) { m_printActive = active; }
    bool printActive() const { return m_printActive; }

    // Library callbacks (bound to this object).
    void actionCB(const myminifactory::ActionParam &param);
    void connectLostCB(const std::string &cause);
    void download(double total, double now);
    void downloadResule(int result, const std::string &message);
    int doDownloadPrintFile();
    void getPrintUsedTime(const std::string &path);

    // The job file for an object name from the service: a plain name inside /data.
    static std::string jobFilePath(const std::string &objectName);

    void emitSignalRegisterPrinterSuccessful();
    void emitCloudDownloadProgressShow(QString title, QString text);
    void emitCloudDownloadProgressClose();
    void emitCloudDownloadErrorDialogShow(QString title, QString text);
    void emitstartPrintFile(QString path);

    // The filament load and manual-feed pages, installed by their screens;
    // the change-filament page is asked through the print job's pages.
    static std::function<bool()> loadFilamentOpen;
    static std::function<bool()> manualLoadFilamentOpen;

signals:
    void sig_registerPrinterSuccessful();
    void sig_cloudDownloadProgressShow(QString title, QString text);
    void sig_cloudDownloadProgressClose();
    void sig_cloudDownloadErrorDialogShow(QString title, QString text);
    void sig_cloudstartprint(QString path);
    void sig_cloudprintpause();
    void sig_cloudprintresume();
    void sig_cloudprintcancel();

private:
    void registerPrinterPthread();
    void downloadPrintFilePthread();
    void updatePrinterStatusPthread();
    void setStatus(int status);
    void setCloudState(int state);
    bool changeFilamentOpen() const;
    bool anyFilamentPageOpen() const;
    bool waitOrStop(std::mutex &mutex, std::condition_variable &wake, const bool &stop, int seconds);

    myminifactory::PrinterInfo printerInfo;
    std::unique_ptr<myminifactory::MyMiniFactory> myMiniFactory;
    myminifactory::PrinterStatus printerStatus;
    std::mutex statusMutex;
    std::mutex progressMutex;
    std::string printerToken;
    std::mutex runMutex;  // start and stop of the link come from several threads

    std::thread registerThread;
    std::atomic<bool> m_registering{false};
    std::mutex registerMutex;
    std::condition_variable registerWake;
    bool registerStop = false;

    std::thread statusThread;
    std::mutex statusLoopMutex;
    std::condition_variable statusWake;
    bool statusStop = false;

    std::thread downloadThread;
    std::atomic<bool> m_downloading{false};
    std::atomic<bool> m_downloadCancelled{false};

    std::atomic<bool> registerPrinterStatus{false};
    std::atomic<bool> running{false};
    std::atomic<bool> cloudJobPrinting{false};
    std::atomic<bool> m_printActive{false};
    std::atomic<int> m_cloudState{0};
    int currentDownloadProgress = 0;
    std::atomic<int> printUsedTime{0};

    // The job in hand: written by the command callback, read by the download.
    std::mutex jobMutex;
    std::string jobTaskId;
    std::string jobObjectName;
};
