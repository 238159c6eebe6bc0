#pragma once
// A blocking HTTP client driven by request and response records: GET, POST or
// PUT of a text body, and a resumable download with attempts and progress.
// One object serves one transfer at a time.
#include <string>
#include <vector>

namespace myminifactory {

// Progress in bytes of the whole file; a non-zero answer stops the transfer.
using ProgressCallback = int (*)(void *userData, double total, double now);

struct RequestParam {
    int timeout = 0;      // seconds per transfer (per download attempt); 0 or less: none
    bool isPut = false;   // post() sends PUT instead of POST
    std::string cookie;   // Cookie header value; empty: none
    std::vector<std::string> headers;  // complete header lines; empty ones are skipped
    int tries = 1;        // download() attempts; below 1 counts as 1
    ProgressCallback progressCallback = nullptr;
    void *userData = nullptr;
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
    // 0 the file lies complete at destPath, 1 stopped by the callback, -1 failure.
    // Only a 200 or 206 answer is written; an error answer fails the attempt and
    // its start is left in text, with its status in code.
    int download(const std::string &url, const std::string &destPath, const RequestParam &param,
                 ResponseResult &result);

private:
    void beginProgress(const RequestParam &param);  // a transfer with a fresh count begins
    // Passes progress on as whole-file numbers that never go down, on every tick.
    int progressCB(double dlTotal, double dlNow);

    double downloadOffset = 0;
    double lastProgress = 0;
    double lastTotal = 0;
    ProgressCallback progressCallback = nullptr;
    void *progressUserData = nullptr;
};

}  // namespace myminifactory
