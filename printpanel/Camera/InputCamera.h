#pragma once
// V4L2 MJPEG capture: finds the camera's device node, sets it up, maps its
// buffers, starts the capture thread, and tears it all down again. One object
// lives for one opening of the camera.
#include "Camera/CameraDevice.h"
#include "Camera/GlobalControlCamera.h"
#include "platform/systempaths.h"

#include <linux/videodev2.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <string>

// One mapped capture buffer.
struct camera_buffer {
    void *start;
    size_t length;
};

// What the capture thread needs of the object.
struct user_buffer_info {
    v4l2_buffer *video_buffer;
    camera_buffer *buffers;
    int fd;
    global_control_camera *control_camera;
    unsigned int buffer_count;  // the buffers the driver granted and that are mapped
    CameraDevice *device;
};

class InputCamera {
public:
    static constexpr int kFrameWidth = 480;
    static constexpr int kFrameHeight = 640;
    static constexpr unsigned kRequestedBuffers = 2;
    static constexpr unsigned kFramesPerSecond = 10;
    static constexpr int kDefaultCaptureWaitUs = 200000;
    static constexpr tessaro::SystemPath kDefaultDevice = tessaro::SystemPath::VideoDevice;
    static constexpr tessaro::SystemPath kDefaultSnapshotDir = tessaro::SystemPath::SnapshotDir;
    static constexpr const char *kDefaultSnapshotFile = "camera.jpg";

    explicit InputCamera(global_control_camera *controlCamera, CameraDevice &device = systemCameraDevice());
    ~InputCamera();
    InputCamera(const InputCamera &) = delete;
    InputCamera &operator=(const InputCamera &) = delete;

    int runCamera();
    int stopCamera();

    // Snapshot request: set by createSnapShot, cleared by the capture thread
    // once it has tried to write the file.
    int createSnapShot();
    bool checkSnapShotCreateSuccessful();
    void setSnapShot(bool value);
    bool getSnapShot();
    // True when the last request ended without a complete file.
    bool getSnapShotFailed();
    // Withdraws a pending request (the waiter gave up); it counts as failed.
    void cancelSnapShot();
    // Called by the capture thread with the frame it holds.
    void serveSnapShot(const unsigned char *frame, size_t size);

    bool getCameraOpenStatus();
    void setCameraOpenStatus(bool open);

    int setSnapshotDir(const std::string &dir);
    int setSnapShotFileName(const std::string &name);
    int getSnapShotFilePathName(std::string &path);
    int setCameraCaptureWaitTime(int microseconds);
    int getCameraCaptureWaitTime() const;
    int getConnectedClientNumber();
    int getUserBufferInfo(user_buffer_info &info);
    const std::string &getCameraDevice() const { return cameraDevice; }

    // For the capture thread: true once the thread is asked to end.
    bool stopRequested() const { return captureStop.load(); }
    // Sleeps up to microseconds; returns early (false) when asked to end.
    bool pauseCapture(int microseconds);

    // Diagnostics on standard output.
    int checkCameraSupportFormat();
    int getCameraCaptureFps();
    int getCameraFrameFormat();

private:
    int detectingCameraDevices();
    int openCameraDevice();
    int checkCameraCapability();
    int setCameraFrameFormat();
    int setCameraCaptureFps();
    int requestVideoBufferFromTheKernel();
    int mapVideoBufferToUserSpace();
    int startCaptureImage();
    int startCaptureImageError();
    int stopCaptureImage();
    int closeCameraDevice();
    // One V4L2 request; on failure logs the text under the operation and gives -1.
    int request(unsigned long code, void *arg, const char *operation, const char *failure);
    // Fills videoBuffer for the capture buffer of that index.
    void selectBuffer(unsigned int index);
    void unmapBuffers();
    void endCaptureThread();
    bool writeSnapShotFile(const unsigned char *frame, size_t size, std::string &error);

    std::string cameraDevice = tessaro::devicePath(kDefaultDevice);
    int cameraFd = -1;
    int frameWidth = kFrameWidth;
    int frameHeight = kFrameHeight;
    v4l2_capability capability{};
    v4l2_fmtdesc formatDescription{};
    v4l2_format format{};
    v4l2_streamparm streamParameter{};
    v4l2_requestbuffers bufferRequest{};
    v4l2_buffer videoBuffer{};
    camera_buffer *buffers = nullptr;
    unsigned int bufferCount = 0;   // granted by the driver
    unsigned int mappedCount = 0;   // of those, mapped
    pthread_t captureThread{};
    bool captureThreadRunning = false;
    // The capture thread is stopped by request, not cancelled: it ends at its
    // next check with every lock released and nothing half done.
    std::atomic<bool> captureStop{false};
    std::mutex captureStopMutex;
    std::condition_variable captureStopWake;
    global_control_camera *controlCamera;
    CameraDevice &device;
    std::mutex snapShotMutex;
    std::mutex openStatusMutex;
    bool snapShot = false;
    bool snapShotFailed = false;
    bool cameraOpenStatus = false;
    std::mutex pathMutex;  // the capture thread reads the path while a caller may set it
    std::string snapshotDir;
    std::string snapShotFileName = kDefaultSnapshotFile;
    std::atomic<int> cameraCaptureWaitTime{kDefaultCaptureWaitUs};
};

// The capture thread's entry; its argument is the InputCamera.
void *camera_thread(void *arg);
