#pragma once
// The shared frame block: where the capture thread hands each new JPEG frame to
// the stream viewers, and where the number of connected viewers is kept.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <stdint.h>
#include <sys/time.h>
#include <vector>

using FrameBytes = std::vector<unsigned char>;

struct global_control_camera {
    unsigned char *frame_buf;      // newest frame (the bytes of frame_copy); null until the first frame
    int32_t frame_size;            // bytes of that frame
    int32_t client_number;         // connected viewers
    std::mutex client_mutex;       // guards client_number
    std::mutex frame_mutex;        // guards the frame fields
    std::condition_variable frame_update;  // notified (all) on every new frame, with frame_mutex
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

// Resets the fields for one opening of the camera; frame_timestamp keeps its
// old value.
void resetFrameBlock(global_control_camera &block);
// Drops the frame at the closing, after every thread that uses the block has ended.
void destroyFrameBlock(global_control_camera &block);
// Publishes a frame (copied) with its capture time and wakes the viewers.
void publishFrame(global_control_camera &block, const unsigned char *frame, size_t size, const timeval &timestamp);

