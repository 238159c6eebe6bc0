/*
 * Runs blocking HTTP transfers on libcurl: newEasy() starts the library on first use,
 * setCommonOptions() gives a handle its address, TLS and time-out rules, and runTextTransfer()
 * adds headers, cookie, method and body, then performs the transfer. While it runs, libcurl calls
 * back into appendToBody() with answer bytes and into ProgressWatch with counts, and either can
 * end it through its return value. One mutex guards the certificate path, another the user count
 * and the initialised flag. The last globalRelease() shuts libcurl down, so handles must be gone
 * by then.
 */
#include "cloudprinter/httpcore/HttpCore.h"

#include "platform/timescale.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <new>

namespace httpcore {

namespace {

// Built on the first call, which the language makes thread-safe, so the lock also works during
// static initialisation.
std::mutex &settingsMutex()
{
    static std::mutex m;
    return m;
}
// Touched only with settingsMutex() held; an empty path means no override.
std::string &caBundleOverride()
{
    static std::string path;
    return path;
}

// Separate from settingsMutex(), so reading the certificate path does not wait for libcurl's
// set-up.
std::mutex &globalMutex()
{
    static std::mutex m;
    return m;
}

// Longer than any transfer of the printer; keeps the arithmetic below in range.
constexpr long kLongestTimeoutSeconds = 30L * 24 * 3600;

// Scaled time-outs never reach 0, which libcurl reads as "no limit". The
// connection's set-up judges the peer by its silence: it has the silence scale.
long scaledTimeoutMs(long seconds, bool silence = false)
{
    // Bounded before the multiplication: the longest value, 2,592,000 s, becomes 2,592,000,000 ms,
    // which fits int64_t but not a 32-bit long, hence the second bound on return. Both callers
    // pass only values above 0.
    const long bounded = seconds < kLongestTimeoutSeconds ? seconds : kLongestTimeoutSeconds;
    const int64_t ms = silence
        ? tessaro::silenceScaledMs(int64_t(bounded) * 1000)
        : tessaro::scaled(std::chrono::seconds(bounded), std::chrono::milliseconds(1)).count() / 1000;
    // A 32-bit long holds under 25 days in milliseconds; longer would wrap negative.
    return static_cast<long>(std::min<int64_t>(ms, std::numeric_limits<long>::max()));
}

}  // namespace

// Reaches transfers set up from now on; a handle that already has its options keeps the path it
// was given.
void setCaBundle(const std::string &path)
{
    std::lock_guard<std::mutex> lock(settingsMutex());
    caBundleOverride() = path;
}

// The override wins over the environment variable, which is read anew on each call. The result is
// a copy made under the lock, so a concurrent setCaBundle() cannot change it in the caller's
// hands.
std::string caBundle()
{
    {
        std::lock_guard<std::mutex> lock(settingsMutex());
        if (!caBundleOverride().empty())
            return caBundleOverride();
    }
    const char *env = std::getenv(kCaBundleEnv);
    return env ? std::string(env) : std::string();
}

// libcurl's set-up (and OpenSSL's with it, megabytes of tables) waits for the
// first transfer: a printer whose clouds are off never pays for it.
namespace {
int g_users = 0;  // under globalMutex(), as is g_initialised
bool g_initialised = false;
}  // namespace

// Only counts the user; the costly set-up is left to newEasy().
void globalAcquire()
{
    std::lock_guard<std::mutex> lock(globalMutex());
    ++g_users;
}

void globalRelease()
{
    std::lock_guard<std::mutex> lock(globalMutex());
    // An unmatched release leaves the count at 0. With two users the first release leaves 1 and
    // the second reaches 0, which cleans up only if a handle was ever asked for. Clearing the flag
    // lets a later newEasy() set libcurl up again.
    if (g_users > 0 && --g_users == 0 && g_initialised) {
        curl_global_cleanup();
        g_initialised = false;
    }
}

EasyHandle newEasy()
{
    {
        // Held across the set-up, so two threads asking for their first handle cannot both run it.
        // After a failure the flag stays false and the next call tries again.
        std::lock_guard<std::mutex> lock(globalMutex());
        if (!g_initialised) {
            if (curl_global_init(CURL_GLOBAL_ALL) != CURLE_OK)
                return EasyHandle(nullptr, curl_easy_cleanup);
            g_initialised = true;
        }
    }
    return EasyHandle(curl_easy_init(), curl_easy_cleanup);
}

HeaderList::~HeaderList()
{
    curl_slist_free_all(m_list);
}

bool HeaderList::add(const std::string &line)
{
    if (line.empty())
        return true;
    // libcurl copies the line and returns the list's head, or null with the old list intact.
    // Assigning the result to m_list unchecked would lose that list.
    curl_slist *grown = curl_slist_append(m_list, line.c_str());
    if (!grown)
        return false;
    m_list = grown;
    return true;
}

void setCommonOptions(CURL *curl, const std::string &url, const TransferLimits &limits)
{
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Outside URLs (job paths, package addresses) must not reach local files or other schemes.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 3xx answer therefore reaches the caller as its status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which a process with several threads
    // cannot tolerate.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host in the URL, beyond being signed by a
    // known authority.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    const std::string ca = caBundle();
    if (!ca.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.c_str());
    if (limits.timeoutSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, scaledTimeoutMs(limits.timeoutSeconds));
    if (limits.connectSeconds > 0)
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, scaledTimeoutMs(limits.connectSeconds, true));
}

long responseCode(CURL *curl)
{
    long code = 0;
    if (curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code) != CURLE_OK)
        return 0;
    return code;
}

size_t appendToBody(char *data, size_t size, size_t count, void *buffer)
{
    const size_t bytes = size * count;
    BodyBuffer &body = *static_cast<BodyBuffer *>(buffer);
    // The inner minimum keeps the unsigned subtraction from wrapping. With a limit of 4,194,304
    // and 4,194,000 bytes held, 304 remain: a piece of 304 is taken, one of 305 is refused whole.
    if (bytes > body.limit - std::min(body.limit, body.data.size())) {
        body.overLimit = true;
        return 0;
    }
    // An exception must not travel through libcurl's C code, so it becomes a short count, which
    // libcurl treats as a write error.
    try {
        body.data.append(data, bytes);
    } catch (const std::bad_alloc &) {
        return 0;
    }
    return bytes;
}

ProgressWatch::ProgressWatch(Hook hook, int64_t stallLimitMs) : m_hook(std::move(hook)), m_stallLimitMs(stallLimitMs)
{
    restart();
}

void ProgressWatch::install(CURL *curl)
{
    // libcurl makes no progress calls unless this is switched off. The handle keeps a bare pointer
    // to this object, which must stay in place until the transfer ends.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &ProgressWatch::onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
}

void ProgressWatch::restart()
{
    // No real count is -1, so the first tick registers as movement and starts the silence clock
    // afresh.
    m_lastMoved = -1;
    m_lastChange = std::chrono::steady_clock::now();
    m_stalled = false;
    m_stoppedByHook = false;
}

int ProgressWatch::onProgress(void *self, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    return static_cast<ProgressWatch *>(self)->tick(dlTotal, dlNow, ulTotal, ulNow);
}

int ProgressWatch::tick(curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    // The hook is asked on every tick, moving or not, so a stop request is seen
    // while the peer sends nothing.
    if (m_hook && m_hook(dlTotal, dlNow, ulTotal, ulNow) != 0) {
        m_stoppedByHook = true;
        return 1;
    }
    const auto now = std::chrono::steady_clock::now();
    // Both directions are added, so a long upload with no answer yet does not look stalled.
    const curl_off_t moved = dlNow + ulNow;
    if (moved != m_lastMoved) {
        m_lastMoved = moved;
        m_lastChange = now;
        return 0;
    }
    // Both stops end the transfer with the same libcurl code; the two flags tell them apart.
    if (now - m_lastChange > std::chrono::milliseconds(tessaro::silenceScaledMs(m_stallLimitMs))) {
        m_stalled = true;
        return 1;
    }
    return 0;
}

TextResult runTextTransfer(const std::string &url, const TextRequest &request)
{
    TextResult result;
    EasyHandle handle = newEasy();
    if (!handle) {
        result.noHandle = true;
        result.code = CURLE_FAILED_INIT;
        return result;
    }
    CURL *curl = handle.get();
    setCommonOptions(curl, url, request.limits);
    HeaderList headers;
    for (const std::string &line : request.headers)
        headers.add(line);
    if (headers.get())
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    if (!request.cookie.empty())
        curl_easy_setopt(curl, CURLOPT_COOKIE, request.cookie.c_str());
    if (request.method == TextRequest::Method::Get) {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        // The explicit size lets a body with NUL bytes go out whole. libcurl does not copy the
        // body, so request must outlive the perform call.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        // Replaces only the method word; the body is still sent the way a POST sends it.
        if (request.method == TextRequest::Method::Put)
            curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
    }
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &appendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &result.body);
    ProgressWatch watch(request.progress, request.stallLimitMs);
    watch.install(curl);
    result.code = curl_easy_perform(curl);
    // libcurl saw only a refused write, so the more telling code is put in its place. The status
    // is read even after a failure.
    if (result.body.overLimit)
        result.code = CURLE_FILESIZE_EXCEEDED;
    result.status = responseCode(curl);
    return result;
}

}  // namespace httpcore
