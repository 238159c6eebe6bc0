/*
 * Turns request records into httpcore transfers and their results into return codes, status and
 * text. get() and post() go through runTextTransfer() and share takeAnswer(), while download()
 * hands over to downloadToFile() and maps its outcome. The progress of post() and download() comes
 * back through progressCB(), which works on members set by beginProgress(), so two such transfers
 * cannot share an object at the same time. get() captures what it needs and leaves those members
 * alone.
 */
#include "cloudprinter/httpcore/NetworkManager.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/httpcore/ResumableDownload.h"
#include "platform/timescale.h"

#include <cstdio>

namespace httpcore {

namespace {

constexpr long kNoStatus = 200;  // what code holds when no status came
constexpr const char *kAborted = "download aborted by callback";

// The connection and stall limits are not set here and keep the defaults of TextRequest.
void commonRequest(const RequestParam &param, httpcore::TextRequest &request)
{
    request.limits.timeoutSeconds = param.timeout;
    request.headers = param.headers;
    request.cookie = param.cookie;
}

// Fills the response record from a finished GET or POST; post() also fails on an
// empty answer, with its own line.
int takeAnswer(const httpcore::TextResult &answer, ResponseResult &result, const char *noHandleLine,
               bool emptyFails)
{
    // Nothing was sent, so text stays empty and code stays at the 200 the caller put there.
    if (answer.noHandle) {
        printf("%s\n", noHandleLine);
        return -1;
    }
    // Only the transfer itself is judged: a 404 that arrives with a body is a success here,
    // returning 0 with 404 in code. Callers must look at both.
    if (answer.code != CURLE_OK || (emptyFails && answer.body.data.empty())) {
        if (emptyFails)
            printf("post failed: %d\n", static_cast<int>(answer.code));
        result.text = curl_easy_strerror(answer.code);
        return -1;
    }
    result.text = answer.body.text();
    if (answer.status != 0)
        result.code = answer.status;
    return 0;
}

}  // namespace

// Runs before a transfer and again when a download starts over. Without the second call, a
// lastProgress of 300 would silence the first 300 bytes of the new file.
void NetworkManager::beginProgress(const RequestParam &param)
{
    downloadOffset = 0;
    lastProgress = 0;
    progressCallback = param.progressCallback;
    progressUserData = param.userData;
    stopFlag = param.stop;
}

int NetworkManager::progressCB(double dlTotal, double dlNow)
{
    // Asked before the filter, so a stop is seen on ticks that report nothing new.
    if (stopAsked())
        return 1;
    // Zeros and repeats tell the caller nothing; the count of this attempt is
    // compared with the largest passed on, so a retry stays silent until it
    // has brought more than the attempts before it.
    if (dlNow <= lastProgress)
        return 0;
    lastProgress = dlNow;
    if (!progressCallback)
        return 0;
    // The offset turns counts of this attempt into counts of the file: resumed at 1000 with 200 of
    // 500 bytes received, the callback gets 1500 and 1200. While libcurl does not know the length,
    // dlTotal is 0 and the total is the offset alone.
    return progressCallback(progressUserData, downloadOffset + dlTotal, downloadOffset + dlNow);
}

int NetworkManager::get(const std::string &url, const RequestParam &param, ResponseResult &result)
{
    // Set beforehand because a transfer without a status leaves it untouched; a 200 in code proves
    // nothing unless the return value is 0.
    result.code = kNoStatus;
    result.text.clear();
    httpcore::TextRequest request;
    commonRequest(param, request);
    // With neither set, the hook stays empty and the transfer is still watched for stalls.
    if (param.progressCallback || param.stop) {
        // Every report unfiltered, zeros and repeats included.
        const ProgressCallback callback = param.progressCallback;
        void *userData = param.userData;
        const std::atomic<bool> *stop = param.stop;
        request.progress = [callback, userData, stop](curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
            if (stop != nullptr && stop->load())
                return 1;
            return callback ? callback(userData, static_cast<double>(dlTotal), static_cast<double>(dlNow)) : 0;
        };
    }
    return takeAnswer(httpcore::runTextTransfer(url, request), result, "curl_easy_init fail", false);
}

int NetworkManager::post(const std::string &url, const std::string &body, const RequestParam &param,
                         ResponseResult &result)
{
    result.code = kNoStatus;
    result.text.clear();
    httpcore::TextRequest request;
    commonRequest(param, request);
    request.method = param.isPut ? httpcore::TextRequest::Method::Put : httpcore::TextRequest::Method::Post;
    request.body = body;
    if (param.progressCallback || param.stop) {
        beginProgress(param);
        // Upload counts are dropped, so the callback stays silent until answer bytes arrive,
        // though the stop flag is looked at throughout.
        request.progress = [this](curl_off_t dlTotal, curl_off_t dlNow, curl_off_t, curl_off_t) {
            return progressCB(static_cast<double>(dlTotal), static_cast<double>(dlNow));
        };
    }
    return takeAnswer(httpcore::runTextTransfer(url, request), result, "curl_easy_init failed", true);
}

int NetworkManager::download(const std::string &url, const std::string &destPath, const RequestParam &param,
                             ResponseResult &result)
{
    result.code = kNoStatus;
    result.text.clear();
    beginProgress(param);

    // The message hook below holds this by reference, which works because downloadToFile() returns
    // before it goes out of scope.
    const std::string partial = httpcore::partialPath(destPath);
    httpcore::DownloadRequest request;
    request.limits.timeoutSeconds = param.timeout;
    request.attempts = param.tries;
    request.pause = [] { tessaro::scaledSleepUs(kRetryPauseUs); };
    // A transfer that completed ends with its status; only one that broke off is tried again.
    request.errorStatusIsFinal = true;
    request.headers = param.headers;
    request.cookie = param.cookie;
    // Reads the members that beginProgress() has just filled from param.
    if (progressCallback || stopFlag) {
        // The offset is taken anew on each tick because it can change within an attempt: a server
        // that answers a resume at 1000 with a plain 200 sends the whole file, and the offset
        // falls to 0. Ticks of an error answer arrive as zeros, which progressCB() filters out.
        request.progress = [this](double dlTotal, double dlNow, double, double, double offset) {
            downloadOffset = offset;
            return progressCB(dlTotal, dlNow);
        };
    }
    // Bytes counted before the file began again are not part of it.
    request.restartedFromZero = [this, &param] { beginProgress(param); };
    request.messages.cannotOpen = [&partial] { printf("fopen file (%s) fail\n", partial.c_str()); };
    request.messages.sizeUnknown = [] { printf("ftell error\n"); };
    request.messages.noHandle = [] { printf("crul_easy_init fail\n"); };
    request.messages.writeFailed = [](int streamError) { printf("save download file failed: %d\n", streamError); };
    request.messages.attemptFailed = [](CURLcode code) {
        printf("download failed: %d, will try again\n", static_cast<int>(code));
    };
    request.messages.stopped = [] { printf("%s\n", kAborted); };

    // Blocks through all attempts and the pauses between them.
    const httpcore::DownloadResult outcome = httpcore::downloadToFile(url, destPath, request);
    fflush(stdout);
    // Taken over whatever the outcome, so a stopped or failed download also reports the last
    // status received.
    if (outcome.httpStatus != 0)
        result.code = outcome.httpStatus;
    switch (outcome.status) {
    case httpcore::DownloadStatus::Done:
        return 0;
    case httpcore::DownloadStatus::Stopped:
        result.text = kAborted;
        return 1;
    case httpcore::DownloadStatus::Failed:
        break;
    }
    // The server's own words are preferred for an error status, cut at the first NUL byte; an
    // empty error answer falls back to libcurl's text for the code.
    if (outcome.lastCode == CURLE_HTTP_RETURNED_ERROR && !outcome.errorBody.empty())
        result.text = std::string(outcome.errorBody.c_str());
    else
        result.text = curl_easy_strerror(outcome.lastCode);
    return -1;
}

}  // namespace httpcore
