/*
 * Chooses a version folder for each configured package, sets up the environment and runs the
 * application as a child process, falling back to the second newest versions when the newest fail.
 * Startup drives the steps: the folder scan fills versionMap, and replaceVersionString later reads
 * it to complete paths, so the scan must come first. While runApplication waits for the child, a
 * second thread runs testApplication and, once the child has lived long enough, may delete the
 * versions not in use. Both threads reach versionMap under versionMapMutex; the signal handler
 * shares two atomic integers with the rest.
 */
#include "core.h"

#include "ini.h"
#include "logger/logger.h"
#include "paths.h"
#include "platform/process.h"
#include "platform/timescale.h"
#include "platform/version.h"
#include "platform/versionfolders.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <limits>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <thread>

extern char **environ;

namespace core {

VersionMap versionMap;
std::mutex versionMapMutex;

namespace {

using Clock = std::chrono::steady_clock;

// Indexed by package type, as is names in initVersionMap, so the order must follow kKernelType up
// to kSoftwareType.
const char *const kTypeWords[] = {"kernel", "control", "library", "software"};

std::string bracketed(const std::vector<std::string> &args)
{
    return "[" + joinText(args, " ") + "]";
}

std::string endState(const tessaro::ProcessResult &r)
{
    if (r.signal != 0)
        return std::string("signal: ") + strsignal(r.signal);
    if (r.exitCode >= 0)
        return "exit status " + std::to_string(r.exitCode);
    return r.errorText.empty() ? "wait failed" : r.errorText;
}

bool endedWell(const tessaro::ProcessResult &r)
{
    return r.signal == 0 && r.exitCode == 0;
}

std::optional<VersionInfo> lookup(const std::string &package)
{
    std::lock_guard<std::mutex> guard(versionMapMutex);
    auto it = versionMap.find(package);
    if (it == versionMap.end())
        return std::nullopt;
    return it->second;
}

// A required package: scanned and with a newest version.
bool hasLatest(const std::string &package, const char *notScannedLine, const char *noLatestLine)
{
    auto info = lookup(package);
    if (!info) {
        logger::Error(notScannedLine, package);
        return false;
    }
    if (info->Latest.empty()) {
        logger::Error(noLatestLine);
        return false;
    }
    return true;
}

bool hasSecondary(const std::string &package)
{
    auto info = lookup(package);
    return info && !info->Secondary.empty();
}

// Tells the supervision thread that the main thread has reaped the application,
// so a process id reused by another program is never mistaken for it.
struct Liveness {
    std::mutex lock;
    std::condition_variable changed;
    // Set once, under lock, after the child has been waited for. The object lives on
    // runApplication's stack, which is why the thread is joined before that function returns.
    bool ended = false;
};

void testApplication(pid_t pid, int duration, std::string root, bool secondaryRunning, bool removeFlag,
                     Liveness &liveness)
{
    const auto interval = std::chrono::milliseconds(kProbeIntervalMs);
    // The cast comes before the multiplication: 30 becomes 30000 ms, and a large int times 1000
    // would overflow 32 bits.
    const auto limit = std::chrono::milliseconds(tessaro::scaledMs(static_cast<int64_t>(duration) * 1000));
    std::unique_lock<std::mutex> lock(liveness.lock);
    liveness.changed.wait_for(lock, interval, [&] { return liveness.ended; });
    // The clock starts after the first probe wait, so success is noted somewhat later than
    // duration seconds after the launch, and an application ending right at the limit may count as
    // good in runApplication without any removal here.
    const auto noted = Clock::now();
    for (;;) {
        // Signal 0 sends nothing and just asks whether the process exists; ESRCH alone means gone,
        // since EPERM would come from a live process. The flag is tested first and makes the
        // question needless.
        const bool gone = liveness.ended || (::kill(pid, 0) != 0 && errno == ESRCH);
        if (gone) {
            lock.unlock();
            logger::Info("process (%d) not exist", pid);
            logger::Info("testApplication thread end");
            return;
        }
        if (Clock::now() - noted > limit)
            break;
        // wait_for gives up the lock while it sleeps, which lets runApplication set ended and cut
        // the wait short.
        liveness.changed.wait_for(lock, interval, [&] { return liveness.ended; });
    }
    // Released before the removal, which can take long: runApplication needs this lock to report
    // the end.
    lock.unlock();
    logger::Info("Process (%d) run success", pid);
    if (removeFlag)
        removeVersions(root, secondaryRunning);
    logger::Info("testApplication thread end");
}

// The stop signal that reached the launcher, and the application it passes it on to.
volatile sig_atomic_t g_stopSignal = 0;
volatile sig_atomic_t g_childPid = 0;

extern "C" void passStopSignal(int sig)
{
    // Stored before the child id is read, while runApplication stores the id before it reads the
    // signal. Whichever comes second sees the other's value, so a stop during the start still
    // reaches the application, perhaps twice.
    g_stopSignal = sig;
    const pid_t child = g_childPid;
    // Zero means no child, and kill with 0 would signal the launcher's whole process group.
    if (child > 0)
        ::kill(child, sig);
}

}  // namespace

void forwardStopSignals()
{
    struct sigaction action {};
    action.sa_handler = passStopSignal;
    sigemptyset(&action.sa_mask);
    // Lets restartable system calls such as waitpid resume after the handler instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

bool stopRequested() { return g_stopSignal != 0; }

// Loops run over this copy because removeVersions locks versionMapMutex again inside its loop, and
// one thread may not lock a std::mutex twice.
VersionMap versionMapSnapshot()
{
    std::lock_guard<std::mutex> guard(versionMapMutex);
    return versionMap;
}

std::string describe(const VersionInfo &info)
{
    return "{Type:" + std::to_string(info.Type) + " Latest:" + info.Latest + " Secondary:" + info.Secondary +
           " Temp:" + info.Temp + " Olds:" + bracketed(info.Olds) + "}";
}

std::string describe(const VersionMap &map)
{
    std::string out = "map[";
    bool first = true;
    for (const auto &kv : map) {
        out += (first ? "" : " ") + kv.first + ":" + describe(kv.second);
        first = false;
    }
    return out + "]";
}

// Accepts digit groups joined by single dots: "1.2.10" passes, while "", "1.", ".1", "1..2" and
// "v1" fail, because a dot needs a digit before it and the last character must be a digit.
bool isVersionName(const std::string &name)
{
    bool digitBefore = false;
    for (char c : name) {
        if (c >= '0' && c <= '9') {
            digitBefore = true;
        } else if (c == '.' && digitBefore) {
            digitBefore = false;
        } else {
            return false;
        }
    }
    return digitBefore;
}

bool versionInt(const std::string &name, std::array<int, 3> &numbers, std::string &error)
{
    numbers = {0, 0, 0};
    const std::vector<std::string> pieces = splitText(name, '.');
    for (size_t i = 0; i < pieces.size(); ++i) {
        const std::string &piece = pieces[i];
        // Any decimal number that fits a signed 32-bit integer ("2147483647"),
        // leading zeros included.
        const size_t firstDigit = std::min(piece.find_first_not_of('0'), piece.size());
        const bool digitsOnly = !piece.empty() && piece.find_first_not_of("0123456789") == std::string::npos;
        // The length test runs first, so stoll sees at most ten significant digits and cannot
        // overflow. The added "0" covers "000", whose significant part is empty; "2147483648" has
        // ten digits and fails the last test.
        if (!digitsOnly || piece.size() - firstDigit > 10 ||
            std::stoll("0" + piece.substr(firstDigit)) > std::numeric_limits<int32_t>::max()) {
            error = "version piece \"" + piece + "\" of \"" + name + "\" is not a number in range";
            return false;
        }
        if (i < numbers.size())
            numbers[i] = static_cast<int>(std::stoll("0" + piece.substr(firstDigit)));
    }
    return true;
}

// Compares as numbers, so "1.10.0" is above "1.9.0" and "1.2" equals "1.2.0". Zero also stands for
// an unreadable name; callers tell the two apart by error, which must be empty on entry because
// success leaves it untouched.
int versionCompare(const std::string &a, const std::string &b, std::string &error)
{
    std::array<int, 3> va{}, vb{};
    if (!versionInt(a, va, error) || !versionInt(b, vb, error))
        return 0;
    // Number by number; the numbers are already read and range-checked above.
    if (va == vb)
        return 0;
    return va > vb ? 1 : -1;
}

bool isPackageName(const std::string &name)
{
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos;
}

bool initVersion(const std::string &root, const std::string &name, int type)
{
    // Version folders are removed under the package folder: a name that leads
    // out of RootPath would let the clean-up remove folders elsewhere.
    if (!isPackageName(name)) {
        logger::Error("package name (%s) refused: it must be one folder name without \"/\" or \"..\"", name);
        return false;
    }
    const std::string packageDir = joinPath(root, name);
    struct stat st{};
    if (::stat(packageDir.c_str(), &st) != 0) {
        logger::Error("path (%s) not exist", packageDir);
        return false;
    }
    DIR *dir = ::opendir(packageDir.c_str());
    if (dir == nullptr) {
        logger::Error("ReadDir(%s) error, %s", packageDir, std::strerror(errno));
        return false;
    }
    std::vector<std::string> names;
    while (struct dirent *entry = ::readdir(dir)) {
        const std::string entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
            names.push_back(entryName);
    }
    ::closedir(dir);
    // Directory order is arbitrary; sorting makes the choice repeatable when names compare equal,
    // as "1.2" and "1.2.0" do: "1.2" comes first and is the one kept as Latest.
    std::sort(names.begin(), names.end());

    VersionInfo info;
    for (const std::string &entry : names) {
        const std::string path = joinPath(packageDir, entry);
        struct stat est{};
        // lstat does not follow links, so a link to a folder is never taken as a version.
        if (::lstat(path.c_str(), &est) != 0 || !S_ISDIR(est.st_mode))
            continue;
        if (entry == kTempFolder) {
            info.Temp = path;
            continue;
        }
        if (!isVersionName(entry))
            continue;
        std::string error;
        std::array<int, 3> unused{};
        // A name that cannot be compared is never taken, not even as the first one.
        if (!versionInt(entry, unused, error)) {
            logger::Error("versionCompare(%s, %s) error, %s", entry, info.Latest, error);
            continue;
        }
        if (info.Latest.empty()) {
            info.Latest = entry;
            continue;
        }
        const int order = versionCompare(entry, info.Latest, error);
        if (!error.empty()) {
            logger::Error("versionCompare(%s, %s) error, %s", entry, info.Latest, error);
            continue;
        }
        // For 1.10.0, 1.2.0 and 1.9.0, in text order, 1.10.0 becomes Latest and the others go to
        // Olds. A version equal to Latest goes to Olds too.
        if (order > 0) {
            info.Olds.push_back(info.Latest);
            info.Latest = entry;
        } else {
            info.Olds.push_back(entry);
        }
    }
    // Takes the highest of Olds out as Secondary, so removeOldVersions does not delete the
    // fallback. With 1.2.0 and 1.9.0, chosen moves from 0 to 1, leaving Olds with 1.2.0; on a tie
    // the earlier entry is chosen.
    if (!info.Olds.empty()) {
        size_t chosen = 0;
        for (size_t i = 1; i < info.Olds.size(); ++i) {
            std::string error;
            if (versionCompare(info.Olds[chosen], info.Olds[i], error) == -1 && error.empty())
                chosen = i;
        }
        info.Secondary = info.Olds[chosen];
        info.Olds.erase(info.Olds.begin() + static_cast<long>(chosen));
    }
    info.Type = type;
    std::lock_guard<std::mutex> guard(versionMapMutex);
    versionMap[name] = info;
    return true;
}

bool initVersionMap(const std::string &root, const std::string &kernel, const std::string &control,
                    const std::string &library, const std::string &software)
{
    logger::Debug("root: %s, kernel: %s, control: %s, library: %s, software: %s", root, kernel, control,
                  library, software);
    {
        // The inner block frees the mutex before initVersion locks it again.
        std::lock_guard<std::mutex> guard(versionMapMutex);
        versionMap.clear();
    }
    const std::string names[] = {kernel, control, library, software};
    for (int type = kKernelType; type <= kSoftwareType; ++type) {
        if (names[type].empty())
            continue;
        if (!initVersion(root, names[type], type)) {
            logger::Error((std::string("init ") + kTypeWords[type] + " version info error").c_str());
            return false;
        }
    }
    logger::Info("version map: %s", describe(versionMapSnapshot()));
    return true;
}

// The package is the component before the first placeholder: "software/%VERSION%/bin" gives
// "software". Without a component equal to the placeholder the last one is used, and a leading
// placeholder gives an empty name, which is refused.
bool findPkgType(const std::string &text, std::string &package)
{
    const std::vector<std::string> pieces = splitText(text, '/');
    auto at = std::find(pieces.begin(), pieces.end(), kVersionPlaceholder);
    if (at == pieces.end())
        package = pieces.back();
    else
        package = at == pieces.begin() ? std::string() : *(at - 1);
    if (package.empty()) {
        logger::Error("path (%s) is invalid", text);
        return false;
    }
    return true;
}

// Text without a placeholder passes unchanged and needs no scan. Otherwise the package found by
// findPkgType supplies one version for all placeholders in the text.
bool replaceVersionString(const std::string &text, bool latest, std::string &out)
{
    out = text;
    if (text.find(kVersionPlaceholder) == std::string::npos)
        return true;
    std::string package;
    if (!findPkgType(text, package))
        return false;
    auto info = lookup(package);
    if (!info) {
        logger::Error("path (%s) package type (%s) not valid", text, package);
        return false;
    }
    // In the second try a package with a single version still uses its Latest; removeVersions
    // relies on this when it skips packages without a Secondary.
    const std::string version = (!latest && !info->Secondary.empty()) ? info->Secondary : info->Latest;
    out.clear();
    const std::string placeholder = kVersionPlaceholder;
    size_t from = 0;
    // With version 1.10.0, "software/%VERSION%/bin" has its hit at 9: "software/" and the version
    // are appended and from becomes 18, so the rest is "/bin". Searching from there never rescans
    // inserted text.
    for (size_t hit = text.find(placeholder); hit != std::string::npos; hit = text.find(placeholder, from)) {
        out.append(text, from, hit - from);
        out += version;
        from = hit + placeholder.size();
    }
    out.append(text, from, std::string::npos);
    return true;
}

// Adds to envs and overwrites equal keys, so a later file wins over an earlier one and over the
// env section. On failure envs is unchanged and setEnvs goes on to the next file.
std::string loadSubEnv(EnvMap &envs, const std::string &path)
{
    struct stat st{};
    if (::stat(path.c_str(), &st) != 0) {
        std::printf("config file not exit:  %s\n", path.c_str());
        std::fflush(stdout);
        return std::string("stat ") + path + ": " + std::strerror(errno);
    }
    if (!S_ISREG(st.st_mode)) {
        std::printf("config file not regular:  %s\n", path.c_str());
        std::fflush(stdout);
        return path + " is not a regular file";
    }
    IniFile ini;
    std::string error;
    if (!ini.load(path, error)) {
        std::printf("load env file (%s) failed, %s\n", path.c_str(), error.c_str());
        std::fflush(stdout);
        return error;
    }
    const std::string dir = FullDir(path);
    for (const std::string &key : ini.keys(IniFile::kDefaultSection)) {
        if (auto v = ini.value(IniFile::kDefaultSection, key))
            envs[key] = expandEnv(MakeFullPaths(*v, dir, ':'));
    }
    return std::string();
}

bool setEnv(const std::string &name, const std::string &value, bool latest)
{
    std::string replaced;
    if (!replaceVersionString(value, latest, replaced)) {
        logger::Error("replace version string (%s) fail", value);
        return false;
    }
    if (::setenv(name.c_str(), replaced.c_str(), 1) != 0) {
        logger::Error("set env (%s) (%s) error, %s", name, replaced, std::strerror(errno));
        return false;
    }
    logger::Info("set %s: %s success", name, replaced);
    return true;
}

// envs is changed in place and Startup passes the same record to both tries, so entries loaded for
// the newest version are still there in the second, unless its files overwrite them.
bool setEnvs(std::optional<EnvMap> &envs, const std::vector<std::string> &envFiles, bool latest)
{
    for (const std::string &file : envFiles) {
        if (file.empty())
            continue;
        std::string path;
        if (!replaceVersionString(file, latest, path)) {
            logger::Error("replace version string (%s) fail", file);
            return false;
        }
        if (!envs)
            envs = EnvMap();
        loadSubEnv(*envs, path);
    }
    if (envs) {
        for (const auto &kv : *envs) {
            // An empty value leaves the variable as it was instead of setting it to empty text.
            if (kv.first.empty() || kv.second.empty())
                continue;
            if (!setEnv(kv.first, kv.second, latest)) {
                logger::Error("set env (%s) val (%s) error", kv.first, kv.second);
                return false;
            }
        }
    }
    std::vector<std::string> all;
    for (char **e = environ; e != nullptr && *e != nullptr; ++e)
        all.push_back(*e);
    logger::Debug("Envs: %s", bracketed(all));
    return true;
}

bool runCommand(const std::string &programIn, const std::vector<std::string> &arguments)
{
    std::string program;
    if (!replaceVersionString(programIn, true, program)) {
        logger::Error("replace version string (%s) error", programIn);
        return false;
    }
    if (program.empty()) {
        logger::Error("cmd is empty");
        return false;
    }
    std::printf("args: \n%s\n", bracketed(arguments).c_str());
    std::fflush(stdout);
    logger::Info("start command (%s) ....", program);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    tessaro::Process process;
    if (!process.start(argv)) {
        logger::Error("command (%s) start error, %s", program, process.result().errorText);
        return false;
    }
    logger::Info("command (%s) start success, PID (%d)", program, process.pid());
    process.wait(-1);
    const tessaro::ProcessResult &result = process.result();
    if (!endedWell(result)) {
        logger::Error("command wait error, %s", endState(result));
        return false;
    }
    logger::Info("command (%s) end flag (%t)", program, true);
    logger::Info("command (%s) process state string (%s)", program, endState(result));
    return true;
}

// Returns true when the application exits with 0 or has lived for duration, however it ends then;
// false makes Startup consider the second version.
bool runApplication(const std::string &root, const std::string &appName, const std::vector<std::string> &appArgs,
                    int duration, bool latest, bool removeFlag)
{
    std::string name;
    if (!replaceVersionString(appName, latest, name)) {
        logger::Error("replace version string (%s) error", appName);
        return false;
    }
    const std::string program = joinPath(root, name);
    logger::Info("start application (%s) ....", program);
    std::printf("args:  %s\n", bracketed(appArgs).c_str());
    std::fflush(stdout);

    std::vector<std::string> argv{program};
    argv.insert(argv.end(), appArgs.begin(), appArgs.end());
    if (stopRequested()) {
        logger::Info("stop signal (%d) received: application not started", static_cast<int>(g_stopSignal));
        return false;
    }
    tessaro::Process process;
    if (!process.start(argv)) {
        logger::Error("application (%s) start error, %s", program, process.result().errorText);
        return false;
    }
    const pid_t pid = process.pid();
    // A stop of the launcher stops the application too; one that came while it
    // was being started is passed on now.
    g_childPid = pid;
    if (const int sig = g_stopSignal)
        ::kill(pid, sig);
    logger::Info("application (%s) start success, PID (%d)", program, pid);
    const auto started = Clock::now();
    Liveness liveness;
    // !latest tells removeVersions which version is in use. std::ref is needed because std::thread
    // would otherwise try to copy liveness, which holds a mutex.
    std::thread supervisor(testApplication, pid, duration, root, !latest, removeFlag, std::ref(liveness));

    process.wait(-1);
    // Cleared once the child has been waited for, so a later stop signal is not sent to an
    // unrelated process that gets the same id.
    g_childPid = 0;
    const auto ended = Clock::now();
    {
        // Wakes the supervisor at once instead of after its interval; the lock keeps the change
        // from slipping between its test and its sleep.
        std::lock_guard<std::mutex> guard(liveness.lock);
        liveness.ended = true;
    }
    liveness.changed.notify_all();

    const tessaro::ProcessResult &result = process.result();
    if (endedWell(result)) {
        logger::Info("application (%s) end flag (%t)", program, true);
        logger::Info("application (%s) process state string (%s)", program, endState(result));
    } else {
        logger::Error("command wait error, %s", endState(result));
    }
    const double elapsed = std::chrono::duration<double>(ended - started).count();
    logger::Info("application elapse seconds (%f)", elapsed);
    // Scaled exactly as in testApplication and turned back into seconds, so both use the same
    // limit: 30 unscaled gives 30.0.
    const double needed = static_cast<double>(tessaro::scaledMs(static_cast<int64_t>(duration) * 1000)) / 1000.0;
    // With an unscaled duration of 30, a crash after 31 seconds still counts as started, and an
    // exit with status 0 after 1 second does too.
    const bool good = endedWell(result) || elapsed >= needed;
    if (!good)
        logger::Info("Process (%d) run fail", pid);
    // The supervisor stops within one probe of the end; a removal it started is finished
    // before the launcher goes on or ends.
    supervisor.join();
    return good;
}

bool removeFolder(const std::string &path)
{
    // With ec given, remove_all reports file system failures through it instead of throwing, and a
    // path that does not exist counts as success.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
    if (ec) {
        logger::Error("remove path(%s) error, %s", path, ec.message());
        return false;
    }
    logger::Info("remove path(%s) success", path);
    return true;
}

bool packageFolderForRemoval(const std::string &root, const std::string &package, std::string &folder)
{
    folder = joinPath(root, package);
    if (!isPackageName(package)) {
        logger::Error("package name (%s) refused: nothing removed under it", package);
        return false;
    }
    // A removal through a link would land wherever the link points.
    struct stat st{};
    if (::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        logger::Error("package folder (%s) is a symbolic link: nothing removed through it", folder);
        return false;
    }
    return true;
}

void removeTempFolder(const std::string &root)
{
    for (const auto &kv : versionMapSnapshot()) {
        std::string packageDir;
        if (!kv.second.Temp.empty() && packageFolderForRemoval(root, kv.first, packageDir))
            removeFolder(joinPath(packageDir, kTempFolder));
    }
}

void removeOldVersions(const std::string &root)
{
    for (const auto &kv : versionMapSnapshot()) {
        std::string packageDir;
        if (kv.second.Olds.empty() || !packageFolderForRemoval(root, kv.first, packageDir))
            continue;
        // The scan left neither Latest nor Secondary in Olds, so both stay for the two tries. A
        // failed removal does not stop the others.
        for (const std::string &old : kv.second.Olds)
            if (!old.empty())
                removeFolder(joinPath(packageDir, old));
    }
}

// Called from the supervision thread while the application runs. For Latest 1.10.0 and Secondary
// 1.9.0 it deletes 1.9.0, or 1.10.0 when the secondary is running; packages without a Secondary
// are left alone.
void removeVersions(const std::string &root, bool secondaryRunning)
{
    const VersionMap map = versionMapSnapshot();
    logger::Debug("version map: %s", describe(map));
    for (const auto &kv : map) {
        logger::Debug("k: %s, v: %s", kv.first, describe(kv.second));
        VersionInfo info = kv.second;
        if (info.Secondary.empty())
            continue;
        // A reference into the local copy info: clearing it after the removal is what changes the
        // record written back to versionMap.
        std::string &unused = secondaryRunning ? info.Latest : info.Secondary;
        const char *kind = secondaryRunning ? "latest" : "secondary";
        // Never the package folder itself.
        std::string packageDir;
        if (unused.empty() || !packageFolderForRemoval(root, kv.first, packageDir))
            continue;
        const std::string folder = joinPath(packageDir, unused);
        logger::Debug("tempPath: %s", folder);
        if (!removeFolder(folder)) {
            logger::Error("remove %s folder (%s) error", kind, folder);
            continue;
        }
        unused.clear();
        {
            std::lock_guard<std::mutex> guard(versionMapMutex);
            versionMap[kv.first] = info;
        }
        logger::Info("remove %s folder (%s) success", kind, folder);
    }
}

bool tryVersion(StartupConfig &startup, EnvConfig &env, bool latest)
{
    if (!setEnvs(env.Envs, env.EnvFiles, latest)) {
        logger::Error("set env error, latest (%t)", latest);
        return false;
    }
    // An older version of Library or Software marks an update, and then the BeforeRun commands are
    // skipped, as they are in the second try.
    const bool firstInstall = !hasSecondary(startup.Library) && !hasSecondary(startup.Software);
    if (!startup.BeforeRun.empty() && latest && firstInstall) {
        for (const std::string &command : startup.BeforeRun) {
            if (command.empty())
                continue;
            if (runCommand(command, {}))
                logger::Info("exec command (%s) success", command);
            else
                logger::Error("exec command (%s) error", command);
        }
    }
    if (startup.AppName.empty())
        return true;
    return runApplication(startup.RootPath, startup.AppName, startup.AppArgs, startup.Duration, latest,
                          startup.RemoveFlag);
}

void finishInterruptedInstalls(const std::string &root, const std::vector<std::string> &packages)
{
    // Each package is handled on its own: a refused folder or a failed undo is logged and the next
    // one follows.
    for (const std::string &package : packages) {
        std::string packageDir;
        if (package.empty() || !packageFolderForRemoval(root, package, packageDir))
            continue;
        for (const std::string &version : tessaro::unconfirmedInstalls(packageDir)) {
            logger::Info("install of (%s) did not finish: putting back what was there", joinPath(packageDir, version));
            std::string error;
            if (!tessaro::undoUnconfirmedInstall(packageDir, version, error))
                logger::Error("install of (%s) not undone, %s", joinPath(packageDir, version), error);
        }
    }
}

bool Startup(StartupConfig startup, EnvConfig env)
{
    // Before the scan, so that the version chosen is the one that was there.
    finishInterruptedInstalls(startup.RootPath, {startup.Kernel, startup.Control, startup.Library, startup.Software});
    if (!initVersionMap(startup.RootPath, startup.Kernel, startup.Control, startup.Library, startup.Software)) {
        logger::Error("init version map error");
        return false;
    }
    // Kernel and Control may lack a version, but Library and Software must have one before old
    // versions are deleted or anything is started.
    if (!hasLatest(startup.Library, "library path (%s) version not found", "latest library version not found") ||
        !hasLatest(startup.Software, "software path (%s) not found", "latest software version not found"))
        return false;
    // Done after the scan, which has by now kept the newest and the fallback version out of the
    // folders to delete.
    if (startup.RemoveFlag) {
        removeTempFolder(startup.RootPath);
        removeOldVersions(startup.RootPath);
    }
    if (tryVersion(startup, env, true)) {
        logger::Info("run latest verion success");
        return true;
    }
    logger::Error("run latest version error");
    // A stop ends the application early and would look like a failed version, so the second try is
    // left out.
    if (stopRequested()) {
        logger::Info("stop signal (%d) received: no other version tried", static_cast<int>(g_stopSignal));
        return false;
    }
    // An older Kernel or Control alone does not lead to a second try.
    if (!hasSecondary(startup.Software) && !hasSecondary(startup.Library))
        return false;
    logger::Info("try secondary version");
    const bool good = tryVersion(startup, env, false);
    if (good)
        logger::Info("run secondary version success");
    else
        logger::Error("run secondary version error");
    return good;
}

}  // namespace core
