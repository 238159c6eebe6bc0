/*
 * Takes the printer's packages from a server check to installed version folders and publishes one
 * state value for the screen to poll. checkLoop sends the check from its own thread; the answer
 * arrives in checkCB, which starts the download of archives not yet on disk, and
 * downloadFinishedCB verifies them and reports a new version. Installation is a separate call that
 * works on the downloadPackets list left by the last check: unpack, verify, swap folders, run
 * scripts. The state, the progress, the offer and the failure reason have separate mutexes, and a
 * failed step ends in fail().
 */
#include "UpdateManager/UpdateManager.h"

#include "UpdateManager/packagearchive.h"
#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "platform/vendor.h"
#include "platform/versionfolders.h"

#include <QtCore/QDebug>
#include <QtCore/QStringList>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *kSource = "UpdateManager/UpdateManager";
// Both tables are indexed by the PackageType value, so their order must follow the enum: index 3
// is "software/" here and "software" below.
const char *const kTypeFolders[] = {"kernel/", "control/", "library/", "software/"};
const char *const kTypeNames[] = {"kernel", "control", "library", "software"};

// Types arrive in server offers, so this test has to come before a type is used as an index into
// the tables above.
bool validType(ztupserver::PackageType t) { return t >= ztupserver::kernel && t <= ztupserver::software; }

bool isRegularFile(const std::string &path)
{
    // lstat does not follow links, so a symbolic link counts as no regular file even when it
    // points to one.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// "/opt/PROGRAM/software/a.tar.gz" gives "/opt/PROGRAM/software". The path must contain a slash;
// without one the whole text comes back.
std::string parentFolder(const std::string &path) { return path.substr(0, path.find_last_of('/')); }

}  // namespace

UpdateManager::UpdateManager() : QObject(nullptr), updateServer(kRequestTimeoutS, false)
{
    qCritical() << kSource << "UpdateManager" << " testEnv : false";
    init();
}

UpdateManager::UpdateManager(const std::vector<std::string> &servers)
    : QObject(nullptr), updateServer(kRequestTimeoutS, servers)
{
    init();
}

void UpdateManager::init()
{
    // The callback keeps a bare pointer to this object, which is why the destructor waits for the
    // client to become idle.
    updateServer.setErrorCB([this](int code, const std::string &message) { errorOccured(code, message); });
    const std::string root = tessaro::rootPath(kProgramRoot);
    if (::access(root.c_str(), F_OK) != 0) {
        // Under a test or demo root the folders above may be missing too.
        std::error_code ignored;
        // The root ends in a slash, so the first parent_path() only drops that slash:
        // "/opt/PROGRAM/" becomes "/opt/PROGRAM" and then "/opt". The last folder is left to the
        // mkdir below.
        std::filesystem::create_directories(std::filesystem::path(root).parent_path().parent_path(), ignored);
        ::mkdir(root.c_str(), 0777);
    }
    for (const char *folder : kTypeFolders) {
        const std::string path = root + folder;
        if (::access(path.c_str(), F_OK) != 0)
            ::mkdir(path.c_str(), 0777);
    }
}

UpdateManager::~UpdateManager()
{
    qCritical() << kSource << "~UpdateManager";
    // The client's threads call back into this object: let them end first.
    stopCheckUpdatePthread();
    // The check thread is already joined here; were it still running, it could start another check
    // after the stop.
    updateServer.stopDownload();
    updateServer.waitIdle();
}

std::string UpdateManager::packageFolder(ztupserver::PackageType type)
{
    // An unknown type falls back to the kernel folder, so callers that handle offers test the type
    // themselves. The table's trailing slash is removed because they add their own.
    std::string folder = tessaro::rootPath(kProgramRoot) + kTypeFolders[validType(type) ? type : 0];
    folder.pop_back();
    return folder;
}

std::string UpdateManager::archiveNameFromUrl(const std::string &url)
{
    // The path's last component: a query or fragment is no part of a file name.
    const std::string path = url.substr(0, url.find_first_of("?#"));
    // "a/b/pkg.tar.gz?x=1" has lost its query by now and gives "pkg.tar.gz"; "a/b/" gives an empty
    // name, which is refused below.
    const size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // The name becomes a path beside the version folders: nothing that names a
    // folder, and not the unpacking folder either.
    if (name.empty() || name == "." || name == ".." || name == "temp" || name.find('\0') != std::string::npos ||
        validVersionName(name))
        return std::string();
    return name;
}

bool UpdateManager::validVersionName(const std::string &version)
{
    if (version.empty() || version.size() > 64)
        return false;
    // True while the current part has at least one digit. "1.2" passes; "1..2" stops at the second
    // dot, ".1" at the first, and "1." ends with the flag false.
    bool digit = false;
    for (char c : version) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && digit) {
            digit = false;
        } else {
            return false;
        }
    }
    return digit;
}

void UpdateManager::versionDetail(QString const &text, int &major, int &minor, int &patch)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    int values[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        values[i] = parts[i].toInt();  // 0 when not a number
    major = values[0];
    minor = values[1];
    patch = values[2];
}

void UpdateManager::checkUpdate(current_version &version)
{
    // This only fills the request; checkUpdateFromUpdateSever sends it. Call it before the check
    // thread is started, because checkStatus begins as true and the loop's first pass already
    // sends checkParam, which no mutex guards.
    checkParam.sn = version.sn;
    checkParam.vid = tessaro::vendorIdText();
    checkParam.pid = kPid;
    checkParam.name = kMachineName;
    checkParam.oemName.clear();
    versionDetail(QStringLiteral("1.0.0"), checkParam.hardwareVersion.major, checkParam.hardwareVersion.minor,
                  checkParam.hardwareVersion.patch);
    checkParam.hardwareVersion.buildTime = 0;
    const std::string *texts[] = {&version.kernelVersion, &version.controlVersion, &version.libraryVersion,
                                  &version.softwareVersion};
    // The index doubles as the package type, so the texts above must stand in enum order.
    for (int t = 0; t < 4; ++t) {
        ztupserver::PkgVersionInfo v;
        v.type = static_cast<ztupserver::PackageType>(t);
        versionDetail(QString::fromStdString(*texts[t]), v.major, v.minor, v.patch);
        checkParam.packageVersions.push_back(v);
    }
}

void *checkUpdatePthread(void *arg)
{
    static_cast<UpdateManager *>(arg)->checkLoop();
    return nullptr;
}

void UpdateManager::startCheckUpdatePthread()
{
    // The flag has no lock, so starting and stopping belong on one thread. A failed pthread_create
    // leaves it false and a later call can try again.
    if (checkThreadStarted)
        return;
    if (pthread_create(&checkThread, nullptr, &checkUpdatePthread, this) != 0) {
        qDebug() << kSource << "startCheckUpdatePthread" << "create pthread error";
        return;
    }
    checkThreadStarted = true;
}

void UpdateManager::stopCheckUpdatePthread()
{
    if (!checkThreadStarted)
        return;
    // The request takes effect only in the loop's sleep, so the join can last as long as a check
    // call that is under way.
    pthread_cancel(checkThread);
    pthread_join(checkThread, nullptr);
    checkThreadStarted = false;
}

// The check thread is cancelled only while it sleeps, never inside a lock or
// a write of the log.
static void cancellableSleepMs(int64_t ms)
{
    pthread_setcancelstate(PTHREAD_CANCEL_ENABLE, nullptr);
    // A cancel request that came while cancelling was disabled is still pending and is taken here,
    // before another sleep begins.
    pthread_testcancel();
    tessaro::scaledSleepMs(ms);
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
}

void UpdateManager::checkLoop()
{
    // A new thread starts with cancelling enabled; from here on only cancellableSleepMs opens it.
    pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, nullptr);
    qDebug() << kSource << "checkUpdatePthread" << "start";
    int counter = checkIntervalTicks;
    for (;;) {
        if (getCheckUpdateStatus()) {
            // checkStatus stays true when the request fails, so the next pass tries again after
            // kCheckRetryMs, without touching the counter.
            if (checkUpdateFromUpdateSever() != 0) {
                cancellableSleepMs(kCheckRetryMs);
                continue;
            }
            setCheckUpdateStatus(false);
            // One less, because this pass also sleeps a second. With an interval of 3 a check on
            // pass 0 leaves 2, passes 1 and 2 count down to 0, pass 3 requests a check and pass 4
            // sends it.
            counter = checkIntervalTicks - 1;
        } else if (counter <= 0) {
            update_firmware_process p;
            getCurrentFirmwareUpdateProcess(p);
            // Only a finished state allows a new check. During a download, an installation or
            // while a found version waits for the user, a check would rebuild downloadPackets
            // under them, so the loop waits another full interval.
            if (p == process_latest || p == process_error)
                setCheckUpdateStatus(true);
            counter = checkIntervalTicks;
        } else {
            --counter;
        }
        cancellableSleepMs(1000);
    }
}

void UpdateManager::setCheckUpdateStatus(bool status)
{
    std::lock_guard<std::mutex> l(checkStatusMutex);
    checkStatus = status;
}

bool UpdateManager::getCheckUpdateStatus()
{
    std::lock_guard<std::mutex> l(checkStatusMutex);
    return checkStatus;
}

void UpdateManager::setCurrentFirmwareUpdateProcess(update_firmware_process process)
{
    std::lock_guard<std::mutex> l(processMutex);
    currentProcess = process;
}

void UpdateManager::getCurrentFirmwareUpdateProcess(update_firmware_process &process)
{
    std::lock_guard<std::mutex> l(processMutex);
    process = currentProcess;
}

void UpdateManager::setCurrentPacketDownloadProgress(ztupserver::PackageType type, int progress)
{
    // Type and percentage change under one lock, so a reader cannot pair one package's name with
    // another's progress.
    std::lock_guard<std::mutex> l(progressMutex);
    packetType = type;
    packetProgress = progress;
}

void UpdateManager::getCurrentPacketDownloadProgress(ztupserver::PackageType &type, int &progress)
{
    std::lock_guard<std::mutex> l(progressMutex);
    type = packetType;
    progress = packetProgress;
}

void UpdateManager::getPackageUpdateInfo(ztupserver::PackageUpdateInfo &info)
{
    // The caller gets its own copy and can walk the packages without holding the lock.
    std::lock_guard<std::mutex> l(updateInfoMutex);
    info = packageUpdateInfo;
}

QString UpdateManager::lastError()
{
    std::lock_guard<std::mutex> l(failureMutex);
    return failure;
}

void UpdateManager::fail(const QString &reason)
{
    qDebug() << kSource << "fail" << reason;
    {
        // The reason is stored before the state changes, so a poller that sees process_error finds
        // the matching text. The two locks are taken one after the other, never nested.
        std::lock_guard<std::mutex> l(failureMutex);
        failure = reason;
    }
    // Every failure ends in the state from which the next check runs.
    setCurrentFirmwareUpdateProcess(process_error);
}

int UpdateManager::checkUpdateFromUpdateSever()
{
    setCurrentFirmwareUpdateProcess(process_checking);
    {
        std::lock_guard<std::mutex> l(failureMutex);
        failure.clear();
    }
    // A nonzero result leaves the state at process_checking, and checkLoop sends the request
    // again.
    const int rc = updateServer.checkUpdate(checkParam, [this](ztupserver::PackageUpdateInfo info) { checkCB(info); });
    if (rc != 0)
        printf("check download error: %d\n", rc);
    return rc;
}

void UpdateManager::checkCB(ztupserver::PackageUpdateInfo info)
{
    {
        // Stored before the answer is judged, so the screen's update records reflect an empty or
        // failed answer too.
        std::lock_guard<std::mutex> l(updateInfoMutex);
        packageUpdateInfo = info;
    }
    printf("updated package: result(%d), message(%s), package count(%u)\n", info.result, info.message.c_str(),
           static_cast<unsigned>(info.packages.size()));
    // An empty list means up to date only with result 0. When packages are offered, they are
    // processed whatever the result says.
    if (info.packages.empty()) {
        if (info.result != 0) {
            // A check that reached no server is not "up to date".
            fail(QStringLiteral("check failed: %1").arg(info.result));
            return;
        }
        setCurrentFirmwareUpdateProcess(process_latest);
        emit sig_isTheLatestVersion();
        return;
    }
    for (const ztupserver::PackageInfo &p : info.packages) {
        // The offer has not been vetted yet; an unknown type is left out of the log here and
        // refused in downloadLatestVersion.
        if (validType(p.type))
            printf("%s\n", kTypeNames[p.type]);
        printf("%s\n%s\n%s\n....................\n", p.version.c_str(), p.md5.c_str(), p.url.c_str());
    }
    fflush(stdout);
    downloadLatestVersion();
}

int UpdateManager::downloadLatestVersion()
{
    setCurrentFirmwareUpdateProcess(process_download_start);
    ztupserver::PackageUpdateInfo info;
    getPackageUpdateInfo(info);
    ztupserver::DownloadParam param;
    param.vid = tessaro::vendorIdText();
    param.pid = kPid;
    param.sessionId = info.sessionId;
    // The list is rebuilt from the current offer and later drives the installation, so it holds
    // all offered packages, including those that need no download.
    downloadPackets.clear();
    for (const ztupserver::PackageInfo &p : info.packages) {
        const std::string name = archiveNameFromUrl(p.url);
        // One unusable entry refuses the whole offer. The list is emptied so that a part of the
        // offer cannot be installed.
        if (!validType(p.type) || name.empty() || !validVersionName(p.version)) {
            downloadPackets.clear();
            fail(QStringLiteral("unusable package offer: %1").arg(QString::fromStdString(p.url)));
            return -1;
        }
        download_packet_info d;
        d.type = p.type;
        d.path = packageFolder(p.type) + "/" + name;
        d.version = p.version;
        d.md5 = p.md5;
        printf("dInfo.dest = %s\n", d.path.c_str());
        downloadPackets.push_back(d);
        // An intact archive from an earlier check is not fetched again, and a damaged one is
        // deleted by the call. With four offers and two good archives on disk, param.packages gets
        // two entries and downloadPackets four.
        if (checkPacketDamage(d.path, d.md5) != 0) {
            ztupserver::PkgDownloadInfo dl;
            dl.type = p.type;
            dl.version = p.version;
            dl.url = p.url;
            dl.destination = d.path;
            param.packages.push_back(dl);
        }
    }
    // Everything is already on disk, so no finish callback will come and the new version is
    // reported from here.
    if (param.packages.empty()) {
        qDebug() << "download success";
        setCurrentFirmwareUpdateProcess(process_new_version);
        emit sig_findNewVersion();
        return 0;
    }
    const int rc = updateServer.download(
        param, [this](int code, const std::string &text) { downloadFinishedCB(code, text); },
        [this](ztupserver::PackageType type, double total, double done) { downloadProgressCB(type, total, done); });
    if (rc != 0) {
        qDebug() << "download error: " << rc;
        fail(QStringLiteral("download could not start: %1").arg(rc));
        return -1;
    }
    {
        // The callbacks may have run before download() returned. Testing and setting under one
        // lock keeps a process_new_version or process_error they have set from being overwritten.
        std::lock_guard<std::mutex> l(processMutex);
        if (currentProcess == process_download_start)
            currentProcess = process_downloading;
    }
    return 0;
}

void UpdateManager::downloadProgressCB(ztupserver::PackageType type, double total, double done)
{
    // Without a usable total there is no percentage; this also keeps zero out of the division.
    if (total <= 1.0)
        return;
    // Adding 0.5 rounds to the nearest whole number: 200 of 300 gives 66.67, then 67.17, and is
    // cut to 67.
    const int percent = static_cast<int>(done * 100.0 / total + 0.5);
    setCurrentPacketDownloadProgress(type, percent);
    qDebug() << kSource << "downloadProgressCB" << percent;
}

void UpdateManager::downloadFinishedCB(int code, const std::string &text)
{
    qDebug() << "download completed";
    if (code != 0) {
        printf("download error.  %s\n", text.c_str());
        fflush(stdout);
        fail(QString::fromStdString(text));
        return;
    }
    // All archives are hashed again, including those that were kept from an earlier check.
    if (checkAllPacketDamage() == 0) {
        setCurrentFirmwareUpdateProcess(process_new_version);
        emit sig_findNewVersion();
        qDebug() << "download success";
    } else {
        fail(QStringLiteral("downloaded package failed its MD5 check"));
    }
}

int UpdateManager::checkAllPacketDamage()
{
    // Stops at the first bad archive. The later ones stay on disk and are hashed again when the
    // next offer names them.
    for (download_packet_info &d : downloadPackets) {
        if (checkPacketDamage(d.path, d.md5) != 0) {
            if (isRegularFile(d.path))
                ::unlink(d.path.c_str());
            return -1;
        }
    }
    return 0;
}

int UpdateManager::checkPacketDamage(std::string &path, std::string &md5)
{
    // A missing file or a link fails without being deleted; a regular file with the wrong digest
    // is removed below, so the next download starts afresh.
    if (!isRegularFile(path))
        return -1;
    std::string actual;
    getFileMD5SUM(path, actual);
    // Exact: the announced digest is lower-case hexadecimal, as the server sends it.
    if (actual == md5)
        return 0;
    ::unlink(path.c_str());
    return -1;
}

void UpdateManager::getFileMD5SUM(std::string &path, std::string &md5)
{
    md5 = updatepkg::fileMd5Text(path);
    printf("%s\n", md5.c_str());
}

void UpdateManager::errorOccured(int code, const std::string &message)
{
    // Only logs. The state changes through the return codes and the finish callbacks, not here.
    printf("error occured: code (%d), message (%s)\n", code, message.c_str());
    fflush(stdout);
}

int UpdateManager::stopDownloadVersion()
{
    printf("stop download\n");
    return updateServer.stopDownload();
}

// Installation.
//
// An installed version is never removed before its replacement is whole and in
// place: the new files are unpacked into "temp", and step 3 swaps "temp" with an
// existing folder of the same version in one rename, so a power cut at any point
// leaves either the old or the new folder under the version's name. The old files
// stay in "temp" until the package's script has run; a failing script swaps them
// back (or moves aside a version that was not installed before). The new folder
// carries a mark until its script has succeeded, so the launcher finishes that
// restore when a power cut came first.

int UpdateManager::startInstallUpdatePackets()
{
    {
        // Old results must go first: an installation that stops early would otherwise report those
        // of the previous one.
        std::lock_guard<std::mutex> l(failureMutex);
        installResults.clear();
    }
    // Every folder name is checked before any folder is touched.
    for (const download_packet_info &d : downloadPackets) {
        if (!validType(d.type) || !validVersionName(d.version)) {
            fail(QStringLiteral("package version %1 is not a version").arg(QString::fromStdString(d.version)));
            return -1;
        }
    }
    // The second step runs only if the first succeeded. Up to here only "temp" folders have been
    // written, so removing them undoes the attempt.
    if (decompressPacketToTempDir() != 0 || checkDecompressedPacketDamage() != 0) {
        for (const download_packet_info &d : downloadPackets)
            updatepkg::removeTree(parentFolder(d.path) + "/temp");
        ::sync();
        return -1;  // fail() has set process_error
    }
    // This step restores the folders and removes "temp" itself when it fails.
    if (renameTempDirToVersionDir() != 0) {
        ::sync();
        return -1;
    }
    return upgradeFirewareToPrinter();
}

void UpdateManager::beforeRename(const std::string &, const std::string &) {}

int UpdateManager::decompressPacketToTempDir()
{
    setCurrentFirmwareUpdateProcess(process_decompressing);
    for (download_packet_info &d : downloadPackets) {
        // "temp" lies beside the version folders and thus normally on the same file system, which
        // a rename needs.
        const std::string temp = parentFolder(d.path) + "/temp";
        // Leftovers of an interrupted installation would otherwise mix with the new files.
        updatepkg::removeTree(temp);
        ::mkdir(temp.c_str(), 0775);
        ::sync();
        // Only the archive the server vouched for is opened.
        if (checkPacketDamage(d.path, d.md5) != 0) {
            fail(QStringLiteral("package archive %1 failed its MD5 check").arg(QString::fromStdString(d.path)));
            return -1;
        }
        std::string error;
        const bool ok = updatepkg::extractTarGz(d.path, temp, error);
        ::sync();
        if (!ok) {
            qDebug() << kSource << "decompressPacketToTempDir" << QString::fromStdString(error);
            fail(QStringLiteral("package refused: %1").arg(QString::fromStdString(error)));
            return -1;
        }
    }
    return 0;
}

int UpdateManager::checkDecompressedPacketDamage()
{
    for (download_packet_info &d : downloadPackets) {
        const std::string temp = parentFolder(d.path) + "/temp";
        std::string error;
        if (!updatepkg::verifyMd5List(temp, error)) {
            qDebug() << "md5sum.list check error.";
            fail(QString::fromStdString(error));
            return -1;
        }
    }
    // Archives are deleted only after all packages have passed. If one fails above, the archives
    // stay and the next check can use them without a download.
    for (download_packet_info &d : downloadPackets)
        ::unlink(d.path.c_str());
    return 0;
}

int UpdateManager::renameTempDirToVersionDir()
{
    for (download_packet_info &d : downloadPackets) {
        const std::string folder = parentFolder(d.path);
        const std::string temp = folder + "/temp";
        const std::string version = folder + "/" + d.version;
        struct stat st {};
        // Kept in the packet because it decides here how the folder is moved and which kind of
        // mark it gets.
        d.replaced = ::lstat(version.c_str(), &st) == 0;
        // The installed folder goes back under its name as it is, with no mark.
        const bool marked = (!d.replaced || tessaro::confirmInstall(version)) &&
                            tessaro::markUnconfirmedInstall(temp, d.replaced);
        bool moved = false;
        // The mark is written into "temp" before the move, so the new folder never stands under
        // the version's name without it.
        if (marked) {
            beforeRename(temp, version);
            // A plain rename cannot replace a folder that has files in it, so an installed version
            // is exchanged; a name not yet in use takes a plain rename.
            moved = d.replaced ? tessaro::exchangeFolders(temp, version) : ::rename(temp.c_str(), version.c_str()) == 0;
        }
        // Saved at once, since sync and the string work below could change errno.
        const int error = errno;
        ::sync();
        if (!moved) {
            // The packages before this one are whole and in place; put them back
            // as they were, so that nothing half-done stays.
            const QString reason = QStringLiteral("version folder %1 could not be put in place: %2")
                                       .arg(QString::fromStdString(version), QString::fromLocal8Bit(strerror(error)));
            // Stops at the failing package, whose own move did not happen. If the third of four
            // fails, the first and second are restored.
            for (download_packet_info &done : downloadPackets) {
                if (&done == &d)
                    break;
                restorePackage(done);
            }
            // Only after all restores, because the replaced files they bring back are in "temp".
            for (const download_packet_info &any : downloadPackets)
                updatepkg::removeTree(parentFolder(any.path) + "/temp");
            fail(reason);
            return -1;
        }
    }
    return 0;
}

void UpdateManager::restorePackage(const download_packet_info &d)
{
    const std::string folder = parentFolder(d.path);
    beforeRename(folder + "/" + d.version, folder + "/temp");
    // The old files back under the version's name, or a new version moved to
    // "temp"; the older versions stay for the launcher.
    std::string error;
    // A failed restore is only logged; the callers already report the failure that led to it.
    if (!tessaro::undoUnconfirmedInstall(folder, d.version, error))
        qCritical() << kSource << "restorePackage" << QString::fromStdString(error);
}

int UpdateManager::upgradeFirewareToPrinter()
{
    setCurrentFirmwareUpdateProcess(process_installing);
    QStringList failures;
    std::vector<install_result> results;
    // Packages are independent here: a failed one is restored and noted, and the loop goes on with
    // the next.
    for (download_packet_info &d : downloadPackets) {
        if (!validType(d.type))
            continue;
        const std::string folder = parentFolder(d.path);
        const std::string version = folder + "/" + d.version;
        const std::string script = version + "/run.sh";
        printf("%s\n", script.c_str());
        fflush(stdout);
        bool installed = true;
        QString failure;
        // A package without a regular run.sh has nothing to run and goes straight to confirmation.
        if (isRegularFile(script)) {
            tessaro::ProcessOptions options;
            options.searchPath = false;
            const tessaro::ProcessResult r =
                tessaro::runProcess({script}, static_cast<int>(tessaro::scaledMs(kInstallScriptLimitMs)), options);
            // The text ends with the start error, "time limit" or the exit code, for example
            // "install script of control failed: 3".
            if (!r.ok())
                failure = QStringLiteral("install script of %1 failed: %2")
                              .arg(QString::fromLatin1(kTypeNames[d.type]))
                              .arg(r.started ? (r.timedOut ? QStringLiteral("time limit") : QString::number(r.exitCode))
                                             : QString::fromStdString(r.errorText));
        }
        // The mark goes before the replaced files do: a cut between the two keeps the new version.
        if (failure.isEmpty() && !tessaro::confirmInstall(version))
            failure = QStringLiteral("install of %1 could not be confirmed").arg(QString::fromLatin1(kTypeNames[d.type]));
        // This must come before "temp" is removed below, as the replaced version is still in
        // there.
        if (!failure.isEmpty()) {
            // A package whose script failed goes back to what was installed before.
            restorePackage(d);
            installed = false;
            failures << failure;
        }
        // What "temp" holds now (the replaced files, or those of the failed package) is no longer needed.
        updatepkg::removeTree(folder + "/temp");
        ::sync();
        results.push_back({d.type, d.version, installed});
    }
    {
        // Published before the final state is set, so a poller that sees process_error or
        // process_completed can already read the results.
        std::lock_guard<std::mutex> l(failureMutex);
        installResults = results;
    }
    if (!failures.isEmpty()) {
        // Several failures are joined into one reason, separated by semicolons; the packages that
        // succeeded stay installed.
        fail(failures.join(QStringLiteral("; ")));
        return -1;
    }
    // The signal goes out before the state changes, so a directly connected slot still reads
    // process_installing.
    emit sig_upgradeCompleted();
    setCurrentFirmwareUpdateProcess(process_completed);
    return 0;
}

std::vector<UpdateManager::install_result> UpdateManager::lastInstallResults()
{
    // failureMutex guards the results as well as the failure text.
    std::lock_guard<std::mutex> l(failureMutex);
    return installResults;
}

const char *UpdateManager::typeName(ztupserver::PackageType type)
{
    return validType(type) ? kTypeNames[type] : "";
}
