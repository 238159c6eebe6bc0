/*
 * Runs blocking libcurl transfers: a retried download into a file, a short answer into a caller's
 * buffer, and an image upload as a multipart form. The two downloads copy the mutex-guarded
 * timeouts when they begin, so a setter affects the next transfer and not a running one, while the
 * upload uses fixed limits. Short answers flow from curl through write_func_buf into a
 * BufferContext on the calling method's stack. Each object holds one globalAcquire from
 * construction to destruction.
 */
#include "fileManager/DownLoadFile.h"

#include "cloudprinter/httpcore/HttpCore.h"
#include "cloudprinter/httpcore/ResumableDownload.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"

#include <QDebug>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr const char *kSource = "fileManager/DownLoadFile";

// The plain fields of the storage service's upload form, in the order it expects.
constexpr const char *kFormFields[] = {"key", "bucket", "acl", "X-Amz-Algorithm", "X-Amz-Credential",
                                       "X-Amz-Date", "Policy", "X-Amz-Signature"};

// The value comes by reference so that the read happens under the lock; passed by value, it would
// be copied before the lock is taken.
long lockedRead(std::mutex &mutex, const long &value)
{
    std::lock_guard<std::mutex> lock(mutex);
    return value;
}

void lockedWrite(std::mutex &mutex, long &value, long newValue)
{
    std::lock_guard<std::mutex> lock(mutex);
    value = newValue;
}

// The context must outlive curl_easy_perform, because curl keeps only its address. The zero
// written first makes an answer without a body read as an empty string and not as the buffer's old
// content.
void answerInto(CURL *curl, DownLoadFile::BufferContext &context)
{
    if (context.buffer && context.capacity > 0)
        context.buffer[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &DownLoadFile::write_func_buf);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &context);
}

}  // namespace

DownLoadFile::DownLoadFile(long timeout, long connectTime) : m_timeout(timeout), m_connectTime(connectTime)
{
    qDebug() << kSource << "DownLoadFile";
    httpcore::globalAcquire();
}

DownLoadFile::~DownLoadFile()
{
    qDebug() << kSource << "~DownLoadFile";
    httpcore::globalRelease();
}

long DownLoadFile::getTimeout()
{
    return lockedRead(m_timeoutMutex, m_timeout);
}

int DownLoadFile::setTimeout(long seconds)
{
    lockedWrite(m_timeoutMutex, m_timeout, seconds);
    return 0;
}

long DownLoadFile::getConnectTime()
{
    return lockedRead(m_connectTimeMutex, m_connectTime);
}

int DownLoadFile::setConnectTime(long seconds)
{
    lockedWrite(m_connectTimeMutex, m_connectTime, seconds);
    return 0;
}

size_t DownLoadFile::write_func_buf(char *data, size_t size, size_t count, void *context)
{
    BufferContext &ctx = *static_cast<BufferContext *>(context);
    const size_t bytes = size * count;
    if (!ctx.buffer || ctx.capacity == 0)
        return bytes;
    // One byte always stays for the terminating zero; the rest of a long answer is dropped.
    const size_t room = ctx.capacity - 1 - std::min(ctx.position, ctx.capacity - 1);
    // With capacity 8, position 5 and a piece of 4 bytes, room is 8 - 1 - 5 = 2: two bytes are
    // copied, position becomes 7 and the zero goes to index 7. Later pieces then find room 0.
    const size_t taken = std::min(room, bytes);
    std::memcpy(ctx.buffer + ctx.position, data, taken);
    ctx.position += taken;
    ctx.buffer[ctx.position] = '\0';
    // The full size is returned even when bytes were dropped, since curl aborts a transfer whose
    // callback reports less.
    return bytes;
}

int DownLoadFile::downloadSaveToFile(const std::string &url, const std::string &path, ProgressFunction progress,
                                     void *data)
{
    httpcore::DownloadRequest request;
    request.limits.timeoutSeconds = getTimeout();
    request.limits.connectSeconds = getConnectTime();
    request.attempts = kDownloadAttempts;
    request.pause = [] { tessaro::scaledSleepMs(kRetryPauseMs); };
    // The adapter puts data first and leaves out the fifth figure. It keeps the bare pointer,
    // which has to stay valid until downloadToFile returns.
    if (progress) {
        request.progress = [progress, data](double dlTotal, double dlNow, double ulTotal, double ulNow, double) {
            return progress(data, dlTotal, dlNow, ulTotal, ulNow);
        };
    }
    request.messages.writeFailed = [](int) {
        qDebug() << kSource << "write_func_file" << "save download file failed.";
    };
    request.messages.attemptFailed = [](CURLcode code) {
        printf("download failed: %d, will try again\n", static_cast<int>(code));
    };
    const httpcore::DownloadResult result = httpcore::downloadToFile(url, path, request);
    fflush(stdout);
    return result.status == httpcore::DownloadStatus::Done ? 0 : -1;
}

int DownLoadFile::downloadSaveToStr(const char *url, char *buffer, unsigned capacity)
{
    httpcore::EasyHandle handle = httpcore::newEasy();
    // On this return the buffer is left untouched, without even a terminating zero.
    if (!handle || !url)
        return -1;
    CURL *curl = handle.get();
    httpcore::TransferLimits limits;
    limits.timeoutSeconds = getTimeout();
    limits.connectSeconds = getConnectTime();
    httpcore::setCommonOptions(curl, url, limits);
    BufferContext context{buffer, capacity, 0};
    answerInto(curl, context);
    httpcore::ProgressWatch watch;
    watch.install(curl);
    return curl_easy_perform(curl) == CURLE_OK ? 0 : -1;
}

int DownLoadFile::postFormData(const std::string &key, const std::string &bucket, const std::string &acl,
                               const std::string &algorithm, const std::string &credential, const std::string &date,
                               const std::string &policy, const std::string &signature, std::string url,
                               char *answer, unsigned capacity)
{
    const std::string snapshot = tessaro::systemPath(kSnapshotPath);
    struct stat st;
    // A missing snapshot, or a folder in its place, ends the call before anything is sent.
    if (stat(snapshot.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    httpcore::EasyHandle handle = httpcore::newEasy();
    if (!handle)
        return -1;
    CURL *curl = handle.get();
    // Declared after handle, so the form is freed first on every return, and only once
    // curl_easy_perform is done with it.
    std::unique_ptr<curl_mime, void (*)(curl_mime *)> form(curl_mime_init(curl), curl_mime_free);
    if (!form)
        return -1;
    // Runs parallel to kFormFields: values[i] belongs to kFormFields[i], so a new field needs an
    // entry at the same place in both.
    const std::string *values[] = {&key, &bucket, &acl, &algorithm, &credential, &date, &policy, &signature};
    for (size_t i = 0; i < sizeof(kFormFields) / sizeof(kFormFields[0]); ++i) {
        curl_mimepart *part = curl_mime_addpart(form.get());
        curl_mime_name(part, kFormFields[i]);
        curl_mime_data(part, values[i]->data(), values[i]->size());
    }
    // The file part comes last because an S3 form upload ignores fields that follow the file.
    curl_mimepart *file = curl_mime_addpart(form.get());
    curl_mime_name(file, "file");
    if (curl_mime_filedata(file, snapshot.c_str()) != CURLE_OK)
        return -1;
    // Set after curl_mime_filedata, which puts the snapshot's own base name there.
    curl_mime_filename(file, "camera.jpg");
    curl_mime_type(file, "image/jpeg");

    httpcore::TransferLimits limits;
    limits.timeoutSeconds = kFormTimeoutSeconds;
    limits.connectSeconds = kFormConnectSeconds;
    httpcore::setCommonOptions(curl, url, limits);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, form.get());
    BufferContext context{answer, capacity, 0};
    // With no answer buffer the write options stay as setCommonOptions left them.
    if (answer)
        answerInto(curl, context);
    httpcore::ProgressWatch watch;
    watch.install(curl);
    if (curl_easy_perform(curl) != CURLE_OK)
        return -1;
    // The storage service says no with a status (an expired policy, a wrong signature).
    const long status = httpcore::responseCode(curl);
    return status >= 200 && status < 300 ? 0 : -1;
}
