/*
 * Runs HTTP transfers for its owner by filling in request objects and passing them to the httpcore
 * functions, which do the actual work. Text requests return the body only on success, and
 * downloads go to a partial file that later attempts continue. Each transfer takes its own copy of
 * the timeout at the start, so a change applies from the next transfer on. Downloads also watch a
 * shared stop flag, which is set from outside and not cleared again, so it ends the object's use
 * for downloading.
 */
#include "cloudprinter/makercloud/NetworkManager.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/httpcore/ResumableDownload.h"
#include "platform/timescale.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

std::string readSmallFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that is missing or cannot be opened gives an empty string, not an error.
    text << in.rdbuf();
    return text.str();
}

}  // namespace

NetworkManager::NetworkManager(long timeout) : timeout(timeout)
{
    // Paired with the release in the destructor. Copying is disabled, so one object accounts for
    // exactly one acquire and one release.
    httpcore::globalAcquire();
}

NetworkManager::~NetworkManager()
{
    httpcore::globalRelease();
}

long NetworkManager::getTimeout()
{
    // The lock lets one thread change the timeout while another is starting a transfer.
    std::lock_guard<std::mutex> lock(timeoutMutex);
    return timeout;
}

int NetworkManager::setTimeout(long value)
{
    std::lock_guard<std::mutex> lock(timeoutMutex);
    timeout = value;
    return 0;
}

int NetworkManager::get(const std::string &url, std::string &text)
{
    httpcore::TextRequest request;
    request.limits.timeoutSeconds = getTimeout();
    const httpcore::TextResult result = httpcore::runTextTransfer(url, request);
    // On failure the caller's text is emptied, so a partly received body is not handed on.
    text = result.code == CURLE_OK ? result.body.text() : std::string();
    return result.code == CURLE_OK ? 0 : -1;
}

int NetworkManager::post(const std::string &url, const std::vector<std::string> &headers, const std::string &body,
                         std::string &text)
{
    return post(url, headers, body, text, nullptr);
}

int NetworkManager::post(const std::string &url, const std::vector<std::string> &headers, const std::string &body,
                         std::string &text, const std::atomic<bool> *abort)
{
    httpcore::TextRequest request;
    // A non-zero result makes libcurl give the transfer up. The flag is read through the pointer
    // at each progress call, so it must outlive this call.
    if (abort != nullptr)
        request.progress = [abort](curl_off_t, curl_off_t, curl_off_t, curl_off_t) { return abort->load() ? 1 : 0; };
    request.method = httpcore::TextRequest::Method::Post;
    request.limits.timeoutSeconds = getTimeout();
    request.headers = headers;
    request.body = body;
    const httpcore::TextResult result = httpcore::runTextTransfer(url, request);
    if (result.noHandle)
        printf("curl_easy_init failed\n");
    text = result.code == CURLE_OK ? result.body.text() : std::string();
    return result.code == CURLE_OK ? 0 : -1;
}

int NetworkManager::download(const std::string &url, const std::string &destPath, ProgressFunction progress,
                             void *data)
{
    httpcore::DownloadRequest request;
    request.limits.timeoutSeconds = getTimeout();
    request.attempts = kDownloadAttempts;
    request.pause = [this] {
        // Once the owner is stopping, the pause is skipped, so the remaining attempts do not each
        // cost a wait.
        if (!aborting)
            tessaro::scaledSleepMs(kRetryPauseMs);
    };
    // The partial file outlives a call that gives up: the next call resumes it.
    request.keepPartialOnFailure = true;
    request.retryAfterStop = true;
    // Progress is what reached the partial file out of the whole file: the body
    // of an error answer (a 404 page) never reaches the file, so it moves
    // nothing, and a resumed download counts the bytes it already had.
    const std::string partial = httpcore::partialPath(destPath);
    const std::string info = httpcore::partialInfoPath(destPath);
    request.progress = [this, progress, data, partial, info](double dlTotal, double, double ulTotal, double ulNow,
                                                              double offset) {
        // Tested before the missing-callback case, so that a download without a progress callback
        // can be stopped too.
        if (aborting)
            return 1;
        if (!progress)
            return 0;
        // Read again at each progress call, because the information file can appear or change
        // while the download runs.
        const int64_t length = httpcore::parsePartInfo(readSmallFile(info)).length;
        // The recorded length wins. Without it, the size comes from this attempt: 300 bytes
        // already held and 700 announced give 1000. With neither known the total is 0.
        const double total = length > 0 ? static_cast<double>(length) : dlTotal > 0 ? offset + dlTotal : 0.0;
        struct stat st;
        const double written = ::stat(partial.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 0.0;
        // The cap keeps the reported bytes from exceeding the total, so with an unknown total both
        // are 0. With 400 bytes on disk of 1000, the callback gets 1000 and 400.
        return progress(data, total, std::min(written, total), ulTotal, ulNow);
    };
    request.messages.writeFailed = [](int streamError) { printf("save download file failed: %d\n", streamError); };
    request.messages.attemptFailed = [](CURLcode code) {
        printf("download failed: %d, will try again\n", static_cast<int>(code));
    };
    const httpcore::DownloadResult result = httpcore::downloadToFile(url, destPath, request);
    // The messages above go through buffered output; flushing makes them appear when the call
    // ends.
    fflush(stdout);
    return result.status == httpcore::DownloadStatus::Done ? 0 : -1;
}
