#pragma once
// Download of a URL into a file through "<dest>.part", resumed by byte ranges
// over several attempts. Only a 200 or a matching 206 answer ever reaches the
// partial file: an error page is kept out of it, a server that ignores the
// range starts the file again from zero, and a partial file of another
// download (told by the ".part.info" beside it) is never continued. No more
// than the announced length is written, nor more than the target's free space
// (CURLE_FILESIZE_EXCEEDED, not retried).
#include "cloudprinter/httpcore/HttpCore.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace httpcore {

std::string partialPath(const std::string &destPath);      // dest + ".part"

// What identifies the download a partial file belongs to, as kept in the
// ".part.info" file. The URL is kept as a hash: it may carry a token.
struct PartIdentity {
    std::string urlKey;
    std::string etag;
    std::string modified;
    int64_t length = -1;  // whole file, -1 unknown
};
PartIdentity parsePartInfo(const std::string &text);  // unknown lines are skipped
std::string formatPartInfo(const PartIdentity &id);

// "bytes 100-199/1000" or "bytes */1000"; -1 where a number is absent.
struct ContentRange {
    bool valid = false;
    int64_t first = -1, last = -1, total = -1;
};
ContentRange parseContentRange(const std::string &value);

// "Name: value" into the lower-case name and the trimmed value; false without a colon.
bool splitHeaderLine(const std::string &line, std::string &name, std::string &value);
std::string partialInfoPath(const std::string &destPath);  // dest + ".part.info"

// Diagnostics of the calling class; each may be left empty.
struct DownloadMessages {
    std::function<void()> cannotOpen;                 // the partial file cannot be opened
    std::function<void()> sizeUnknown;                // its size cannot be read
    std::function<void()> noHandle;                   // libcurl made no handle
    std::function<void(int streamError)> writeFailed; // short write to the partial file
    std::function<void(CURLcode code)> attemptFailed; // after every failed attempt
    std::function<void()> stopped;                    // stopped by the progress hook
};

struct DownloadRequest {
    TransferLimits limits;
    int attempts = 1;                  // below 1 counts as 1
    std::function<void()> pause;       // between two attempts
    std::vector<std::string> headers;  // extra request lines, empty ones skipped
    std::string cookie;                // Cookie header value, empty: none
    bool keepPartialOnFailure = false;
    bool retryAfterStop = false;       // a stop by the hook fails only the attempt
    bool errorStatusIsFinal = false;   // a whole error answer ends the download, no further attempt
    // Every progress tick: libcurl's numbers of this transfer and the bytes the
    // partial file held when it began; non-zero stops the transfer.
    std::function<int(double dlTotal, double dlNow, double ulTotal, double ulNow, double offset)> progress;
    std::function<void()> restartedFromZero;  // the partial file was emptied
    DownloadMessages messages;
};

enum class DownloadStatus { Done, Stopped, Failed };

struct DownloadResult {
    DownloadStatus status = DownloadStatus::Failed;
    CURLcode lastCode = CURLE_OK;  // libcurl's code of the last failed attempt
    long httpStatus = 0;           // status of the last response, 0 when none came
    std::string errorBody;         // start of the last error answer (never written to the file)
};

DownloadResult downloadToFile(const std::string &url, const std::string &destPath, const DownloadRequest &request);

}  // namespace httpcore
