#pragma once
// Shared pieces of the camera tests: a private root with a video device node,
// the JPEG frames made once per test program, a raw stream client on loopback
// and a log recorder.
#include "Camera/FakeCameraDevice.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cameratest {

// A temporary folder set as the root prefix for the life of the object (the
// previous one comes back after it); with a device node "<root>/dev/video0".
class TempRoot {
public:
    explicit TempRoot(bool withDevice = true);
    ~TempRoot();
    const std::string &path() const { return m_path; }
    std::string file(const std::string &absolute) const { return m_path + absolute; }
    void touch(const std::string &absolute) const;

private:
    std::string m_path;
    std::string m_previous;
    bool m_hadPrevious = false;
};

// Eight 480x640 JPEG frames from ffmpeg, made once per program.
const std::vector<JpegFrame> &testFrames();
std::vector<unsigned char> readFile(const std::string &path);

// One part of the multipart stream.
struct StreamPart {
    std::string header;   // part header, up to and including the blank line
    long contentLength = -1;
    std::string timestamp;
    std::string body;
};
// A viewer on 127.0.0.1:port.
class StreamClient {
public:
    StreamClient(unsigned short port, const std::string &request = "GET /?action=stream HTTP/1.0\r\n\r\n",
                 int receiveBuffer = 0);
    ~StreamClient();
    bool connected() const { return m_fd >= 0; }
    int fd() const { return m_fd; }
    // Reads until at least size bytes are held or timeoutMs passes; returns what is held.
    const std::string &readAtLeast(size_t size, int timeoutMs);
    // Reads until the peer closes or timeoutMs passes; true when it closed.
    bool waitClosed(int timeoutMs);
    const std::string &received() const { return m_data; }
    void close();

private:
    friend std::vector<StreamPart> readParts(StreamClient &client, size_t n, int timeoutMs);
    int m_fd = -1;
    std::string m_data;
    // What readParts has parsed so far.
    size_t m_parsed = std::string::npos;
    std::vector<StreamPart> m_parts;
};


// Splits the bytes after the response header into complete parts; stops at
// the first incomplete one. ok is false when the bytes break the format;
// consumed (if given) tells how many bytes the complete parts took.
std::vector<StreamPart> parseParts(std::string_view afterHeader, bool &ok, size_t *consumed = nullptr);
// Reads from client until n parts are complete (or timeoutMs); returns every
// complete part received so far.
std::vector<StreamPart> readParts(StreamClient &client, size_t n, int timeoutMs);

// Records the application's log lines while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    std::vector<std::string> lines() const;
    bool contains(const std::string &text) const;
};


bool waitUntil(const std::function<bool()> &condition, int timeoutMs);

// True when nothing accepts TCP connections on 127.0.0.1:port.
bool portRefuses(unsigned short port);

}  // namespace cameratest
