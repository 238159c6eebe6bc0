#include "cloudprinter/httpcore/ResumableDownload.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace httpcore {

namespace {

// Only the start of an error answer is kept, for the caller's message.
constexpr size_t kErrorBodyLimit = 4096;
// Larger pieces than libcurl's 16 KiB default: fewer writes on a large file.
constexpr long kReceiveBufferBytes = 128 * 1024;

std::string urlKey(const std::string &url)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(url.data(), url.size(), md, &len, EVP_sha256(), nullptr) != 1)
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

PartIdentity loadIdentity(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parsePartInfo(text);
}

void saveIdentity(const std::string &path, const PartIdentity &id)
{
    // Losing this file only costs a resume, so a write failure is not an error.
    // Overwritten in place and cut to its new length afterwards: opened with
    // O_TRUNC, ext4 would take it for a rewritten file and start its write-back
    // at close, a wait on the disk before the first byte of the body is stored.
    const std::string text = formatPartInfo(id);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    // Cut even after a short write: a prefix of the new record, never the old tail.
    (void)::ftruncate(fd, static_cast<off_t>(done));
    ::close(fd);
}

int64_t fileSize(FILE *f)
{
    if (fflush(f) != 0)
        return -1;
    struct stat st;
    if (fstat(fileno(f), &st) != 0)
        return -1;
    return static_cast<int64_t>(st.st_size);
}

// An empty file is left alone: on ext4 a truncation to zero marks the file as
// rewritten in place, and closing it then starts the write-back of all it got
// since (tens to hundreds of milliseconds at the end of a large download).
bool emptyFile(FILE *f)
{
    if (fflush(f) != 0)
        return false;
    struct stat st;
    if (fstat(fileno(f), &st) == 0 && st.st_size == 0)
        return true;
    return ftruncate(fileno(f), 0) == 0;
}

std::string trim(const std::string &s)
{
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return s.substr(b, e - b);
}

struct Attempt {
    FILE *part = nullptr;
    PartIdentity *identity = nullptr;
    const std::string *infoPath = nullptr;
    const DownloadRequest *request = nullptr;
    CURL *curl = nullptr;
    int64_t offset = 0;  // bytes in the partial file when this transfer began

    // Response headers of the answer in hand.
    std::string contentRange, etag, modified;

    bool decided = false;
    bool writing = false;       // the body belongs in the partial file
    bool rangeMismatch = false; // a 206 that does not continue this file
    bool writeFailed = false;
    bool capExceeded = false;   // past the announced length or the target's free space
    int64_t received = 0;       // body bytes written by this transfer
    int64_t room = -1;          // free space of the target when the body began, -1 unknown
    long status = 0;
    std::string errorBody;
};

size_t onHeader(char *data, size_t size, size_t count, void *userData)
{
    Attempt &a = *static_cast<Attempt *>(userData);
    const size_t bytes = size * count;
    const std::string line(data, bytes);
    if (line.compare(0, 5, "HTTP/") == 0) {
        a.contentRange.clear();
        a.etag.clear();
        a.modified.clear();
        return bytes;
    }
    std::string name, value;
    if (!splitHeaderLine(line, name, value))
        return bytes;
    if (name == "content-range")
        a.contentRange = value;
    else if (name == "etag")
        a.etag = value;
    else if (name == "last-modified")
        a.modified = value;
    return bytes;
}

void takeValidators(Attempt &a)
{
    a.identity->etag = a.etag;
    a.identity->modified = a.modified;
}

int64_t freeSpace(FILE *f)
{
    struct statvfs vfs;
    if (fstatvfs(fileno(f), &vfs) != 0)
        return -1;
    return static_cast<int64_t>(vfs.f_bavail) * static_cast<int64_t>(vfs.f_frsize);
}

// A body that is about to be written must fit the target: what the server
// announced must fit the free space, and what comes may pass neither.
void checkRoom(Attempt &a)
{
    a.room = freeSpace(a.part);
    const int64_t announced = a.identity->length >= 0 ? a.identity->length - a.offset : -1;
    if (a.room >= 0 && announced > a.room)
        a.capExceeded = true;
}

// Decides, once the status is known, where this answer's body goes.
void decide(Attempt &a)
{
    a.decided = true;
    a.status = responseCode(a.curl);
    if (a.status == 206) {
        const ContentRange cr = parseContentRange(a.contentRange);
        const bool sameLength = a.identity->length < 0 || cr.total < 0 || cr.total == a.identity->length;
        if (!cr.valid || cr.first != a.offset || !sameLength) {
            a.rangeMismatch = true;
            return;
        }
        if (cr.total >= 0)
            a.identity->length = cr.total;
        takeValidators(a);
        saveIdentity(*a.infoPath, *a.identity);
        a.writing = true;
        checkRoom(a);
    } else if (a.status == 200) {
        // The whole file comes again: whatever the partial file held goes.
        if (a.offset > 0) {
            emptyFile(a.part);
            a.offset = 0;
            if (a.request->restartedFromZero)
                a.request->restartedFromZero();
        }
        curl_off_t length = -1;
        curl_easy_getinfo(a.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        a.identity->length = length >= 0 ? static_cast<int64_t>(length) : -1;
        takeValidators(a);
        saveIdentity(*a.infoPath, *a.identity);
        a.writing = true;
        checkRoom(a);
    }
}

size_t onBody(char *data, size_t size, size_t count, void *userData)
{
    Attempt &a = *static_cast<Attempt *>(userData);
    const size_t bytes = size * count;
    if (!a.decided)
        decide(a);
    if (a.rangeMismatch)
        return 0;
    if (!a.writing) {
        // An error answer: keep its start for the caller, never the file.
        const size_t room = kErrorBodyLimit - std::min(kErrorBodyLimit, a.errorBody.size());
        a.errorBody.append(data, std::min(room, bytes));
        return a.errorBody.size() >= kErrorBodyLimit ? 0 : bytes;
    }
    if (bytes == 0)
        return 0;
    const int64_t after = a.received + static_cast<int64_t>(bytes);
    if ((a.identity->length >= 0 && a.offset + after > a.identity->length) || (a.room >= 0 && after > a.room))
        a.capExceeded = true;
    if (a.capExceeded)
        return 0;
    const size_t written = fwrite(data, 1, bytes, a.part);
    if (written != bytes) {
        a.writeFailed = true;
        if (a.request->messages.writeFailed)
            a.request->messages.writeFailed(ferror(a.part));
        return 0;
    }
    a.received = after;
    return bytes;
}

enum class Outcome { Done, Stopped, Restart, Failed };

}  // namespace

ContentRange parseContentRange(const std::string &value)
{
    ContentRange cr;
    if (value.compare(0, 6, "bytes ") != 0)
        return cr;
    const std::string rest = value.substr(6);
    const size_t slash = rest.find('/');
    if (slash == std::string::npos)
        return cr;
    const std::string span = rest.substr(0, slash), total = rest.substr(slash + 1);
    if (total != "*") {
        char *end = nullptr;
        cr.total = std::strtoll(total.c_str(), &end, 10);
        if (total.empty() || *end != '\0' || cr.total < 0)
            return cr;
    }
    if (span != "*") {
        if (std::sscanf(span.c_str(), "%" SCNd64 "-%" SCNd64, &cr.first, &cr.last) != 2 || cr.first < 0 ||
            cr.last < cr.first)
            return cr;
    }
    cr.valid = true;
    return cr;
}

bool splitHeaderLine(const std::string &line, std::string &name, std::string &value)
{
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return false;
    name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    value = trim(line.substr(colon + 1));
    return true;
}

PartIdentity parsePartInfo(const std::string &text)
{
    PartIdentity id;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string key = line.substr(0, space), value = line.substr(space + 1);
        if (key == "url")
            id.urlKey = value;
        else if (key == "etag")
            id.etag = value;
        else if (key == "modified")
            id.modified = value;
        else if (key == "length")
            id.length = std::strtoll(value.c_str(), nullptr, 10);
    }
    return id;
}

std::string formatPartInfo(const PartIdentity &id)
{
    std::string out = "url " + id.urlKey + "\n";
    if (!id.etag.empty())
        out += "etag " + id.etag + "\n";
    if (!id.modified.empty())
        out += "modified " + id.modified + "\n";
    out += "length " + std::to_string(id.length) + "\n";
    return out;
}

std::string partialPath(const std::string &destPath)
{
    return destPath + ".part";
}

std::string partialInfoPath(const std::string &destPath)
{
    return destPath + ".part.info";
}

DownloadResult downloadToFile(const std::string &url, const std::string &destPath, const DownloadRequest &request)
{
    DownloadResult result;
    const std::string part = partialPath(destPath), info = partialInfoPath(destPath);
    const DownloadMessages &msg = request.messages;

    FILE *f = std::fopen(part.c_str(), "ab");
    if (!f) {
        if (msg.cannotOpen)
            msg.cannotOpen();
        return result;
    }
    // Every received piece goes straight to the file, so a process that dies
    // mid-transfer leaves all it had for the next call to resume.
    setvbuf(f, nullptr, _IONBF, 0);

    // A partial file is continued only when it was started for this very URL.
    const std::string key = urlKey(url);
    PartIdentity identity = loadIdentity(info);
    if (identity.urlKey != key || key.empty()) {
        emptyFile(f);
        identity = PartIdentity();
        identity.urlKey = key;
    }
    saveIdentity(info, identity);

    const int attempts = std::max(1, request.attempts);
    bool restartUsed = false;
    Outcome outcome = Outcome::Failed;
    for (int attempt = 1; attempt <= attempts;) {
        Attempt a;
        a.part = f;
        a.identity = &identity;
        a.infoPath = &info;
        a.request = &request;
        a.offset = fileSize(f);
        if (a.offset < 0) {
            if (msg.sizeUnknown)
                msg.sizeUnknown();
            break;
        }
        EasyHandle handle = newEasy();
        if (!handle) {
            if (msg.noHandle)
                msg.noHandle();
            break;
        }
        CURL *curl = handle.get();
        a.curl = curl;
        setCommonOptions(curl, url, request.limits);

        HeaderList headers;
        for (const std::string &line : request.headers)
            headers.add(line);
        if (a.offset > 0) {
            const std::string range = std::to_string(a.offset) + "-";
            curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());
            // A file changed on the server since the partial file began comes whole.
            if (!identity.etag.empty() && identity.etag.compare(0, 2, "W/") != 0)
                headers.add("If-Range: " + identity.etag);
            else if (!identity.modified.empty())
                headers.add("If-Range: " + identity.modified);
        }
        if (headers.get())
            curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
        if (!request.cookie.empty())
            curl_easy_setopt(curl, CURLOPT_COOKIE, request.cookie.c_str());
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &onHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &a);
        curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &onBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &a);

        ProgressWatch::Hook hook;
        if (request.progress) {
            hook = [&request, &a](curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow) {
                // An answer that is not the file (an error page) is no progress.
                if (a.decided && !a.writing)
                    dlTotal = dlNow = 0;
                return request.progress(static_cast<double>(dlTotal), static_cast<double>(dlNow),
                                        static_cast<double>(ulTotal), static_cast<double>(ulNow),
                                        static_cast<double>(a.offset));
            };
        }
        ProgressWatch watch(hook);
        watch.install(curl);

        CURLcode rc = curl_easy_perform(curl);
        if (rc == CURLE_OK && !a.decided)
            decide(a);
        if (a.status != 0)
            result.httpStatus = a.status;

        outcome = Outcome::Failed;
        bool lastAttempt = false;
        if (a.capExceeded) {
            // Another attempt would bring the same answer to the same disk.
            rc = CURLE_FILESIZE_EXCEEDED;
            lastAttempt = true;
        } else if (rc == CURLE_OK && a.writing && !a.rangeMismatch) {
            // Only a file of the announced length counts as complete.
            const int64_t size = fileSize(f);
            if (identity.length < 0 || size == identity.length)
                outcome = Outcome::Done;
            else
                rc = CURLE_PARTIAL_FILE;
        } else if (rc == CURLE_OK && a.status == 416) {
            // Nothing left to send from this offset: complete when the server's
            // length is exactly what the partial file holds, else start again.
            const ContentRange cr = parseContentRange(a.contentRange);
            if (a.offset > 0 && cr.valid && cr.total == a.offset &&
                (identity.length < 0 || identity.length == cr.total))
                outcome = Outcome::Done;
            else
                outcome = Outcome::Restart;
            rc = CURLE_RANGE_ERROR;
        } else if (a.rangeMismatch) {
            outcome = Outcome::Restart;
            rc = CURLE_RANGE_ERROR;
        } else if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && !a.writing && !a.writeFailed && a.decided)) {
            // An error status: the answer is the caller's to read, not the file's.
            rc = CURLE_HTTP_RETURNED_ERROR;
            result.errorBody = a.errorBody;
            lastAttempt = request.errorStatusIsFinal;
        } else if (rc == CURLE_ABORTED_BY_CALLBACK && watch.stalled()) {
            rc = CURLE_OPERATION_TIMEDOUT;
        } else if (rc == CURLE_ABORTED_BY_CALLBACK && watch.stoppedByHook() && !request.retryAfterStop) {
            outcome = Outcome::Stopped;
        }

        if (outcome == Outcome::Done || outcome == Outcome::Stopped)
            break;
        if (outcome == Outcome::Restart) {
            emptyFile(f);
            identity = PartIdentity();
            identity.urlKey = key;
            saveIdentity(info, identity);
            if (request.restartedFromZero)
                request.restartedFromZero();
            // One fresh start comes free; a server that keeps disagreeing costs attempts.
            if (!restartUsed) {
                restartUsed = true;
                continue;
            }
        }
        result.lastCode = rc;
        if (msg.attemptFailed)
            msg.attemptFailed(rc);
        if (lastAttempt)
            break;
        if (attempt < attempts && request.pause)
            request.pause();
        ++attempt;
        outcome = Outcome::Failed;
    }
    std::fclose(f);

    if (outcome == Outcome::Done) {
        if (std::rename(part.c_str(), destPath.c_str()) == 0) {
            std::remove(info.c_str());
            result.status = DownloadStatus::Done;
            return result;
        }
        result.lastCode = CURLE_WRITE_ERROR;
    } else if (outcome == Outcome::Stopped) {
        result.status = DownloadStatus::Stopped;
        result.lastCode = CURLE_ABORTED_BY_CALLBACK;
        if (msg.stopped)
            msg.stopped();
    }
    if (!request.keepPartialOnFailure || outcome == Outcome::Stopped) {
        std::remove(part.c_str());
        std::remove(info.c_str());
    }
    return result;
}

}  // namespace httpcore
