/*
 * Talks to the maker's service over https: one POST registers the printer, further ones report its
 * status with a fresh snapshot. Both the status thread and a caller of setStatus or reportStatus
 * go through exchange, which posts the report, records whether the service answered and hands back
 * the answer with the token and name filled in. The thread copies the stored status each round,
 * takes over a changed name or token, notifies the owner and pauses. Records, callbacks and
 * interval have a mutex per group, while stopRequested ends both the pause and a running post. run
 * starts the thread and stop joins it, which has to happen before the network manager goes.
 */
#include "cloudprinter/makercloud/CloudClient.h"

#include "platform/timescale.h"

#include <curl/curl.h>
#include <json/json.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <vector>

namespace {

constexpr const char *kRegisterPath = "/printer/register";
constexpr const char *kStatusPath = "/printer/status";
constexpr const char *kJsonHeader = "Content-Type: application/json";
constexpr size_t kReadPiece = 4096;
constexpr size_t kCodeReadLimit = 31;
constexpr size_t kCodeLength = 6;

// Which of the members that replace the printer's own values an answer carries.
struct Carried {
    bool token = false;
    bool name = false;
};

// Parses the answer a second time just to learn which members are present as strings. Text that is
// no JSON object gives both flags false, so exchange then keeps the reported token and name.
Carried carriedMembers(const std::string &text)
{
    Carried c;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    // The jsoncpp reader reports ordinary syntax errors by its result but throws on too deep
    // nesting; both end as "nothing carried".
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors) || !root.isObject())
            return c;
    } catch (const std::exception &) {
        return c;
    }
    // An empty token counts only beside an error code: the service saying the
    // token is invalid. Beside success it is none, and the one in hand stays.
    const Json::Value &code = root["ErrorCode"];
    const bool refused = code.isIntegral() && code.asLargestInt() != 200;
    // With ErrorCode 401 and AuthToken "" the token counts as carried and the empty one replaces
    // the old; with ErrorCode 200 and "" it does not. A non-empty token counts whatever the code.
    c.token = root["AuthToken"].isString() && (!root["AuthToken"].asString().empty() || refused);
    c.name = root["PrinterName"].isString();
    return c;
}

// The printer's name is kept and shown on one line: control characters
// (a CR LF from the service) are dropped.
std::string oneLineName(const std::string &name)
{
    std::string out;
    // Unsigned, so that the bytes of UTF-8 letters, 0x80 and above, pass the test; "Lab\r\n2"
    // becomes "Lab2".
    for (unsigned char c : name)
        if (c >= 0x20 && c != 0x7f)
            out += static_cast<char>(c);
    return out;
}

struct Url {
    bool ok = false;
    std::string scheme, host, port;
};

// Takes a URL apart with libcurl's own parser, so the comparison in serviceUrl sees the same host
// that a libcurl transfer would. ok is set only when scheme, host and port were all obtained.
Url splitUrl(const std::string &text)
{
    Url u;
    CURLU *h = curl_url();
    if (h == nullptr)
        return u;
    if (curl_url_set(h, CURLUPART_URL, text.c_str(), 0) == CURLUE_OK) {
        // Null from the start: the chain below stops at the first failure, and curl_free accepts
        // the pointers that were never filled.
        char *scheme = nullptr, *host = nullptr, *port = nullptr;
        // CURLU_DEFAULT_PORT fills in the scheme's port where none is written, so an https URL
        // without a port equals one that names 443.
        if (curl_url_get(h, CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
            curl_url_get(h, CURLUPART_HOST, &host, 0) == CURLUE_OK &&
            curl_url_get(h, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) == CURLUE_OK) {
            u.ok = true;
            u.scheme = scheme;
            u.host = host;
            u.port = port;
        }
        curl_free(scheme);
        curl_free(host);
        curl_free(port);
    }
    curl_url_cleanup(h);
    return u;
}

}  // namespace

std::string CloudClient::serviceUrl(const std::string &base, const std::string &path)
{
    const std::string joined = base + path;
    // Only a path below the base address counts: "@host", "//host" or
    // "host" after the base would name another server.
    if (!path.empty() && (path[0] != '/' || path.compare(0, 2, "//") == 0))
        return std::string();
    // Refused anywhere in the path, also in a query: "@" can turn what stands before it into user
    // data, and some parsers read a backslash as a slash.
    if (path.find_first_of("@\\") != std::string::npos)
        return std::string();
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f || c == ' ')
            return std::string();
    // The character tests above work on the path alone; this compares what the joined text really
    // parses to. An empty path passes and yields the base address itself.
    const Url b = splitUrl(base), j = splitUrl(joined);
    if (!b.ok || !j.ok || b.scheme != "https" || j.scheme != "https" || b.host != j.host || b.port != j.port)
        return std::string();
    return joined;
}

CloudClient::CloudClient(const std::string &baseUrl, int interval, long timeout)
    : manager(new NetworkManager(timeout > 0 ? timeout : kDefaultTimeout)), baseUrl(baseUrl), interval(interval)
{
}

CloudClient::~CloudClient()
{
    // The status thread posts through manager, so it must be joined before the manager is deleted.
    stop();
    delete manager;
}

long CloudClient::getTimeout() { return manager->getTimeout(); }
// The value goes to the manager as it is; the replacement of zero or less by kDefaultTimeout
// belongs to the constructor.
int CloudClient::setTimeout(long timeout) { return manager->setTimeout(timeout); }

int CloudClient::getInterval()
{
    std::lock_guard<std::mutex> l(intervalMutex);
    return interval;
}

int CloudClient::setInterval(int value)
{
    std::lock_guard<std::mutex> l(intervalMutex);
    interval = value;
    return 0;
}

int CloudClient::getPrinterInfo(PrinterInfo &out)
{
    std::lock_guard<std::mutex> l(infoMutex);
    out = info;
    return 0;
}

int CloudClient::setPrinterInfo(PrinterInfo &value)
{
    std::lock_guard<std::mutex> l(infoMutex);
    info = value;
    return 0;
}

int CloudClient::getStatus(PrinterStatus &out)
{
    std::lock_guard<std::mutex> l(statusMutex);
    out = status;
    return 0;
}

int CloudClient::changeStatus(const PrinterStatus &value)
{
    std::lock_guard<std::mutex> l(statusMutex);
    status = value;
    return 0;
}

// Stores the status and then posts it in the caller's thread, so the call lasts as long as the
// transfer and the notify callback runs here too. changeStatus only stores, leaving the report to
// the next round of the loop.
int CloudClient::setStatus(const PrinterStatus &value)
{
    changeStatus(value);
    return reportStatus(value);
}

int CloudClient::setNotify(NotifyCallback callback, void *userData)
{
    std::lock_guard<std::mutex> l(notifyMutex);
    notifyCallback = callback;
    notifyUserData = userData;
    return 0;
}

int CloudClient::doNotify(StatusRsp *rsp)
{
    NotifyCallback callback;
    void *userData;
    {
        // Callback and user data are copied as a pair and called after the lock is released, so
        // the callback may itself call setNotify. A call already under way still uses the old
        // pair, whose user data must live until it returns.
        std::lock_guard<std::mutex> l(notifyMutex);
        callback = notifyCallback;
        userData = notifyUserData;
    }
    if (callback != nullptr)
        callback(userData, rsp);
    return 0;
}

int CloudClient::getConnectionStatus(bool &out)
{
    std::lock_guard<std::mutex> l(connectionMutex);
    out = connected;
    return 0;
}

int CloudClient::setConnectionStatus(bool value)
{
    std::lock_guard<std::mutex> l(connectionMutex);
    connected = value;
    return 0;
}

int CloudClient::setConnectionChangeNotify(ConnectionChangeCallback callback, void *userData)
{
    std::lock_guard<std::mutex> l(connectionMutex);
    connectionChangeCallback = callback;
    connectionChangeUserData = userData;
    return 0;
}

int CloudClient::doConnectionStatusNotify()
{
    ConnectionChangeCallback callback;
    void *userData;
    {
        std::lock_guard<std::mutex> l(connectionMutex);
        callback = connectionChangeCallback;
        userData = connectionChangeUserData;
    }
    if (callback != nullptr)
        callback(userData);
    return 0;
}

int CloudClient::setSnapshotGenerateCB(SnapshotCallback callback, void *userData)
{
    std::lock_guard<std::mutex> l(snapshotMutex);
    snapshotCallback = callback;
    snapshotUserData = userData;
    return 0;
}

int CloudClient::generateSnapshot()
{
    // Held through the callback and the file reading, so snapshot() never returns a half-made
    // image. The mutex is not recursive: the callback must not call snapshot, generateSnapshot or
    // setSnapshotGenerateCB.
    std::lock_guard<std::mutex> l(snapshotMutex);
    std::string path;
    if (snapshotCallback != nullptr) {
        snapshotCallback(snapshotUserData, path);
        struct stat st;
        // A path the callback named but did not produce counts as no picture, and the previous
        // image is dropped instead of being sent again.
        if (!path.empty() && stat(path.c_str(), &st) != 0)
            path.clear();
    } else {
        printf("not snapshot cb\n");
    }
    if (path.empty())
        snapshotBase64.clear();
    else
        updateSnapshot(path);
    return 0;
}

std::string CloudClient::snapshot()
{
    std::lock_guard<std::mutex> l(snapshotMutex);
    return snapshotBase64;
}

int CloudClient::updateSnapshot(const std::string &path)
{
    // Called with snapshotMutex held (from generateSnapshot).
    snapshotBase64.clear();
    if (path.empty())
        return 0;
    FILE *f = fopen(path.c_str(), "rb");
    if (f == nullptr) {
        printf("open image file (%s) failed: %s\n", path.c_str(), strerror(errno));
        return -1;
    }
    struct stat st;
    if (fstat(fileno(f), &st) != 0) {
        printf("stat image file failed: %s\n", strerror(errno));
        fclose(f);
        return -1;
    }
    // The size at opening bounds the reading: 10000 bytes come as 4096, 4096 and 1808. If the file
    // shrinks meanwhile, fread returns 0 without an error and only the bytes counted in have are
    // encoded; growth is ignored.
    std::vector<unsigned char> bytes(static_cast<size_t>(st.st_size));
    size_t have = 0;
    while (have < bytes.size()) {
        const size_t n = fread(bytes.data() + have, 1, std::min(kReadPiece, bytes.size() - have), f);
        if (n == 0) {
            if (ferror(f)) {
                printf("stat image file failed: %s\n", strerror(errno));
                fclose(f);
                return -1;
            }
            break;
        }
        have += n;
    }
    fclose(f);
    snapshotBase64 = base64Encode(bytes.data(), have);
    return 0;
}

// Leaves value untouched on every failure and fills it only once a registration code has come. The
// result is stored in info, not in status, so the owner must put the new token into the status for
// later reports to carry it.
int CloudClient::registerPrinter(PrinterInfo &value)
{
    if (!isPrinterInfoComplete(value)) {
        printf("invalid printer info\n");
        fflush(stdout);
        return -1;
    }
    const std::string url = serviceUrl(baseUrl, kRegisterPath);
    std::string body, text;
    printerInfo2json(value, body);
    if (url.empty() || manager->post(url, {kJsonHeader}, body, text) != 0) {
        printf("register printer failed\n");
        fflush(stdout);
        return -1;
    }
    RegisterRsp rsp;
    if (parseRegisterRsp(text, rsp) != 0)
        return -1;
    // An answer without an error code is not refused here; the registration code required below
    // decides.
    if (rsp.hasErrorCode && rsp.ErrorCode != 200) {
        if (rsp.hasMessage)
            printf("message: %s\n", rsp.Message.c_str());
        fflush(stdout);
        return -1;
    }
    if (!rsp.hasRegistrationCode) {
        printf("regisgter: no RegistrationCode\n");
        fflush(stdout);
        return -1;
    }
    value.RegistrationCode = rsp.RegistrationCode;
    if (rsp.hasAuthToken && !rsp.AuthToken.empty())
        value.AuthToken = rsp.AuthToken;
    if (rsp.hasPrinterName)
        value.PrinterName = oneLineName(rsp.PrinterName);
    // Stored before the notification, so a callback that reads the printer info finds the new
    // code. The notification goes out even when the client already counted as connected, unlike in
    // exchange.
    setPrinterInfo(value);
    setConnectionStatus(true);
    doConnectionStatusNotify();
    return 0;
}

void CloudClient::exchange(const PrinterStatus &report, StatusRsp &rsp, bool keepPrevious)
{
    PrinterStatus copy = report;
    generateSnapshot();
    copy.Snapshot = snapshot();
    std::string body, text;
    status2json(copy, body);
    const std::string url = serviceUrl(baseUrl, kStatusPath);
    // Passing stopRequested lets stop() break off a post in progress instead of waiting for its
    // timeout. An address refused by serviceUrl counts as not sent.
    const bool sent = !url.empty() && manager->post(url, {kJsonHeader}, body, text, &stopRequested) == 0;
    if (!sent && stopRequested) {
        // Given up because the client stops: says nothing of the service.
        rsp = StatusRsp();
        // Token and name are those of the report, so a caller comparing them sees no change.
        rsp.AuthToken = report.AuthToken;
        rsp.PrinterName = report.Detail.PrinterName;
        return;
    }

    bool was;
    getConnectionStatus(was);
    // The owner hears of a change only, not of each report: three failures in a row after a
    // success give one notification.
    if (was != sent) {
        setConnectionStatus(sent);
        doConnectionStatusNotify();
    }
    if (!keepPrevious)
        rsp = StatusRsp();
    // Both flags start false, so after a failed post the reported token and name are put back
    // below.
    Carried carried;
    if (sent) {
        parseRsp(text, rsp);
        carried = carriedMembers(text);
    } else {
        // Nothing came: no command may be carried out again from an old answer.
        rsp = StatusRsp();
    }
    // Only an answer that says so replaces the token or the name: a lost
    // report or an unreadable answer leaves both as they were.
    if (!carried.token)
        rsp.AuthToken = report.AuthToken;
    if (!carried.name)
        rsp.PrinterName = report.Detail.PrinterName;
    else
        rsp.PrinterName = oneLineName(rsp.PrinterName);
    // Tells the receiver whether token and name came from the service or were merely copied from
    // the report.
    rsp.tokenCarried = carried.token;
    rsp.nameCarried = carried.name;
}

// Returns 0 even when the post failed; the outcome shows in the connection status and in the
// answer given to the notify callback.
int CloudClient::reportStatus(const PrinterStatus &value)
{
    StatusRsp rsp;
    exchange(value, rsp, false);
    doNotify(&rsp);
    return 0;
}

// Pauses between two reports and returns false once the client is stopping. The interval is read
// once at the start, so setInterval takes effect from the next pause.
bool CloudClient::waitInterval()
{
    const auto pause = tessaro::scaled(std::chrono::seconds(getInterval()));
    std::unique_lock<std::mutex> lock(stopMutex);
    // The condition is tested before sleeping and after each wake-up, so a stop requested earlier
    // ends the pause at once and a spurious wake-up does not shorten it.
    stopWake.wait_for(lock, pause, [this] { return stopRequested.load(); });
    return !stopRequested;
}

void CloudClient::statusLoop()
{
    // Lives across rounds: exchange parses each new answer over the previous one and empties it
    // when a post fails.
    StatusRsp kept;
    while (!stopRequested) {
        PrinterStatus copy;
        getStatus(copy);
        exchange(copy, kept, true);
        // A stop during the post may have left a blank answer, which must not reach the notify
        // callback.
        if (stopRequested)
            break;
        if (kept.PrinterName != copy.Detail.PrinterName) {
            PrinterInfo current;
            getPrinterInfo(current);
            current.PrinterName = kept.PrinterName;
            setPrinterInfo(current);
            copy.Detail.PrinterName = kept.PrinterName;
        }
        // A new token is stored and reported at once, without the pause, so the following rounds
        // use it. The callback then gets the answer to that second report, through reportStatus.
        // The name was copied first so that both are stored together.
        if (kept.AuthToken != copy.AuthToken) {
            copy.AuthToken = kept.AuthToken;
            setStatus(copy);
            continue;
        }
        doNotify(&kept);
        if (!waitInterval())
            break;
    }
}

void *CloudClient::threadStatus(void *self)
{
    static_cast<CloudClient *>(self)->statusLoop();
    return nullptr;
}

// A second call while the thread runs does nothing. threadRunning has no lock, so run and stop
// must be called one after the other, not from two threads at once.
int CloudClient::run()
{
    if (threadRunning)
        return 0;
    stopRequested = false;
    const int rc = pthread_create(&statusThread, nullptr, &CloudClient::threadStatus, this);
    // pthread_create returns the error number itself and does not set errno.
    if (rc != 0) {
        printf("create thread failed: %s\n", strerror(rc));
        fflush(stdout);
        return -1;
    }
    threadRunning = true;
    return 0;
}

// Blocks until the thread has ended, and so must not be called from a callback running on that
// thread, which would be joining itself.
int CloudClient::stop()
{
    if (!threadRunning)
        return 0;
    {
        // Setting the flag under stopMutex keeps it from falling between the test in waitInterval
        // and its sleep, where the wake-up would be lost and the full interval waited out.
        std::lock_guard<std::mutex> lock(stopMutex);
        stopRequested = true;
    }
    stopWake.notify_all();
    pthread_join(statusThread, nullptr);
    threadRunning = false;
    // Cleared after the join, so a later reportStatus is not taken for one given up by a stop.
    stopRequested = false;
    return 0;
}

int CloudClient::download(const std::string &path, const std::string &destPath,
                          NetworkManager::ProgressFunction progress, void *data)
{
    const std::string url = serviceUrl(baseUrl, path);
    if (url.empty()) {
        printf("download refused: the path leaves the service\n");
        fflush(stdout);
        return -1;
    }
    return manager->download(url, destPath, progress, data);
}

int CloudClient::readRegistrationCodeFromLocal(const std::string &filePath, std::string &code)
{
    FILE *f = fopen(filePath.c_str(), "rb");
    if (f == nullptr)
        return -1;
    char buffer[kCodeReadLimit];
    const size_t n = fread(buffer, 1, sizeof buffer, f);
    fclose(f);
    // The buffer is larger than a code so that a longer file shows itself: six characters plus a
    // newline read as 7 and are refused. code is assigned on success only.
    if (n != kCodeLength)
        return -1;
    code.assign(buffer, n);
    return 0;
}

int CloudClient::saveRegistrationCodeToLocal(const std::string &filePath, const std::string &code)
{
    FILE *f = fopen(filePath.c_str(), "wb");
    if (f == nullptr)
        return -1;
    // Written bare, without a newline, as the reader accepts exactly six bytes. The length is not
    // checked here, so a code of another length is written but not read back.
    fwrite(code.data(), 1, code.size(), f);
    fclose(f);
    return 0;
}

namespace {
// The position of a character is its 6-bit value; the encoder indexes this table and the decoder
// searches it, so the order matters to both.
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

bool isBase64(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

std::string base64Encode(const unsigned char *data, size_t length)
{
    std::string out;
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < length because length - 2 would wrap around for inputs shorter than two
    // bytes. "Man" is 0x4D616E, split into 19, 22, 5 and 46, which gives "TWFu".
    for (; i + 2 < length; i += 3) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One or two bytes remain, and the missing ones count as zero bits: "M" gives "TQ==" and "Ma"
    // gives "TWE=".
    if (i < length) {
        const unsigned v = (data[i] << 16) | (i + 1 < length ? data[i + 1] << 8 : 0);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += i + 1 < length ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string base64Decode(const std::string &text)
{
    std::string out;
    unsigned v = 0;
    int bits = 0;
    for (unsigned char c : text) {
        // Besides ending the text, this keeps strchr within the table: a zero byte would otherwise
        // match the terminator and yield 64.
        if (c == '=' || !isBase64(c))
            break;
        v = (v << 6) | static_cast<unsigned>(strchr(kAlphabet, c) - kAlphabet);
        bits += 6;
        // A byte is taken as soon as eight bits are there. For "TWE=" that is "M" after 12 bits,
        // leaving 4, and "a" after 6 more, leaving 2 that are dropped at the "=". Old bits shifted
        // out of v are already used.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((v >> bits) & 0xff);
        }
    }
    return out;
}
