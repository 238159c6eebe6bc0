#pragma once
// The shared frame block: where the capture thread hands each new JPEG frame to
// the stream viewers, and where the number of connected viewers is kept.
#include <cstddef>
#include <memory>
#include <pthread.h>
#include <stdint.h>
#include <sys/time.h>
#include <vector>

using FrameBytes = std::vector<unsigned char>;

struct global_control_camera {
    unsigned char *frame_buf;      // newest frame (the bytes of frame_copy); null until the first frame
    int32_t frame_size;            // bytes of that frame
    int32_t client_number;         // connected viewers
    pthread_mutex_t client_mutex;  // guards client_number
    pthread_mutex_t frame_mutex;   // guards the frame fields
    pthread_cond_t frame_update;   // broadcast on every new frame, with frame_mutex
    struct timeval frame_timestamp;  // capture time the driver gave the newest frame
    // Counts published frames, so that a viewer woken without a new frame
    // (a spurious wake-up) does not send anything twice.
    uint64_t frame_sequence;
    // The newest frame, copied out of the capture buffer once at publication.
    // A viewer takes a reference under frame_mutex and sends without the lock,
    // so a slow viewer holds up neither the capture nor the other viewer, and
    // the capture buffer can go back to the driver at once.
    std::shared_ptr<const FrameBytes> frame_copy;
};

// Resets the fields and initialises the locks for one opening of the camera;
// frame_timestamp keeps its old value.
void resetFrameBlock(global_control_camera &block);
// Destroys the locks at the closing, after every thread that uses them has ended.
void destroyFrameBlock(global_control_camera &block);
// Publishes a frame (copied) with its capture time and wakes the viewers.
void publishFrame(global_control_camera &block, const unsigned char *frame, size_t size, const timeval &timestamp);

// Scoped hold of a POSIX mutex.
class PthreadMutexLock {
public:
    explicit PthreadMutexLock(pthread_mutex_t &mutex) : m_mutex(mutex) { pthread_mutex_lock(&m_mutex); }
    ~PthreadMutexLock() { pthread_mutex_unlock(&m_mutex); }
    PthreadMutexLock(const PthreadMutexLock &) = delete;
    PthreadMutexLock &operator=(const PthreadMutexLock &) = delete;
    pthread_mutex_t &mutex() { return m_mutex; }

private:
    pthread_mutex_t &m_mutex;
};
