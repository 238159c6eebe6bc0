/*
 * Asks a list of servers by JSON which packages they offer, downloads packages and reports each
 * outcome back. UpdateServer hands its calls to one UpdateServerImpl. There checkAll posts the
 * same body to each server and keeps the address of the chosen one in baseUrl, which feedback
 * later posts to, so a check has to precede a download. Checks and downloads run on the caller's
 * thread or on one worker thread each; atomic flags tell whether a worker is busy and carry the
 * stop request.
 */
#include "UpdateManager/ztupserver/UpdateServer.h"

#include "UpdateManager/ztupserver/NetworkManager.h"

#include <json/json.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/time.h>

#ifndef TESSARO_UPDATE_TEST_HOST
#define TESSARO_UPDATE_TEST_HOST "update-test.vantrel.invalid"
#endif
#ifndef TESSARO_UPDATE_HOST
#define TESSARO_UPDATE_HOST "update.vantrel.invalid"
#endif
#ifndef TESSARO_UPDATE_MIRROR_HOST
#define TESSARO_UPDATE_MIRROR_HOST "update-mirror.vantrel.invalid"
#endif

namespace ztupserver {

namespace {

// Used by strftime for sending and by strptime for reading, so a change here alters both
// directions.
constexpr const char *kTimeLayout = "%Y-%m-%d %H:%M:%S";
constexpr int kDownloadTimeoutS = 60;
constexpr int kDownloadTries = 50;
// Indexed by PackageType, like kVersionKeys and the hooks in downloadSync: kernel, control,
// library and software have to count up from 0 in this order.
const char *const kPackageKeys[] = {"KernelPackage", "ControlPackage", "LibraryPackage", "SoftwarePackage"};
const char *const kVersionKeys[] = {"KernelVersion", "ControlVersion", "LibraryVersion", "SoftwareVersion"};

std::vector<std::string> httpHeaders{"Content-Type: application/json", "Connection: keep-alive"};

std::string compactText(const Json::Value &value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value) + "\n";
}

// True only when the text holds a JSON object. Callers look members up by name, and JsonCpp raises
// an error when that is done on an array or a number.
bool readObject(const std::string &text, Json::Value &root)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, &errors) && root.isObject();
    } catch (const std::exception &) {  // nesting beyond the reader's depth limit
        return false;
    }
}

std::string memberText(const Json::Value &object, const char *key)
{
    // On a const value a missing key gives null and inserts nothing. Null is not a string, so a
    // missing member and one of another type both end as empty text.
    const Json::Value &v = object[key];
    return v.isString() ? v.asString() : std::string();
}

// gmtime_r fills a local struct, whereas gmtime shares one between threads; a check and a download
// may format times at the same moment.
std::string utcText(time_t t)
{
    struct tm tm {};
    gmtime_r(&t, &tm);
    char buf[32];
    strftime(buf, sizeof buf, kTimeLayout, &tm);
    return buf;
}

std::string versionText(const PkgVersionInfo &v)
{
    // Three 32-bit numbers of up to 11 characters, two dots and the NUL need 36 bytes at most.
    char buf[48];
    snprintf(buf, sizeof buf, "%d.%d.%d", v.major, v.minor, v.patch);
    return buf;
}

Json::Value versionObject(const PkgVersionInfo &v)
{
    Json::Value o(Json::objectValue);
    o["Version"] = versionText(v);
    o["BuildTime"] = utcText(v.buildTime);
    return o;
}

// "ErrorCode" as an integer; an answer without one is malformed.
bool errorCode(const Json::Value &root, int &code)
{
    // A string such as "200" is refused here. On false, code keeps the caller's starting value,
    // which is -1 at both places of use.
    const Json::Value &v = root["ErrorCode"];
    if (!v.isInt())
        return false;
    code = v.asInt();
    return true;
}

// Applied to the HTTP status of a download and to the "ErrorCode" inside a JSON answer alike. Note
// that 0 is no success by this rule, although the functions here return 0 for success.
bool success(int code) { return code >= 200 && code <= 299; }

uint64_t nowUs()
{
    struct timeval tv {};
    gettimeofday(&tv, nullptr);
    // Widened before multiplying, so the count of microseconds does not overflow where time_t has
    // 32 bits.
    return static_cast<uint64_t>(tv.tv_sec) * 1000000u + static_cast<uint64_t>(tv.tv_usec);
}

}  // namespace

// A list from the environment replaces the built-in servers, test or production, as soon as it
// holds one usable item. The order matters, because checkAll treats the first server differently
// from the others.
std::vector<std::string> serverList(bool testEnv)
{
    if (const char *env = getenv(kServersEnv); env != nullptr && *env != '\0') {
        std::vector<std::string> list;
        std::string all(env);
        size_t start = 0;
        while (start <= all.size()) {
            size_t end = all.find(',', start);
            if (end == std::string::npos)
                end = all.size();
            // Trailing slashes go because paths such as "/update" are appended later, and empty
            // items are dropped: "one/,,two" gives "one" and "two".
            std::string item = all.substr(start, end - start);
            while (!item.empty() && item.back() == '/')
                item.pop_back();
            if (!item.empty())
                list.push_back(item);
            start = end + 1;
        }
        if (!list.empty())
            return list;
    }
    if (testEnv)
        return {"https://" TESSARO_UPDATE_TEST_HOST ":" + std::to_string(kTestServerPort)};
    return {"https://" TESSARO_UPDATE_HOST ":" + std::to_string(kProductionServerPort),
            "https://" TESSARO_UPDATE_MIRROR_HOST ":" + std::to_string(kProductionServerPort)};
}

std::string checkBody(const CheckParam &param)
{
    Json::Value root(Json::objectValue);
    root["SN"] = param.sn;
    root["VID"] = param.vid;
    root["PID"] = param.pid;
    root["Name"] = param.name;
    root["OEMName"] = param.oemName;
    root["HardwareVersion"] = versionObject(param.hardwareVersion);
    // The range test keeps v.type within kVersionKeys. If a type occurs twice, the later entry
    // replaces the earlier one.
    for (const PkgVersionInfo &v : param.packageVersions)
        if (v.type >= kernel && v.type <= software)
            root[kVersionKeys[v.type]] = versionObject(v);
    return compactText(root);
}

std::string feedbackBody(const DownloadParam &download, const CheckParam &check, PackageType type,
                         const std::string &version, int result)
{
    Json::Value root(Json::objectValue);
    root["VID"] = download.vid;
    root["PID"] = download.pid;
    root["Type"] = static_cast<int>(type);
    root["Version"] = version;
    root["ClientSN"] = check.sn;
    root["ClientName"] = check.name;
    root["ClientOEM"] = check.oemName;
    // Adds what the client had installed for this type, taken from the first match; without a
    // match both members are left out of the body. "Version", in contrast, is the package that was
    // downloaded.
    for (const PkgVersionInfo &v : check.packageVersions) {
        if (v.type == type) {
            root["ClientVersion"] = versionText(v);
            root["ClientBuildTime"] = utcText(v.buildTime);
            break;
        }
    }
    root["ClientHardware"] = versionText(check.hardwareVersion);
    root["Result"] = result;
    return compactText(root);
}

// Version, MD5 and URL are required, the build time and the description are not. Fields are stored
// as they are read, so info may be half filled on false; readCheckAnswer passes a fresh one for
// each type and drops it in that case.
bool parserPackageInfo(const Json::Value &member, PackageInfo &info)
{
    if (member.isNull() || !member.isObject())
        return false;
    info.version = memberText(member, "Version");
    if (info.version.empty())
        return false;
    const std::string buildTime = memberText(member, "BuildTime");
    if (!buildTime.empty()) {
        struct tm tm {};
        // A time that does not parse leaves buildTime as it was and does not reject the package.
        if (strptime(buildTime.c_str(), kTimeLayout, &tm) != nullptr) {
            tm.tm_isdst = -1;
            info.buildTime = mktime(&tm);
        }
    }
    info.md5 = memberText(member, "MD5");
    if (info.md5.empty())
        return false;
    info.url = memberText(member, "URL");
    if (info.url.empty())
        return false;
    info.description = memberText(member, "Description");
    fprintf(stderr, "description: %s\n", info.description.c_str());
    return true;
}

// Unreadable text gives -1 with an empty errorText, and a refusal gives a non-zero code with some
// text. Success gives 0 and appends to info.packages, so info should come in fresh, as checkOne
// provides it.
int readCheckAnswer(const std::string &text, PackageUpdateInfo &info, std::string &errorText)
{
    errorText.clear();
    Json::Value root;
    if (!readObject(text, root)) {
        fprintf(stderr, "json parse error\n");
        info.result = -1;
        return -1;
    }
    int code = -1;
    if (!errorCode(root, code) || !success(code)) {
        // An answer without an error code is no success either.
        errorText = memberText(root, "Message");
        if (errorText.empty())
            errorText = "unknown error";
        // 0 means success to the callers, so an "ErrorCode" of 0 is turned into -1. A 404 stays
        // 404, and a missing code is still the -1 set above.
        info.result = code == 0 ? -1 : code;
        return info.result;
    }
    info.result = 0;
    info.sessionId = memberText(root, "SessionID");
    for (int type = kernel; type <= software; ++type) {
        PackageInfo p;
        // A package that is absent or incomplete is left out without an error, so a successful
        // answer may list none.
        if (parserPackageInfo(root[kPackageKeys[type]], p)) {
            p.type = static_cast<PackageType>(type);
            info.packages.push_back(p);
        }
    }
    return 0;
}

// State shared by the calling thread and the two workers, at most one for checks and one for
// downloads.
class UpdateServerImpl {
public:
    UpdateServerImpl(int t, std::vector<std::string> list) : timeout(t), servers(std::move(list)) {}
    ~UpdateServerImpl()
    {
        // A finished thread keeps its resources until it is joined, so the join does not depend on
        // checkRunning.
        if (checkStarted) {
            if (checkRunning)
                pthread_cancel(checkThread);
            pthread_join(checkThread, nullptr);
        }
        // A running download thread is not waited for: the owner lives as long as the process.
        if (downloadStarted && !downloadRunning)
            pthread_join(downloadThread, nullptr);
        else if (downloadStarted)
            pthread_detach(downloadThread);
    }

    int checkAll(PackageUpdateInfo &out, const CheckParam &param);
    int checkOne(const std::string &base, const std::string &body, PackageUpdateInfo &info, uint64_t &elapsedMs);
    int checkAsync(const CheckParam &param, CheckCallback callback);
    int downloadSync(const DownloadParam &param, DownloadProgressCallback progress);
    int downloadAsync(const DownloadParam &param, DownloadFinishedCallback finished, DownloadProgressCallback progress);
    int checkDownloadResult(int transfer, const ResponseResult &result, const std::string &url);
    void feedback(PackageType type, const std::string &version, int result, const std::string &sessionId);
    int downloadProgressCB(PackageType type, double total, double done);
    void reportError(int code, const std::string &text)
    {
        if (errorCB)
            errorCB(code, text);
    }

    static void *checkThreadFunc(void *arg);
    static void *downloadThreadFunc(void *arg);

    int timeout;
    std::string baseUrl;
    // Held just long enough to assign or copy the text, not during a request.
    mutable std::mutex baseMutex;  // baseUrl: written by a check, read by the owner's thread too
    std::vector<std::string> servers;
    ErrorCallback errorCB;
    // Kept after the check, because feedback describes the client from it: serial number, name,
    // OEM and versions.
    CheckParam checkParam;
    pthread_t checkThread{};
    // Means that checkThread holds a handle not yet joined, and is changed on the calling side.
    // checkRunning is cleared by the thread itself when its work is over. Started but not running
    // is therefore a finished thread that still needs a join; the download pair works alike.
    bool checkStarted = false;
    std::atomic<bool> checkRunning{false};
    CheckCallback checkCB;
    DownloadParam downloadParam;
    DownloadFinishedCallback downloadFinishedCB;
    DownloadProgressCallback progressCB;
    // Covers the parameters and callbacks while downloadAsync stores them and while the new thread
    // copies the callbacks.
    std::mutex downloadMutex;
    pthread_t downloadThread{};
    bool downloadStarted = false;
    std::atomic<bool> downloadRunning{false};
    // Reaches a transfer in two ways: through request.stop and through the return value of
    // downloadProgressCB.
    std::atomic<bool> stopFlag{false};
};

namespace {

// The hook receives userData and two numbers but no package type, so the type is built into the
// function, one instance for each. userData is the object that downloadSync puts into
// request.userData.
template <PackageType T>
int typedDownloadCB(void *userData, double total, double done)
{
    auto *impl = static_cast<UpdateServerImpl *>(userData);
    if (impl == nullptr)
        return 0;
    return impl->downloadProgressCB(T, total, done);
}

int kernelDownloadCB(void *u, double t, double d) { return typedDownloadCB<kernel>(u, t, d); }
int controlDownloadCB(void *u, double t, double d) { return typedDownloadCB<control>(u, t, d); }
int libraryDownloadCB(void *u, double t, double d) { return typedDownloadCB<library>(u, t, d); }
int softwareDownloadCB(void *u, double t, double d) { return typedDownloadCB<software>(u, t, d); }

}  // namespace

// Posts the body to one server and measures the time from before the request until the answer is
// parsed. A failed post gives the result -1, while the error callback receives the transfer's own
// code.
int UpdateServerImpl::checkOne(const std::string &base, const std::string &body, PackageUpdateInfo &info,
                               uint64_t &elapsedMs)
{
    const std::string url = base + "/update";
    info = PackageUpdateInfo();
    const uint64_t start = nowUs();
    RequestParam request;
    request.timeout = timeout;
    request.headers = httpHeaders;
    ResponseResult response;
    NetworkManager net;
    const int code = net.post(url, body, request, response);
    if (code != 0) {
        fprintf(stderr, "post check date to url(%s) error, %d, response data, (%s)\n", base.c_str(), code,
                response.text.c_str());
        reportError(code, "post check data error");
        info.result = -1;
    } else {
        std::string errorText;
        const int answer = readCheckAnswer(response.text, info, errorText);
        // Unreadable JSON leaves errorText empty, so it is logged by readCheckAnswer but not sent
        // to the error callback.
        if (answer != 0 && !errorText.empty())
            reportError(answer, errorText);
    }
    const uint64_t end = nowUs();
    // The division drops the fraction: 1999 microseconds count as 1 ms. Servers can therefore tie,
    // and the strict comparison in checkAll then keeps the earlier one.
    elapsedMs = (end - start) / 1000;
    return info.result;
}

int UpdateServerImpl::checkAll(PackageUpdateInfo &out, const CheckParam &param)
{
    out = PackageUpdateInfo();
    if (param.vid.empty() || param.pid.empty() || param.packageVersions.empty()) {
        out.result = -1;
        out.message = "invalid params(vid|pid|packageVersions)";
        fprintf(stderr, "checkUpdate invalid param\n");
        return -1;
    }
    // Remains the result when the server list is empty.
    out.result = -1;
    const std::string body = checkBody(param);
    // The largest value, so that after a failed first server the next good answer with packages
    // wins whatever its time.
    uint64_t best = UINT64_MAX;
    std::string chosen;
    for (size_t i = 0; i < servers.size(); ++i) {
        PackageUpdateInfo scratch;
        uint64_t elapsed = 0;
        checkOne(servers[i], body, scratch, elapsed);
        if (i == 0) {
            // The first answer is taken even if it failed, so its result is what the caller sees
            // when no server succeeds.
            out = scratch;
            if (scratch.result == 0) {
                best = elapsed;
                chosen = servers[i];
            }
        } else if (scratch.result == 0) {
            // Speed counts only among answers that offer something. With 80 ms and packages, 50 ms
            // without packages and 60 ms with packages, the second is passed over and the third
            // replaces the first.
            if (elapsed < best && !scratch.packages.empty()) {
                out = scratch;
                best = elapsed;
                chosen = servers[i];
            }
            // A valid answer from a later server makes the whole check a success, even when that
            // server is not chosen.
            out.result = 0;
        }
    }
    {
        // Written once all servers have been asked. If none was chosen, this also clears the
        // address left by an earlier check.
        std::lock_guard<std::mutex> l(baseMutex);
        baseUrl = chosen;
    }
    return out.result;
}

void *UpdateServerImpl::checkThreadFunc(void *arg)
{
    auto *impl = static_cast<UpdateServerImpl *>(arg);
    if (impl == nullptr) {
        fprintf(stderr, "%s: invalid param\n", "checkThreadFunc");
        return nullptr;
    }
    PackageUpdateInfo info;
    // Works on the copy made by checkAsync, since the caller's own parameter may be gone by now.
    impl->checkAll(info, impl->checkParam);
    if (impl->checkCB)
        impl->checkCB(info);
    // Cleared after the callback, so a new asynchronous check started from within the callback is
    // still turned away by checkAsync.
    impl->checkRunning = false;
    return nullptr;
}

int UpdateServerImpl::checkAsync(const CheckParam &param, CheckCallback callback)
{
    // A request made while a check is running is dropped: the result is 0, but the new callback is
    // discarded and the running check keeps its own.
    if (checkRunning)
        return 0;
    // Stored only after the test above, because a running check thread reads both members without
    // a lock.
    checkCB = std::move(callback);
    checkParam = param;
    // The earlier thread is done, but its handle has to be joined before pthread_create overwrites
    // it.
    if (checkStarted) {
        pthread_join(checkThread, nullptr);
        checkStarted = false;
    }
    // Set before the thread exists. If it were set afterwards, a quick thread could already have
    // cleared it, and the flag would then stay true with nothing running.
    checkRunning = true;
    const int rc = pthread_create(&checkThread, nullptr, &checkThreadFunc, this);
    if (rc != 0) {
        checkRunning = false;
        fprintf(stderr, "%s: create check thread fail\n", "checkUpdate");
        return rc;
    }
    checkStarted = true;
    return 0;
}

// Progress is passed on before the stop request is looked at, so the owner still sees the call
// that returns 1.
int UpdateServerImpl::downloadProgressCB(PackageType type, double total, double done)
{
    if (progressCB)
        progressCB(type, total, done);
    return stopFlag ? 1 : 0;
}

// Brings the transfer's result and the HTTP status down to the outcome that feedback sends and
// downloadSync returns: -1 for failed, 1 for cancelled, 0 for done. A transfer that returned 0
// with status 404 counts as failed, as what arrived is not the package.
int UpdateServerImpl::checkDownloadResult(int transfer, const ResponseResult &result, const std::string &url)
{
    if (transfer < 0 || (transfer == 0 && !success(static_cast<int>(result.code)))) {
        reportError(-1, result.text);
        fprintf(stderr, "download url (%s) error, %s\n", url.c_str(), result.text.c_str());
        return -1;
    }
    if (transfer == 1) {
        fprintf(stderr, "download cancelled\n");
        return 1;
    }
    return 0;
}

// Has no return value: trouble with the report goes to the log and mostly to the error callback as
// well, but does not change the outcome of the download.
void UpdateServerImpl::feedback(PackageType type, const std::string &version, int result,
                                const std::string &sessionId)
{
    const std::string body = feedbackBody(downloadParam, checkParam, type, version, result);
    RequestParam request;
    request.timeout = timeout;
    request.headers = httpHeaders;
    if (!sessionId.empty())
        request.cookie = "SessionID=" + sessionId;
    // The address is copied under the lock and the post runs without it, so a slow server does not
    // hold up baseUrl() or a check.
    std::string base;
    {
        std::lock_guard<std::mutex> l(baseMutex);
        base = baseUrl;
    }
    ResponseResult response;
    NetworkManager net;
    const int code = net.post(base + "/download/feedback", body, request, response);
    if (code != 0) {
        fprintf(stderr, "%s: post download feedback date error, %d\n", "feedback", code);
        reportError(code, "post download feedfack data error");
        return;
    }
    Json::Value root;
    if (!readObject(response.text, root)) {
        fprintf(stderr, "%s: json parse error\n", "feedback");
        return;
    }
    // Stays -1 when the answer has no usable "ErrorCode", and that is then the number reported.
    int answer = -1;
    if (!errorCode(root, answer) || !success(answer)) {
        fprintf(stderr, "%s: post feedback error, %d\n", "feedback", answer);
        std::string message = memberText(root, "Message");
        reportError(answer, message.empty() ? std::string("feedback unknown error") : message);
    }
}

int UpdateServerImpl::downloadSync(const DownloadParam &param, DownloadProgressCallback progress)
{
    if (param.vid.empty() || param.pid.empty() || param.sessionId.empty() || param.packages.empty()) {
        fprintf(stderr, "invaid param\n");
        return -1;
    }
    // The download thread passes downloadParam itself, and then there is nothing to copy. A direct
    // call stores its parameter because feedback reads the VID and PID from the member.
    if (&param != &downloadParam)
        downloadParam = param;
    progressCB = std::move(progress);
    RequestParam request;
    // Downloads use their own fixed timeout; the one given to the constructor applies to the JSON
    // posts.
    request.timeout = kDownloadTimeoutS;
    request.tries = kDownloadTries;
    request.headers = httpHeaders;
    request.cookie = "SessionID=" + downloadParam.sessionId;
    request.userData = this;
    request.stop = &stopFlag;
    // Indexed by p.type, so the order has to follow PackageType.
    static const ProgressCallback hooks[] = {kernelDownloadCB, controlDownloadCB, libraryDownloadCB,
                                             softwareDownloadCB};
    int outcome = 0;
    // The loop walks its own copy, so p stays valid even if the member is assigned anew meanwhile.
    const DownloadParam request_copy = downloadParam;
    for (const PkgDownloadInfo &p : request_copy.packages) {
        // A type outside the four would index past hooks. Such a package is skipped without
        // feedback and leaves outcome as it was.
        if (p.type < kernel || p.type > software)
            continue;
        request.progressCallback = hooks[p.type];
        ResponseResult result;
        NetworkManager net;
        const int transfer = net.download(p.url, p.destination, request, result);
        outcome = checkDownloadResult(transfer, result, p.url);
        // Sent before the loop can end, so a failed or cancelled package is reported too.
        feedback(p.type, p.version, outcome, request_copy.sessionId);
        // The first package that is not completed ends the list. If the second of three is
        // cancelled, feedback gets 0 for the first and 1 for the second, the third is neither
        // fetched nor reported, and the result is 1.
        if (outcome != 0)
            break;
    }
    return outcome;
}

void *UpdateServerImpl::downloadThreadFunc(void *arg)
{
    auto *impl = static_cast<UpdateServerImpl *>(arg);
    if (impl == nullptr) {
        fprintf(stderr, "%s: invalid param\n", "downloadThreadFunc");
        return nullptr;
    }
    DownloadProgressCallback progress;
    DownloadFinishedCallback finished;
    {
        // The callbacks are copied so that the lock is free again during the download, which can
        // take long.
        std::lock_guard<std::mutex> l(impl->downloadMutex);
        progress = impl->progressCB;
        finished = impl->downloadFinishedCB;
    }
    const int result = impl->downloadSync(impl->downloadParam, progress);
    const char *text = result == 0 ? "download success" : result == 1 ? "download canceled" : "download error";
    if (finished)
        finished(result, text);
    // Cleared after the finished callback, so downloadAsync turns away a download started from
    // within it.
    impl->downloadRunning = false;
    return nullptr;
}

int UpdateServerImpl::downloadAsync(const DownloadParam &param, DownloadFinishedCallback finished,
                                    DownloadProgressCallback progress)
{
    // As in checkAsync, the result is 0 although the new request and its callbacks are dropped.
    if (downloadRunning)
        return 0;
    {
        std::lock_guard<std::mutex> l(downloadMutex);
        downloadParam = param;
        downloadFinishedCB = std::move(finished);
        progressCB = std::move(progress);
    }
    // downloadRunning is already false here, so the old thread has little more than its return
    // left and the join is short.
    if (downloadStarted) {
        pthread_join(downloadThread, nullptr);
        downloadStarted = false;
    }
    // Has to come before the thread starts. A stop left from an earlier download would cancel the
    // new one, and clearing it later could wipe out a stop requested just after the start.
    stopFlag = false;
    downloadRunning = true;
    const int rc = pthread_create(&downloadThread, nullptr, &downloadThreadFunc, this);
    if (rc != 0) {
        downloadRunning = false;
        fprintf(stderr, "%s: download thread create fail, %d\n", "download", rc);
        return rc;
    }
    downloadStarted = true;
    return 0;
}

UpdateServer::UpdateServer(int timeout, bool testEnv)
    : impl(std::make_shared<UpdateServerImpl>(timeout, serverList(testEnv)))
{
}

UpdateServer::UpdateServer(int timeout, const std::vector<std::string> &servers)
    : impl(std::make_shared<UpdateServerImpl>(timeout, servers))
{
}

// To be set before a check or download is started, since the worker threads read errorCB without a
// lock.
void UpdateServer::setErrorCB(ErrorCallback callback) { impl->errorCB = std::move(callback); }

int UpdateServer::checkUpdate(PackageUpdateInfo &out, const CheckParam &param)
{
    // Stored even though the check runs right here, because a later feedback describes the client
    // from it.
    impl->checkParam = param;
    return impl->checkAll(out, impl->checkParam);
}

int UpdateServer::checkUpdate(const CheckParam &param, CheckCallback callback)
{
    return impl->checkAsync(param, std::move(callback));
}

int UpdateServer::download(const DownloadParam &param, DownloadProgressCallback progress)
{
    return impl->downloadSync(param, std::move(progress));
}

int UpdateServer::download(const DownloadParam &param, DownloadFinishedCallback finished,
                           DownloadProgressCallback progress)
{
    return impl->downloadAsync(param, std::move(finished), std::move(progress));
}

// Only raises the flag and returns at once. The download ends when the transfer next takes notice;
// waitIdle waits for an asynchronous one.
int UpdateServer::stopDownload()
{
    impl->stopFlag = true;
    return 0;
}

// Blocks until both workers have ended, their callbacks included. Clearing the started flags keeps
// the destructor and the next start from joining the same thread again. Called from a callback it
// would make the thread join itself, so it belongs on the owner's thread.
void UpdateServer::waitIdle()
{
    if (impl->checkStarted) {
        pthread_join(impl->checkThread, nullptr);
        impl->checkStarted = false;
    }
    if (impl->downloadStarted) {
        pthread_join(impl->downloadThread, nullptr);
        impl->downloadStarted = false;
    }
}

// Returns a copy made under the lock, empty as long as no check has chosen a server.
std::string UpdateServer::baseUrl() const
{
    std::lock_guard<std::mutex> l(impl->baseMutex);
    return impl->baseUrl;
}

}  // namespace ztupserver
