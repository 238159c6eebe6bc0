#pragma once
// libcurl plumbing shared by the HTTP transfer classes: the certificate store,
// the process-wide set-up, the options every transfer carries, the body
// collector and the progress watch that sees stalls and stop requests.
#include <curl/curl.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace httpcore {

// The certificate authorities that every TLS peer is checked against. Unset:
// this variable, or else libcurl's built-in system store.
constexpr const char *kCaBundleEnv = "TESSARO_CA_BUNDLE";
void setCaBundle(const std::string &path);  // empty: back to the default
std::string caBundle();

// How long a transfer may go without a byte moving in either direction before
// the attempt is given up, even when it has no overall time-out (time-scaled).
constexpr int64_t kStallLimitMs = 60000;

// Counted process-wide set-up of libcurl; objects made and destroyed on several
// threads at once call these, so both run under one lock.
void globalAcquire();
void globalRelease();

using EasyHandle = std::unique_ptr<CURL, void (*)(CURL *)>;
EasyHandle newEasy();  // null when libcurl cannot make one

// A request header list that frees itself.
class HeaderList {
public:
    HeaderList() = default;
    ~HeaderList();
    HeaderList(const HeaderList &) = delete;
    HeaderList &operator=(const HeaderList &) = delete;
    bool add(const std::string &line);  // empty lines are skipped
    curl_slist *get() const { return m_list; }

private:
    curl_slist *m_list = nullptr;
};

struct TransferLimits {
    long timeoutSeconds = 0;  // whole transfer; 0 or less: none
    long connectSeconds = 0;  // connection set-up (silence scale); 0 or less: libcurl's default
};

// The URL, TLS verification against caBundle(), the time-outs (the whole
// transfer through the time scale, the set-up through the silence scale), http
// and https only, no redirects and no signals.
void setCommonOptions(CURL *curl, const std::string &url, const TransferLimits &limits);

// HTTP status of the last response, 0 when there was none.
long responseCode(CURL *curl);

// No answer the printer reads as text comes near this; a longer one (an endless
// answer from a broken or hostile server) fails the transfer with
// CURLE_FILESIZE_EXCEEDED instead of growing memory.
constexpr size_t kTextAnswerLimit = 4 * 1024 * 1024;

// Collects a response body in memory, up to limit bytes.
struct BodyBuffer {
    std::string data;
    size_t limit = kTextAnswerLimit;
    bool overLimit = false;  // the answer was longer than limit; data holds its start
    // The body as text, up to its first NUL byte.
    std::string text() const { return std::string(data.c_str()); }
};
// libcurl write callback for a BodyBuffer; 0 (fails the transfer) when memory
// runs out or the answer passes the buffer's limit.
size_t appendToBody(char *data, size_t size, size_t count, void *buffer);

// Runs on every progress tick of a transfer: hands the numbers to a hook (whose
// non-zero answer stops the transfer) and gives up a transfer that has stalled.
class ProgressWatch {
public:
    using Hook = std::function<int(curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)>;
    // stallLimitMs is taken through the silence scale.
    explicit ProgressWatch(Hook hook = Hook(), int64_t stallLimitMs = kStallLimitMs);
    void install(CURL *curl);
    void restart();  // a new transfer begins
    bool stalled() const { return m_stalled; }
    bool stoppedByHook() const { return m_stoppedByHook; }

private:
    static int onProgress(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
    int tick(curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);

    Hook m_hook;
    int64_t m_stallLimitMs;
    curl_off_t m_lastMoved = -1;
    std::chrono::steady_clock::time_point m_lastChange;
    bool m_stalled = false;
    bool m_stoppedByHook = false;
};

// One GET, POST or PUT whose answer body is collected in memory.
struct TextRequest {
    enum class Method { Get, Post, Put };
    Method method = Method::Get;
    TransferLimits limits;
    std::vector<std::string> headers;  // extra request lines, empty ones skipped
    std::string cookie;                // Cookie header value, empty: none
    std::string body;                  // sent unchanged for POST and PUT
    ProgressWatch::Hook progress;      // every tick; non-zero stops the transfer
    int64_t stallLimitMs = kStallLimitMs;  // before the silence scale
};

struct TextResult {
    bool noHandle = false;  // libcurl made no handle; nothing was sent
    CURLcode code = CURLE_OK;
    long status = 0;        // HTTP status, 0 when none came
    BodyBuffer body;
};

TextResult runTextTransfer(const std::string &url, const TextRequest &request);

}  // namespace httpcore
