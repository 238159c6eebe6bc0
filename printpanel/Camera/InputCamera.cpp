/*
 * Runs one V4L2 capture session and writes snapshots. Starting goes in a fixed order: find and
 * open the node, check it, set format and rate, get and map buffers, queue them, switch streaming
 * on, start the thread; a failing step gives back what the earlier ones took. Stopping joins the
 * thread before the buffers go, because the thread works on them. Callers and the capture thread
 * meet in the snapshot flags, the snapshot path, the open status and the stop flag, which are
 * atomic or have their own mutex.
 */
#include "Camera/InputCamera.h"

#include "Camera/CameraLog.h"
#include "platform/rootpath.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *kSource = "Camera/InputCamera";
constexpr mode_t kSnapshotDirMode = 0775;
// Both modes are what is asked of the kernel; the process umask can still take bits away.
constexpr mode_t kSnapshotFileMode = 0644;

void logLine(const char *operation, const std::string &text = std::string())
{
    cameraCritical(kSource, operation, text);
}

// mkdir -p: creates the missing folders of path, each with mode.
bool makeFolders(const std::string &path, mode_t mode)
{
    if (path.empty())
        return false;
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode);
    // The parent is made first, by recursion. With only /a present, /a/b/c calls itself for /a/b,
    // which finds /a and creates b; then c is created here. A slash at position 0 ends the
    // recursion, since the root needs no making.
    const size_t slash = path.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(path.substr(0, slash), mode))
        return false;
    // Another thread or process may create the folder between the stat and this call, so EEXIST
    // counts as success.
    return ::mkdir(path.c_str(), mode) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const unsigned char *data, size_t size)
{
    // write may take fewer bytes than offered. Of 1000 bytes with 600 taken, data moves on by 600
    // and size drops to 400 for the next round.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero bytes written also counts as failure, otherwise the loop could spin without
        // progress.
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Closes a descriptor when the scope ends.
struct FdCloser {
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

}  // namespace

InputCamera::InputCamera(global_control_camera *controlCamera_, CameraDevice &device_)
    : controlCamera(controlCamera_), device(device_), snapshotDir(tessaro::systemPath(kDefaultSnapshotDir))
{
    logLine("InputCamera");
}

InputCamera::~InputCamera()
{
    logLine("~InputCamera");
    // The thread must be gone before the unmapping below, since it reads frames from the mapped
    // memory.
    endCaptureThread();
    // After a failed or skipped tear-down nothing may stay mapped or open.
    unmapBuffers();
    if (cameraFd >= 0)
        closeCameraDevice();
}

int InputCamera::runCamera()
{
    logLine("runCamera");
    int ret = detectingCameraDevices();
    if (ret < 0)
        return ret;
    ret = openCameraDevice();
    if (ret < 0)
        return ret;
    using Step = int (InputCamera::*)();
    // The order matters: the driver sizes its buffers by the format set before, and only granted
    // buffers can be mapped.
    const Step steps[] = {&InputCamera::checkCameraCapability, &InputCamera::setCameraFrameFormat,
                          &InputCamera::setCameraCaptureFps, &InputCamera::requestVideoBufferFromTheKernel,
                          &InputCamera::mapVideoBufferToUserSpace};
    for (Step step : steps) {
        ret = (this->*step)();
        if (ret < 0) {
            // Also right when the failing step came before the mapping: mappedCount is then 0 and
            // buffers null, so nothing happens.
            unmapBuffers();
            closeCameraDevice();
            return ret;
        }
    }
    ret = startCaptureImage();
    if (ret >= 0)
        return 0;
    // The clean-up's own result is dropped, so the caller gets the error that stopped the start.
    startCaptureImageError();
    return ret;
}

int InputCamera::stopCamera()
{
    logLine("stopCamera");
    // The result is kept until after the close, so a failed stream-off is still reported.
    int ret = stopCaptureImage();
    // The device is closed even when streaming could not be switched off:
    // the owner deletes this object next, and the descriptor would be lost.
    closeCameraDevice();
    return ret < 0 ? ret : 0;
}

int InputCamera::detectingCameraDevices()
{
    const std::vector<std::string> nodes = listVideoDevices();
    if (nodes.empty()) {
        logLine("detectingCameraDevices", "no find camera device");
        cameraDevice.clear();
        return 0;  // the open step reports the missing device
    }
    cameraDevice = nodes.front();
    logLine("detectingCameraDevices", "find camera device:\"" + cameraDevice + "\"");
    return 0;
}

int InputCamera::openCameraDevice()
{
    logLine("openCameraDevice");
    if (cameraDevice.empty() || ::access(cameraDevice.c_str(), F_OK) != 0) {
        logLine("openCameraDevice", "\"" + tessaro::unrootPath(cameraDevice) + "\" does not exist.");
        return -1;
    }
    cameraFd = device.openDevice(cameraDevice, O_RDWR);
    if (cameraFd < 0) {
        // The negative result goes to the caller unchanged, while cameraFd returns to -1, the one
        // value that means "not open" here.
        int ret = cameraFd;
        logLine("openCameraDevice", "open camera device error.\n");
        cameraFd = -1;
        return ret;
    }
    setCameraOpenStatus(true);
    return 0;
}

int InputCamera::checkCameraCapability()
{
    std::memset(&capability, 0, sizeof capability);
    // This step passes on the device's own error value, unlike those that go through request(),
    // which turn every failure into -1.
    int ret = device.ioctlDevice(cameraFd, VIDIOC_QUERYCAP, &capability);
    if (ret < 0) {
        logLine("checkCameraCapability", "ioctl:VIDIOC_QUERYCAP error");
        return ret;
    }
    if (!(capability.capabilities & V4L2_CAP_VIDEO_CAPTURE)) {
        logLine("checkCameraCapability", "/dev/video is no video capture device");
        return -1;
    }
    // Streaming is needed because frames arrive through mapped, queued buffers and not through
    // read().
    if (!(capability.capabilities & V4L2_CAP_STREAMING)) {
        logLine("checkCameraCapability", "/dev/video does not support streaming i/o.");
        return -1;
    }
    return 0;
}

int InputCamera::request(unsigned long code, void *arg, const char *operation, const char *failure)
{
    if (device.ioctlDevice(cameraFd, code, arg) < 0) {
        logLine(operation, failure);
        return -1;
    }
    return 0;
}

void InputCamera::selectBuffer(unsigned int index)
{
    // One record serves every buffer call and the driver writes its answers into it, so leftovers
    // of the previous call are cleared first.
    std::memset(&videoBuffer, 0, sizeof videoBuffer);
    videoBuffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    videoBuffer.memory = V4L2_MEMORY_MMAP;
    videoBuffer.index = index;
}

int InputCamera::setCameraFrameFormat()
{
    std::memset(&format, 0, sizeof format);
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    format.fmt.pix.width = static_cast<__u32>(frameWidth);
    format.fmt.pix.height = static_cast<__u32>(frameHeight);
    format.fmt.pix.pixelformat = V4L2_PIX_FMT_MJPEG;
    format.fmt.pix.field = V4L2_FIELD_INTERLACED;
    return request(VIDIOC_S_FMT, &format, "setCameraFrameFormat", "Unable to set formatn");
}

int InputCamera::setCameraCaptureFps()
{
    std::memset(&streamParameter, 0, sizeof streamParameter);
    streamParameter.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // The interval is in seconds per frame, so the rate goes into the denominator: 1/10 s means
    // ten frames a second.
    streamParameter.parm.capture.timeperframe.numerator = 1;
    streamParameter.parm.capture.timeperframe.denominator = kFramesPerSecond;
    return request(VIDIOC_S_PARM, &streamParameter, "setCameraCaptureFps", "Unable to set fps.");
}

int InputCamera::requestVideoBufferFromTheKernel()
{
    std::memset(&bufferRequest, 0, sizeof bufferRequest);
    bufferRequest.count = kRequestedBuffers;
    bufferRequest.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    bufferRequest.memory = V4L2_MEMORY_MMAP;
    if (request(VIDIOC_REQBUFS, &bufferRequest, "requestVideoBufferFromTheKernel", "request for buffers error.") < 0)
        return -1;
    // The driver may grant fewer (or more) buffers than asked; only the
    // granted ones exist, and without any there is nothing to capture into.
    bufferCount = bufferRequest.count;
    if (bufferCount == 0) {
        logLine("requestVideoBufferFromTheKernel", "no buffers granted.");
        return -1;
    }
    return 0;
}

int InputCamera::mapVideoBufferToUserSpace()
{
    // Zeroed entries, one for each granted buffer; unmapBuffers frees the array.
    buffers = static_cast<camera_buffer *>(std::calloc(bufferCount, sizeof(camera_buffer)));
    if (buffers == nullptr) {
        logLine("mapVideoBufferToUserSpace", "Out of memory.\n");
        return -1;
    }
    mappedCount = 0;
    for (unsigned int index = 0; index < bufferCount; ++index) {
        selectBuffer(index);
        if (request(VIDIOC_QUERYBUF, &videoBuffer, "mapVideoBufferToUserSpace", "query buffer error.") < 0)
            return -1;
        // The offset is the driver's token for this buffer, taken from the query just made, so the
        // query must come first.
        void *start = device.mapBuffer(videoBuffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, cameraFd,
                                       static_cast<off_t>(videoBuffer.m.offset));
        if (start == MAP_FAILED) {
            logLine("mapVideoBufferToUserSpace", "buffer map error\n");
            return -1;
        }
        buffers[index].start = start;
        buffers[index].length = videoBuffer.length;
        // Raised after each success, so a failure half-way leaves an exact count. If the second of
        // two mappings fails, mappedCount is 1 and unmapBuffers releases just the first.
        mappedCount = index + 1;
    }
    return 0;
}

int InputCamera::startCaptureImage()
{
    // All buffers are queued before streaming starts, so the driver has somewhere to put the first
    // frame.
    for (unsigned int index = 0; index < mappedCount; ++index) {
        selectBuffer(index);
        // A buffer the driver does not take would never be filled: the
        // capture could wait for ever, so the start fails instead.
        if (request(VIDIOC_QBUF, &videoBuffer, "startCaptureImage", "queue buffer error.") < 0)
            return -1;
    }
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (request(VIDIOC_STREAMON, &type, "startCaptureImage", "start capture image error.") < 0)
        return -1;
    // Cleared before the thread exists; a stop request left standing would end the new thread at
    // its first check.
    captureStop = false;
    if (pthread_create(&captureThread, nullptr, camera_thread, this) != 0) {
        logLine("startCaptureImage", "create camera capture image thread error.");
        return -1;
    }
    // Set only after the thread was really created, because endCaptureThread joins on the strength
    // of this flag.
    captureThreadRunning = true;
    return 0;
}

int InputCamera::startCaptureImageError()
{
    unmapBuffers();
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    const int ret = request(VIDIOC_STREAMOFF, &type, "startCaptureImageError", "stop capture image error.");
    // A failed start must not leave the device open behind a deleted object.
    closeCameraDevice();
    return ret;
}

int InputCamera::stopCaptureImage()
{
    logLine("stopCaptureImage");
    endCaptureThread();
    logLine("stopCaptureImage", "end");
    unmapBuffers();
    int type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    // Without an open device there is no stream to switch off, which counts as success.
    if (cameraFd < 0)
        return 0;
    return request(VIDIOC_STREAMOFF, &type, "stopCaptureImage", "stop capture image error.");
}

int InputCamera::closeCameraDevice()
{
    logLine("closeCameraDevice");
    if (cameraFd >= 0)
        device.closeDevice(cameraFd);
    // Forgetting the number keeps a second call, such as the destructor's after stopCamera, from
    // closing a descriptor that may by then belong to something else.
    cameraFd = -1;
    setCameraOpenStatus(false);
    return 0;
}

void InputCamera::endCaptureThread()
{
    // A thread may be joined only once, so a repeated call, or one after a failed start, returns
    // here.
    if (!captureThreadRunning)
        return;
    {
        // The flag is set under the mutex pauseCapture waits with. Otherwise the notification
        // could fall between its check and its sleep, and the thread would sleep out the whole
        // pause.
        std::lock_guard<std::mutex> lock(captureStopMutex);
        captureStop = true;
    }
    captureStopWake.notify_all();
    pthread_join(captureThread, nullptr);
    captureThreadRunning = false;
}

bool InputCamera::pauseCapture(int microseconds)
{
    std::unique_lock<std::mutex> lock(captureStopMutex);
    // wait_for gives the predicate's value, negated here: after a full pause of 200000
    // microseconds the result is true, on a stop request false at once. A spurious wake-up just
    // goes on waiting.
    return !captureStopWake.wait_for(lock, std::chrono::microseconds(microseconds), [this] { return captureStop.load(); });
}

void InputCamera::unmapBuffers()
{
    for (unsigned int index = 0; index < mappedCount; ++index)
        device.unmapBuffer(buffers[index].start, buffers[index].length);
    // Count and pointer are reset together, so a second call finds nothing to release.
    mappedCount = 0;
    std::free(buffers);
    buffers = nullptr;
}

int InputCamera::createSnapShot()
{
    logLine("createSnapShot");
    std::lock_guard<std::mutex> lock(snapShotMutex);
    // A new request also wipes the failure of the one before, so getSnapShotFailed speaks of the
    // latest request.
    snapShot = true;
    snapShotFailed = false;
    return 0;
}

bool InputCamera::checkSnapShotCreateSuccessful()
{
    std::lock_guard<std::mutex> lock(snapShotMutex);
    // Tells only that no request is pending. That also holds after a failed or withdrawn request,
    // or when none was made; getSnapShotFailed tells these apart from a written file.
    return !snapShot;
}

void InputCamera::setSnapShot(bool value)
{
    std::lock_guard<std::mutex> lock(snapShotMutex);
    snapShot = value;
}

bool InputCamera::getSnapShot()
{
    std::lock_guard<std::mutex> lock(snapShotMutex);
    return snapShot;
}

bool InputCamera::getSnapShotFailed()
{
    std::lock_guard<std::mutex> lock(snapShotMutex);
    return snapShotFailed;
}

void InputCamera::cancelSnapShot()
{
    std::lock_guard<std::mutex> lock(snapShotMutex);
    // Only a pending request is withdrawn; if the capture thread has already finished, its result
    // stands.
    if (snapShot) {
        snapShot = false;
        snapShotFailed = true;
    }
}

void InputCamera::serveSnapShot(const unsigned char *frame, size_t size)
{
    std::string error;
    // The file is written without holding snapShotMutex, so callers polling the flags do not wait
    // for the disk.
    const bool written = writeSnapShotFile(frame, size, error);
    if (!written)
        cameraCritical("Camera/camera_thread", "camera_thread", "snapshot not written: " + error);
    std::lock_guard<std::mutex> lock(snapShotMutex);
    // Both flags change under one lock, so whoever sees the request cleared also reads its
    // matching result.
    snapShot = false;
    snapShotFailed = !written;
}

bool InputCamera::writeSnapShotFile(const unsigned char *frame, size_t size, std::string &error)
{
    std::string path;
    getSnapShotFilePathName(path);
    // The path always holds a slash, because getSnapShotFilePathName joins folder and name with
    // one.
    const std::string dir = path.substr(0, path.find_last_of('/'));
    if (!makeFolders(dir, kSnapshotDirMode)) {
        error = "cannot create " + dir + ": " + std::strerror(errno);
        return false;
    }
    // The old picture goes first: after a failure no stale file may pass for a new one.
    ::unlink(path.c_str());
    // FdCloser closes the file on the early returns below.
    FdCloser file{::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kSnapshotFileMode)};
    if (file.fd < 0) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // fsync of the file and its folder gives the durability of a whole sync()
    // for this file, without flushing every other file system.
    if (frame == nullptr || size == 0 || !writeAll(file.fd, frame, size) || ::fsync(file.fd) != 0) {
        // An empty frame sets no errno, so EIO stands in for it. The text is built before the
        // unlink, which could overwrite errno.
        error = "cannot write " + path + ": " + std::strerror(frame == nullptr || size == 0 ? EIO : errno);
        ::unlink(path.c_str());
        return false;
    }
    // Closed by hand because close can report a late write error, which the destructor would
    // swallow.
    int closeResult = ::close(file.fd);
    // Keeps FdCloser from closing the same number again.
    file.fd = -1;
    if (closeResult != 0) {
        error = "cannot close " + path + ": " + std::strerror(errno);
        ::unlink(path.c_str());
        return false;
    }
    // Syncing the folder makes the new directory entry durable. A failure here does not fail the
    // snapshot, whose contents are already synced.
    FdCloser folder{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.fd >= 0)
        ::fsync(folder.fd);
    return true;
}

bool InputCamera::getCameraOpenStatus()
{
    std::lock_guard<std::mutex> lock(openStatusMutex);
    return cameraOpenStatus;
}

void InputCamera::setCameraOpenStatus(bool open)
{
    std::lock_guard<std::mutex> lock(openStatusMutex);
    cameraOpenStatus = open;
}

int InputCamera::setSnapshotDir(const std::string &dir)
{
    const std::string value = dir.empty() ? tessaro::systemPath(kDefaultSnapshotDir) : dir;
    {
        std::lock_guard<std::mutex> lock(pathMutex);
        // Stored before the folder is made, so the new value stays in force even when -1 is
        // returned; writeSnapShotFile tries to create the folder again.
        snapshotDir = value;
    }
    if (!makeFolders(value, kSnapshotDirMode)) {
        logLine("setSnapshotDir", "mkdir error.");
        return -1;
    }
    return 0;
}

int InputCamera::setSnapShotFileName(const std::string &name)
{
    std::lock_guard<std::mutex> lock(pathMutex);
    snapShotFileName = name.empty() ? std::string(kDefaultSnapshotFile) : name;
    return 0;
}

int InputCamera::getSnapShotFilePathName(std::string &path)
{
    std::lock_guard<std::mutex> lock(pathMutex);
    // With folder /tmp/shots and the default name this gives /tmp/shots/camera.jpg. The caller
    // gets its own copy, unaffected by later changes.
    path = snapshotDir + "/" + snapShotFileName;
    return 0;
}

int InputCamera::setCameraCaptureWaitTime(int microseconds)
{
    // Atomic, so it can be changed while the capture thread runs; no restart is needed.
    cameraCaptureWaitTime = microseconds;
    return 0;
}

int InputCamera::getCameraCaptureWaitTime() const
{
    return cameraCaptureWaitTime;
}

int InputCamera::getConnectedClientNumber()
{
    std::lock_guard<std::mutex> lock(controlCamera->client_mutex);
    return controlCamera->client_number;
}

int InputCamera::getUserBufferInfo(user_buffer_info &info)
{
    logLine("getUserBufferInfo");
    // The pointers are lent, not handed over: this object keeps ownership, and the buffer array is
    // valid only until unmapBuffers runs. videoBuffer is the same record selectBuffer fills.
    info.video_buffer = &videoBuffer;
    info.buffers = buffers;
    info.fd = cameraFd;
    info.control_camera = controlCamera;
    // The mapped count, not the granted one, so each index below it has valid memory behind it.
    info.buffer_count = mappedCount;
    info.device = &device;
    return 0;
}

int InputCamera::checkCameraSupportFormat()
{
    std::memset(&formatDescription, 0, sizeof formatDescription);
    formatDescription.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    int number = 1;
    // The driver describes one format per index and refuses the first index past its list, which
    // ends the loop; any other error ends it too.
    while (device.ioctlDevice(cameraFd, VIDIOC_ENUM_FMT, &formatDescription) == 0) {
        std::printf("%d: %s\n", number++, reinterpret_cast<const char *>(formatDescription.description));
        formatDescription.index++;
    }
    return 0;
}

int InputCamera::getCameraCaptureFps()
{
    // A local record, so the parameters asked for in streamParameter are not overwritten by the
    // answer.
    v4l2_streamparm parameter{};
    parameter.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (device.ioctlDevice(cameraFd, VIDIOC_G_PARM, &parameter) < 0)
        return -1;
    std::printf("frame interval: %u/%u\n", parameter.parm.capture.timeperframe.numerator,
                parameter.parm.capture.timeperframe.denominator);
    return 0;
}

int InputCamera::getCameraFrameFormat()
{
    v4l2_format current{};
    current.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (device.ioctlDevice(cameraFd, VIDIOC_G_FMT, &current) < 0)
        return -1;
    // The code holds four characters, lowest byte first. For MJPEG, 0x47504A4D, the masks give 4D,
    // 4A, 50, 47, printed as MJPG.
    const __u32 fourcc = current.fmt.pix.pixelformat;
    std::printf("format: %c%c%c%c %ux%u\n", fourcc & 0xff, (fourcc >> 8) & 0xff, (fourcc >> 16) & 0xff,
                (fourcc >> 24) & 0xff, current.fmt.pix.width, current.fmt.pix.height);
    return 0;
}
