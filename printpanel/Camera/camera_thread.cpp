// The capture thread: dequeues each filled buffer, publishes it in the frame
// block, serves a pending snapshot request, paces, and hands the buffer back.
#include "Camera/CameraLog.h"
#include "Camera/InputCamera.h"

#include <algorithm>
#include <cstring>
#include <unistd.h>

namespace {

const char *kSource = "Camera/camera_thread";
// Pause while nobody wants a frame.
constexpr int kConsumerPollUs = 1000;
// The longest the thread waits for the driver before it looks whether it is
// asked to end.
constexpr int kReadyWaitMs = 50;
// Pause after a failed wait or dequeue, so that an unplugged camera does not
// turn the loop into a busy one that floods the log.
constexpr int kFailureRetryUs = 100000;

// Logs the first failure of a run of equal failures only.
class FailureLog {
public:
    void failed(InputCamera &camera, const char *text)
    {
        if (m_last != text)
            cameraCritical(kSource, "camera_thread", text);
        m_last = text;
        camera.pauseCapture(kFailureRetryUs);
    }
    void succeeded() { m_last = nullptr; }

private:
    const char *m_last = nullptr;
};

bool someoneWantsFrame(InputCamera &camera, global_control_camera &block)
{
    {
        std::lock_guard<std::mutex> lock(block.client_mutex);
        if (block.client_number != 0)
            return true;
    }
    return camera.getSnapShot();
}

}  // namespace

void *camera_thread(void *arg)
{
    InputCamera &camera = *static_cast<InputCamera *>(arg);
    user_buffer_info info{};
    camera.getUserBufferInfo(info);
    global_control_camera &block = *info.control_camera;
    v4l2_buffer &buffer = *info.video_buffer;
    FailureLog failures;

    while (!camera.stopRequested()) {
        const int ready = info.device->waitReadable(info.fd, kReadyWaitMs);
        if (ready < 0) {
            failures.failed(camera, "select error.");
            continue;
        }
        if (ready == 0)
            continue;
        std::memset(&buffer, 0, sizeof buffer);
        buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        buffer.memory = V4L2_MEMORY_MMAP;
        if (info.device->ioctlDevice(info.fd, VIDIOC_DQBUF, &buffer) < 0) {
            failures.failed(camera, "readFrame VIDIOC_DQBUF");
            continue;
        }
        if (buffer.index >= info.buffer_count) {
            failures.failed(camera, "readFrame VIDIOC_DQBUF: buffer index out of range");
            continue;
        }
        failures.succeeded();
        unsigned char *frame = static_cast<unsigned char *>(info.buffers[buffer.index].start);
        const size_t size = std::min<size_t>(buffer.bytesused, info.buffers[buffer.index].length);

        publishFrame(block, frame, size, buffer.timestamp);

        bool stopping = false;
        while (!stopping && !someoneWantsFrame(camera, block))
            stopping = !camera.pauseCapture(kConsumerPollUs);

        if (!stopping && camera.getSnapShot())
            camera.serveSnapShot(frame, size);

        const int pause = camera.getCameraCaptureWaitTime();
        if (!stopping && pause > 0)
            camera.pauseCapture(pause);

        if (info.device->ioctlDevice(info.fd, VIDIOC_QBUF, &buffer) < 0)
            cameraCritical(kSource, "camera_thread", "readFrame VIDIOC_QBUF");
    }
    return nullptr;
}
