#pragma once
// The printer's client of the maker's own cloud: registration, the status
// report every interval with a camera snapshot, every answer handed to a
// notify callback, whether the service is reachable, and job downloads. It
// knows nothing of printing; the printer side fills the records and owns it.
#include "cloudprinter/makercloud/CloudRecords.h"
#include "cloudprinter/makercloud/NetworkManager.h"

#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

class CloudClient {
public:
    using NotifyCallback = void (*)(void *userData, StatusRsp *rsp);
    using ConnectionChangeCallback = void (*)(void *userData);
    using SnapshotCallback = void (*)(void *userData, std::string &path);

    static constexpr long kDefaultTimeout = 10;

    CloudClient(const std::string &baseUrl, int interval, long timeout);
    ~CloudClient();
    CloudClient(const CloudClient &) = delete;
    CloudClient &operator=(const CloudClient &) = delete;

    long getTimeout();
    int setTimeout(long timeout);
    int getInterval();
    int setInterval(int interval);

    int getPrinterInfo(PrinterInfo &out);
    int setPrinterInfo(PrinterInfo &info);
    int getStatus(PrinterStatus &out);
    int changeStatus(const PrinterStatus &status);
    int setStatus(const PrinterStatus &status);
    int reportStatus(const PrinterStatus &status);

    int setNotify(NotifyCallback callback, void *userData);
    int doNotify(StatusRsp *rsp);
    int getConnectionStatus(bool &out);
    int setConnectionStatus(bool connected);
    int setConnectionChangeNotify(ConnectionChangeCallback callback, void *userData);
    int doConnectionStatusNotify();

    int setSnapshotGenerateCB(SnapshotCallback callback, void *userData);
    int generateSnapshot();
    std::string snapshot();
    int updateSnapshot(const std::string &path);

    int registerPrinter(PrinterInfo &info);
    int run();
    int stop();
    int download(const std::string &path, const std::string &destPath, NetworkManager::ProgressFunction progress,
                 void *data);

    // Ends the downloads in progress at once (the owner is going away).
    void abortDownloads() { manager->abortDownloads(); }

    int readRegistrationCodeFromLocal(const std::string &filePath, std::string &code);
    int saveRegistrationCodeToLocal(const std::string &filePath, const std::string &code);

    // baseUrl followed by path, or empty when the result would leave the
    // service: another scheme than https, or another host or port than the
    // base address names (a path such as "@host/x" or "//host/x").
    static std::string serviceUrl(const std::string &baseUrl, const std::string &path);

private:
    static void *threadStatus(void *self);
    void statusLoop();
    // One POST of a status; the answer, made safe to act on, in rsp.
    void exchange(const PrinterStatus &status, StatusRsp &rsp, bool keepPrevious);
    bool waitInterval();

    NetworkManager *manager;
    const std::string baseUrl;

    PrinterInfo info;
    std::mutex infoMutex;
    PrinterStatus status;
    std::mutex statusMutex;
    int interval;
    std::mutex intervalMutex;
    NotifyCallback notifyCallback = nullptr;
    void *notifyUserData = nullptr;
    std::mutex notifyMutex;
    bool connected = false;
    ConnectionChangeCallback connectionChangeCallback = nullptr;
    void *connectionChangeUserData = nullptr;
    std::mutex connectionMutex;
    SnapshotCallback snapshotCallback = nullptr;
    void *snapshotUserData = nullptr;
    std::string snapshotBase64;
    std::mutex snapshotMutex;

    pthread_t statusThread{};
    bool threadRunning = false;
    // Ends the status thread at its pause or inside its transfer.
    std::atomic<bool> stopRequested{false};
    std::mutex stopMutex;
    std::condition_variable stopWake;
};

// RFC 4648 Base64 with "=" padding and no line breaks, and its reader, which
// stops at the first "=" or character outside the alphabet.
std::string base64Encode(const unsigned char *data, size_t length);
std::string base64Decode(const std::string &text);
bool isBase64(unsigned char c);
