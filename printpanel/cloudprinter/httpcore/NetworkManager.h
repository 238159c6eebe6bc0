#pragma once
// A blocking HTTP client driven by request and response records: GET, POST or
// PUT of a text body, and a resumable download with attempts and progress.
// One object serves one transfer at a time. The MyMiniFactory library and the
// update-server client use it, each under its own namespace's names.
#include <atomic>
#include <string>
#include <vector>

namespace httpcore {

// Progress in bytes of the whole file, each rising received count once and
// never before a byte arrived; a non-zero answer stops the transfer.
using ProgressCallback = int (*)(void *userData, double total, double now);

struct RequestParam {
    int timeout = 0;      // seconds per transfer (per download attempt); 0 or less: none
    bool isPut = false;   // post() sends PUT instead of POST
    std::string cookie;   // Cookie header value; empty: none
    std::vector<std::string> headers;  // complete header lines; empty ones are skipped
    int tries = 1;        // download() attempts; below 1 counts as 1
    ProgressCallback progressCallback = nullptr;
    void *userData = nullptr;
    // Set: the transfer stops (as a non-zero progress answer does) once it holds
    // true, also while the server sends nothing.
    const std::atomic<bool> *stop = nullptr;
};

struct ResponseResult {
    long code = 0;     // HTTP status of the last response (200 when none came)
    std::string text;  // body, or the error text of a failed transfer
};

class NetworkManager {
public:
    static constexpr int kRetryPauseUs = 500;

    NetworkManager() = default;

    // 0 success, -1 failure.
    int get(const std::string &url, const RequestParam &param, ResponseResult &result);
    // 0 success, -1 failure (an empty answer counts as one).
    int post(const std::string &url, const std::string &body, const RequestParam &param, ResponseResult &result);
    // 0 the file lies complete at destPath, 1 stopped, -1 failure. Only a 200 or
    // 206 answer is written; an error answer ends the download at once (no
    // further attempt) with its start in text and its status in code. Attempts
    // are for transfers that broke off.
    int download(const std::string &url, const std::string &destPath, const RequestParam &param,
                 ResponseResult &result);

private:
    void beginProgress(const RequestParam &param);  // a transfer with a fresh count begins
    // The progress filter: passes each rising received count on once, as
    // whole-file numbers; silent ticks only look at the stop flag.
    int progressCB(double dlTotal, double dlNow);
    bool stopAsked() const { return stopFlag != nullptr && stopFlag->load(); }

    double downloadOffset = 0;
    double lastProgress = 0;
    ProgressCallback progressCallback = nullptr;
    const std::atomic<bool> *stopFlag = nullptr;
    void *progressUserData = nullptr;
};

}  // namespace httpcore
