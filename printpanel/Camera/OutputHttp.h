#pragma once
// The MJPEG-over-HTTP stream server: viewers that ask "GET /?action=stream"
// receive an endless multipart response with one JPEG part per published frame,
// at most two viewers at a time.
#include "Camera/GlobalControlCamera.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <cstddef>
#include <pthread.h>
#include <string>

class OutputHttp;

// One viewer.
struct client_slot {
    pthread_t thread;
    bool threadSet;          // thread holds a started (maybe ended) client thread
    std::atomic<int> fd;     // the viewer's socket; -1 marks the slot free
    global_control_camera *controlCamera;
    OutputHttp *server;
    int number;
};

class OutputHttp {
public:
    static constexpr unsigned short kStreamPort = 8080;
    static constexpr int kClientSlots = 2;
    static constexpr int kListenBacklog = 2;
    static constexpr const char *kBoundary = "boundarydonotcross";
    static constexpr const char *kStreamRequest = "GET /?action=stream";

    // port 0 lets the system choose (tests); listeningPort() tells which.
    explicit OutputHttp(global_control_camera *controlCamera, unsigned short port = kStreamPort);
    ~OutputHttp();
    OutputHttp(const OutputHttp &) = delete;
    OutputHttp &operator=(const OutputHttp &) = delete;

    int startHttpServerPthread();
    int stopHttpServerPthread();

    // The bound port while the server listens, else 0.
    unsigned short listeningPort() const { return m_boundPort.load(); }

    // The response header sent once to every viewer.
    static std::string responseHeader();
    // Formats one part header into buffer; returns its length.
    static int formatPartHeader(char *buffer, size_t size, int frameSize, const timeval &timestamp);
    // True when the bytes of a request ask for the stream.
    static bool isStreamRequest(const char *data, size_t size);
    // The most of a request that is read.
    static constexpr size_t kRequestLimit = 1024;
    // Reads a viewer's request, in as many pieces as it comes, until its header
    // ends, kRequestLimit bytes are in, the peer stops sending or timeoutMs
    // have passed; wait(fd, ms) answers 1 ready, 0 time-out, -1 stop. True
    // when the request asks for the stream.
    static bool readStreamRequest(int fd, int timeoutMs, const std::function<int(int fd, int timeoutMs)> &wait);

private:
    friend void *server_pthread(void *arg);
    friend void *client_pthread(void *arg);
    friend void server_cleanup(void *arg);
    void serveConnections();
    void handOver(int connection);
    // Waits for events on fd, or for the stop: 1 ready, 0 time-out, -1 stop or error.
    int waitFor(int fd, short events, int timeoutMs);
    bool sendAll(int fd, const void *data, size_t size, std::chrono::steady_clock::time_point deadline);
    void joinServer();

    pthread_t serverThread{};
    bool serverThreadSet = false;
    std::atomic<int> serverSocket{-1};  // the listening socket, -1 while there is none
    client_slot clientSlots[kClientSlots];
    global_control_camera *controlCamera;
    unsigned short m_port;
    std::atomic<unsigned short> m_boundPort{0};
    // The threads are stopped by request, not cancelled: the stop sets the
    // flag, wakes poll() through the event descriptor and the frame wait
    // through frame_update, and each thread ends with its locks released.
    std::atomic<bool> m_stopping{false};
    int m_stopEvent;
};

void *server_pthread(void *arg);
void *client_pthread(void *arg);
// Run when a thread ends: close the listening socket, or the viewer's socket
// and free its slot.
void server_cleanup(void *arg);
void client_cleanup(void *arg);
