#pragma once
// A small HTTP(S) transfer helper: a resumable download into a file, a short
// answer into a caller's buffer, and the multipart form POST of the camera
// snapshot. One instance per user, for one or two transfers on one thread.
#include "platform/systempaths.h"

#include <cstddef>
#include <mutex>
#include <string>

class DownLoadFile {
public:
    using ProgressFunction = int (*)(void *data, double dlTotal, double dlNow, double ulTotal, double ulNow);

    static constexpr int kDownloadAttempts = 50;
    static constexpr int kRetryPauseMs = 1000;
    static constexpr long kFormTimeoutSeconds = 20;
    static constexpr long kFormConnectSeconds = 5;
    static constexpr unsigned kDefaultAnswerCapacity = 1024;  // the reachability check's buffer
    static constexpr tessaro::SystemPath kSnapshotPath = tessaro::SystemPath::SnapshotFile;

    DownLoadFile(long timeout, long connectTime);
    ~DownLoadFile();
    DownLoadFile(const DownLoadFile &) = delete;
    DownLoadFile &operator=(const DownLoadFile &) = delete;

    long getTimeout();
    int setTimeout(long seconds);
    long getConnectTime();
    int setConnectTime(long seconds);

    // 0 when the file lies complete at path, -1 otherwise. Only a 200 or 206
    // answer reaches the file. A non-zero answer of progress stops the download.
    int downloadSaveToFile(const std::string &url, const std::string &path, ProgressFunction progress, void *data);
    // The answer as zero-terminated text at the start of buffer; what does not fit
    // is dropped. 0 on a completed transfer, -1 otherwise.
    int downloadSaveToStr(const char *url, char *buffer, unsigned capacity = kDefaultAnswerCapacity);
    // 0 when the storage service accepted the form (2xx), -1 otherwise.
    int postFormData(const std::string &key, const std::string &bucket, const std::string &acl,
                     const std::string &algorithm, const std::string &credential, const std::string &date,
                     const std::string &policy, const std::string &signature, std::string url,
                     char *answer = nullptr, unsigned capacity = 0);

    // Where the next piece of an answer goes; position starts at 0 for every call.
    struct BufferContext {
        char *buffer;
        size_t capacity;
        size_t position;
    };
    // libcurl write callback: appends a piece after the last one, keeps the text
    // zero-terminated, never writes at or beyond the capacity.
    static size_t write_func_buf(char *data, size_t size, size_t count, void *context);

private:
    long m_timeout;
    long m_connectTime;
    std::mutex m_timeoutMutex;
    std::mutex m_connectTimeMutex;
};
