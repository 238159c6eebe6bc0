#pragma once
// Keeps the printer's four packages (kernel, control, library, software)
// current: checks the update server at the first connection and then about
// every twelve hours, fetches and verifies what it offers into the package
// folders under "/opt/PROGRAM/", publishes a small state machine for the update
// screen, and installs the packages into version folders when the user agrees.
#include <QtCore/QObject>
#include <QtCore/QString>

#include <atomic>
#include <mutex>
#include <pthread.h>
#include <string>
#include <vector>

#include "UpdateManager/ztupserver/UpdateServer.h"

enum update_firmware_process {
    process_checking = 0,
    process_download_start = 1,
    process_downloading = 2,
    process_new_version = 3,
    process_error = 4,
    process_decompressing = 5,
    process_installing = 6,
    process_completed = 7,
    process_latest = 8,
};

// The installed versions that the main window hands over for a check.
struct current_version {
    std::string sn;
    std::string kernelVersion;
    std::string controlVersion;
    std::string libraryVersion;
    std::string softwareVersion;
};

class UpdateManager : public QObject {
    Q_OBJECT
public:
    struct download_packet_info {
        ztupserver::PackageType type = ztupserver::kernel;
        std::string path;
        std::string version;
        std::string md5;
        bool replaced = false;  // step 3 swapped it with an installed folder of the same version
    };
    // What an installation did with one package.
    struct install_result {
        ztupserver::PackageType type = ztupserver::kernel;
        std::string version;
        bool installed = false;
    };

    static constexpr int kRequestTimeoutS = 30;
    static constexpr int kCheckIntervalTicks = 43200;  // one-second ticks between checks
    static constexpr int kCheckRetryMs = 2000;
    static constexpr int kInstallScriptLimitMs = 10 * 60 * 1000;
    static constexpr const char *kProgramRoot = "/opt/PROGRAM/";
    static constexpr const char *kPid = "0008";
    static constexpr const char *kMachineName = "Vortano 3";

    UpdateManager();
    // With an explicit server list (tests).
    explicit UpdateManager(const std::vector<std::string> &servers);
    ~UpdateManager() override;

    // The ticks between checks (tests shorten the twelve hours).
    void setCheckIntervalTicks(int ticks) { checkIntervalTicks = ticks; }

    void checkUpdate(current_version &version);
    void startCheckUpdatePthread();
    void stopCheckUpdatePthread();

    void setCheckUpdateStatus(bool status);
    bool getCheckUpdateStatus();
    void setCurrentFirmwareUpdateProcess(update_firmware_process process);
    void getCurrentFirmwareUpdateProcess(update_firmware_process &process);
    void setCurrentPacketDownloadProgress(ztupserver::PackageType type, int progress);
    void getCurrentPacketDownloadProgress(ztupserver::PackageType &type, int &progress);
    void getPackageUpdateInfo(ztupserver::PackageUpdateInfo &info);
    // The reason of the last failure, for the update screen; empty when none.
    QString lastError();

    int checkUpdateFromUpdateSever();
    void checkCB(ztupserver::PackageUpdateInfo info);
    int downloadLatestVersion();
    void downloadProgressCB(ztupserver::PackageType type, double total, double done);
    void downloadFinishedCB(int code, const std::string &text);
    int checkAllPacketDamage();
    int checkPacketDamage(std::string &path, std::string &md5);
    void getFileMD5SUM(std::string &path, std::string &md5);
    static void versionDetail(QString const &text, int &major, int &minor, int &patch);
    void errorOccured(int code, const std::string &message);
    int stopDownloadVersion();

    // Installation; 0 when every package was installed, -1 when one or more
    // were not (state process_error): each of those is left as it was
    // installed before, and lastInstallResults() tells which.
    int startInstallUpdatePackets();
    int decompressPacketToTempDir();
    int checkDecompressedPacketDamage();
    int renameTempDirToVersionDir();
    int upgradeFirewareToPrinter();
    // Per package of the last installation that reached its scripts; empty
    // when it stopped before any folder was touched.
    std::vector<install_result> lastInstallResults();
    static const char *typeName(ztupserver::PackageType type);

    // The folder of a package type below the root ("<root>/opt/PROGRAM/software").
    static std::string packageFolder(ztupserver::PackageType type);
    // The archive's file name from its URL, or empty when the URL's last
    // component is no plain file name.
    static std::string archiveNameFromUrl(const std::string &url);
    // A version text usable as a version folder name (digits joined by dots).
    static bool validVersionName(const std::string &version);

    std::vector<download_packet_info> downloadPackets;

signals:
    void sig_findNewVersion();
    void sig_isTheLatestVersion();
    void sig_upgradeCompleted();

protected:
    // Called before each change of a version folder (tests cut the power there).
    virtual void beforeRename(const std::string &from, const std::string &to);

private:
    void init();
    void restorePackage(const download_packet_info &d);
    void fail(const QString &reason);
    friend void *checkUpdatePthread(void *arg);
    void checkLoop();

    ztupserver::UpdateServer updateServer;
    ztupserver::CheckParam checkParam;
    ztupserver::PackageUpdateInfo packageUpdateInfo;
    update_firmware_process currentProcess = process_checking;
    bool checkStatus = true;
    ztupserver::PackageType packetType = ztupserver::kernel;
    int packetProgress = 0;
    pthread_t checkThread{};
    bool checkThreadStarted = false;
    std::atomic<int> checkIntervalTicks{kCheckIntervalTicks};
    QString failure;
    std::vector<install_result> installResults;
    std::mutex processMutex, progressMutex, checkStatusMutex, updateInfoMutex, failureMutex;
};

void *checkUpdatePthread(void *arg);
