#pragma once
// A camera driver in the process: speaks the V4L2 records of the capture
// (capabilities, format, frame interval, buffer request, query, map, queue,
// dequeue, stream on and off) and fills queued buffers with real JPEG frames at
// its own frame rate. Every request can be made to fail, for tests.
#include "Camera/CameraDevice.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <sys/time.h>
#include <thread>
#include <vector>

using JpegFrame = std::vector<unsigned char>;

class FakeCameraDevice : public CameraDevice {
public:
    // frames are delivered in turn, round and round, framesPerSecond a second.
    explicit FakeCameraDevice(std::vector<JpegFrame> frames, int framesPerSecond = 30);
    ~FakeCameraDevice() override;

    int openDevice(const std::string &path, int flags) override;
    int closeDevice(int fd) override;
    int ioctlDevice(int fd, unsigned long request, void *arg) override;
    void *mapBuffer(size_t length, int prot, int flags, int fd, off_t offset) override;
    int unmapBuffer(void *start, size_t length) override;
    int waitReadable(int fd, int timeoutMs) override;

    // --- faults ---
    // The request fails with err from its (skip+1)-th call on.
    void failRequest(unsigned long request, int err = EIO, int skip = 0);
    void failOpen(int err);
    // Takes back every fault set so far.
    void clearFaults();
    void failMapping(unsigned int index);
    void failWait(int err);
    // Grants count buffers whatever is asked, as a driver with its own minimum or maximum.
    void setGrantedBuffers(unsigned int count);
    void setCapabilities(uint32_t capabilities);
    // Stops (or resumes) filling buffers: a camera that delivers nothing.
    void setDelivering(bool delivering);
    // The driver's time stamp for the n-th delivered frame (default: the monotonic clock).
    void setTimestamps(std::function<timeval(uint64_t)> stamp);

    // --- what the capture did ---
    std::string openedPath() const;
    bool isOpen() const;
    bool isStreaming() const;
    unsigned int mappedBuffers() const;
    unsigned int grantedBuffers() const;
    int requestCount(unsigned long request) const;
    uint32_t askedWidth() const;
    uint32_t askedHeight() const;
    uint32_t askedPixelFormat() const;
    uint32_t askedField() const;
    uint32_t askedFrameInterval() const;  // frames a second asked
    uint64_t framesDelivered() const;
    // When each delivered frame was dequeued (monotonic seconds), by sequence.
    std::vector<double> dequeueTimes() const;
    // Index (into the frames given) of every frame delivered, in order.
    std::vector<size_t> deliveredFrameIndices() const;
    const std::vector<JpegFrame> &frames() const { return m_frames; }

private:
    struct Buffer {
        unsigned char *memory = nullptr;
        size_t length = 0;
        bool mapped = false;
        bool queued = false;  // in the driver's hands, waiting to be filled
        uint32_t bytesused = 0;
        timeval timestamp{};
        uint32_t sequence = 0;
    };
    int fail(int err);
    int handle(unsigned long request, void *arg);
    void releaseBuffers();
    void stopProducer(std::unique_lock<std::mutex> &lock);
    void produce();

    std::vector<JpegFrame> m_frames;
    int m_periodUs;
    size_t m_bufferLength;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<unsigned long, std::pair<int, int>> m_failures;  // request -> (err, calls to let pass)
    std::map<unsigned long, int> m_calls;
    int m_openError = 0;
    int m_waitError = 0;
    int m_failMapIndex = -1;
    int m_grant = -1;  // buffers granted whatever is asked; -1: as asked
    uint32_t m_capabilities;
    bool m_delivering = true;
    std::function<timeval(uint64_t)> m_stamp;

    int m_pipe[2] = {-1, -1};
    std::string m_path;
    bool m_streaming = false;
    bool m_stopProducer = false;
    std::thread m_producer;
    std::vector<Buffer> m_buffers;
    std::deque<unsigned int> m_done;
    uint64_t m_delivered = 0;
    std::vector<size_t> m_deliveredIndices;
    std::vector<double> m_dequeueTimes;
    uint32_t m_width = 0, m_height = 0, m_pixelFormat = 0, m_field = 0, m_fps = 0;
};

// Writes count JPEG frames of width x height (each different) into dir with
// ffmpeg and loads them. Empty on failure.
std::vector<JpegFrame> makeTestJpegFrames(const std::string &dir, int count, int width, int height);
