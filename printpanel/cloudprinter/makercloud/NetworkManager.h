#pragma once
// The maker-cloud client's transfer object: a GET or POST into a text, and a
// download that resumes its partial file over up to 50 attempts and keeps it
// when it gives up, so the next call for the same file goes on from there.
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class NetworkManager {
public:
    // libcurl's own progress-callback signature.
    using ProgressFunction = int (*)(void *data, double dlTotal, double dlNow, double ulTotal, double ulNow);

    static constexpr int kDownloadAttempts = 50;
    static constexpr int kRetryPauseMs = 1000;

    explicit NetworkManager(long timeout);
    ~NetworkManager();
    NetworkManager(const NetworkManager &) = delete;
    NetworkManager &operator=(const NetworkManager &) = delete;

    long getTimeout();
    int setTimeout(long timeout);

    int get(const std::string &url, std::string &text);
    int post(const std::string &url, const std::vector<std::string> &headers, const std::string &body,
             std::string &text);
    // The same, given up as soon as *abort turns true (the owner is stopping).
    int post(const std::string &url, const std::vector<std::string> &headers, const std::string &body,
             std::string &text, const std::atomic<bool> *abort);
    // progress hears the whole file's length and the bytes that reached it.
    int download(const std::string &url, const std::string &destPath, ProgressFunction progress, void *data);
    // The owner is going away: downloads in progress end at once, without
    // further attempts or pauses.
    void abortDownloads() { aborting = true; }

private:
    std::atomic<bool> aborting{false};
    long timeout;
    std::mutex timeoutMutex;
};
