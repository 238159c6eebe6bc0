/*
 * Runs the camera's life cycle and hands requests from other threads to the capture object.
 * Opening prepares the shared frame block, starts the capture and then the stream server; closing
 * goes the other way round. Both hold the lifecycle mutex throughout and take the objects mutex
 * only briefly, in that order. The short calls lock the objects mutex, check the pointer and
 * forward, so a closed camera yields a neutral result. A free callback reaches the registered
 * owner through an atomic pointer.
 */
#include "Camera/CameraControl.h"

#include "Camera/CameraLog.h"
#include "Camera/InputCamera.h"
#include "platform/timescale.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace {

const char *kSource = "Camera/CameraControl";
constexpr std::chrono::microseconds kSnapshotPollFloor(1000);

std::atomic<CameraControl *> g_snapshotControl{nullptr};

void logLine(const char *operation, const std::string &text = std::string())
{
    cameraCritical(kSource, operation, text);
}

}  // namespace

CameraControl::CameraControl() : CameraControl(systemCameraDevice(), OutputHttp::kStreamPort) {}

CameraControl::CameraControl(CameraDevice &device, unsigned short streamPort)
    : m_device(device), m_streamPort(streamPort)
{
    logLine("CameraControl");
    // A write to a viewer that has gone must fail with an error, not end the program.
    std::signal(SIGPIPE, SIG_IGN);
}

CameraControl::~CameraControl()
{
    logLine("~CameraControl");
    // The product's owner lives until the process ends; one that goes earlier
    // (tests) must not leave threads running on its frame block.
    closeCamera();
    CameraControl *self = this;
    // Clears the registration only if it still names this object; another owner registered since
    // then stays.
    g_snapshotControl.compare_exchange_strong(self, nullptr);
}

int CameraControl::openCamera()
{
    logLine("openCamera");
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    InputCamera *input = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_objectsMutex);
        // Opening an open camera succeeds without touching it.
        if (inputCamera != nullptr || outputHttp != nullptr)
            return 0;
        createInputAndOutputClass();
        input = inputCamera;
    }
    // Runs without the objects mutex, so status calls are not held up while the device starts.
    const int ret = input->runCamera();
    if (ret < 0) {
        // The server has not started yet, so dropping both objects and the block is enough, and a
        // later opening starts afresh.
        destroyInputAndOutputClass();
        return ret;
    }
    // Both pointers change only under the lifecycle mutex, which is still held, so this read needs
    // no objects lock.
    outputHttp->startHttpServerPthread();
    return 0;
}

int CameraControl::closeCamera()
{
    logLine("closeCamera");
    std::lock_guard<std::mutex> lifecycle(m_lifecycleMutex);
    InputCamera *input;
    OutputHttp *output;
    {
        std::lock_guard<std::mutex> lock(m_objectsMutex);
        input = inputCamera;
        output = outputHttp;
    }
    if (input == nullptr || output == nullptr)
        return 0;
    // Consumers first, then the producer, then the block they share.
    output->stopHttpServerPthread();
    input->stopCamera();
    destroyInputAndOutputClass();
    return 0;
}

// The caller holds both mutexes. The block is reset before either object receives its address.
int CameraControl::createInputAndOutputClass()
{
    logLine("createInputAndOutputClass");
    resetFrameBlock(globalControlCamera);
    inputCamera = new InputCamera(&globalControlCamera, m_device);
    outputHttp = new OutputHttp(&globalControlCamera, m_streamPort);
    // The new number tells a sleeping snapshot waiter that the capture object it asked is no
    // longer the current one.
    ++m_opening;
    return 0;
}

// Takes the objects mutex itself, so a caller that already held it would deadlock; the lifecycle
// mutex must be held.
int CameraControl::destroyInputAndOutputClass()
{
    logLine("destroyInputAndOutputClass");
    InputCamera *input;
    OutputHttp *output;
    {
        std::lock_guard<std::mutex> lock(m_objectsMutex);
        input = inputCamera;
        output = outputHttp;
        // Once the pointers are null and the lock is released, no forwarding call can still be
        // using the objects, and deleting them does not block such calls.
        inputCamera = nullptr;
        outputHttp = nullptr;
    }
    // Every thread on the block has ended once both objects are gone.
    delete input;
    delete output;
    destroyFrameBlock(globalControlCamera);
    return 0;
}

bool CameraControl::getCameraOpenStatus()
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    return inputCamera != nullptr && inputCamera->getCameraOpenStatus();
}

int CameraControl::syncCreateSnapShot()
{
    uint64_t opening;
    {
        std::lock_guard<std::mutex> lock(m_objectsMutex);
        if (inputCamera == nullptr)
            return -1;
        inputCamera->createSnapShot();
        // Read under the same lock as the request, so the number belongs to the capture that
        // received it.
        opening = m_opening;
    }
    const auto poll = tessaro::scaled(std::chrono::milliseconds(kSnapshotPollMs), kSnapshotPollFloor);
    // Unscaled, 5000 ms at one look per 200 ms allows about 25 looks.
    const auto deadline = std::chrono::steady_clock::now() +
                          tessaro::scaled(std::chrono::milliseconds(kSnapshotTimeoutMs), kSnapshotPollFloor);
    for (;;) {
        // The sleep comes before the lock, which is taken anew in each round and released at its
        // end.
        std::this_thread::sleep_for(poll);
        std::lock_guard<std::mutex> lock(m_objectsMutex);
        if (inputCamera == nullptr || opening != m_opening) {
            logLine("syncCreateSnapShot", "camera closed before the snapshot was taken");
            return -1;
        }
        // Looked at before the deadline, so a snapshot finished during the last sleep still
        // counts.
        if (inputCamera->checkSnapShotCreateSuccessful()) {
            if (inputCamera->getSnapShotFailed()) {
                logLine("syncCreateSnapShot", "snapshot could not be written");
                return -1;
            }
            return 0;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // Withdraws the request, since nobody waits for its file any more.
            inputCamera->cancelSnapShot();
            logLine("syncCreateSnapShot", "no frame for the snapshot in time");
            return -1;
        }
    }
}

int CameraControl::getSnapShotFilePathName(std::string &path)
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    // While closed, path keeps its value although the result is 0.
    if (inputCamera != nullptr)
        inputCamera->getSnapShotFilePathName(path);
    return 0;
}

int CameraControl::setSnapshotDir(const std::string &dir)
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    // A setting made while the camera is closed is dropped, not kept for the next opening; the
    // other two setters do the same.
    if (inputCamera != nullptr)
        inputCamera->setSnapshotDir(dir);
    return 0;
}

int CameraControl::setSnapShotFileName(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    if (inputCamera != nullptr)
        inputCamera->setSnapShotFileName(name);
    return 0;
}

int CameraControl::setCameraCaptureWaitTime(int microseconds)
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    if (inputCamera != nullptr)
        inputCamera->setCameraCaptureWaitTime(microseconds);
    return 0;
}

bool CameraControl::createSnapShot()
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    if (inputCamera != nullptr)
        inputCamera->createSnapShot();
    return inputCamera != nullptr;
}

bool CameraControl::checkSnapShotCreateSuccessful()
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    return inputCamera != nullptr && inputCamera->checkSnapShotCreateSuccessful();
}

unsigned short CameraControl::streamPort()
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    // Also 0 once closing has cleared the pointer, even if the server object is still being
    // deleted.
    return outputHttp != nullptr ? outputHttp->listeningPort() : 0;
}

int CameraControl::getConnectedClientNumber()
{
    std::lock_guard<std::mutex> lock(m_objectsMutex);
    return inputCamera != nullptr ? inputCamera->getConnectedClientNumber() : 0;
}

void setSnapshotCameraControl(CameraControl *control)
{
    // The pointer is not owned; the control's destructor withdraws it if it is still registered.
    g_snapshotControl = control;
}

void snapshotGenerate(void *userData, std::string &path)
{
    (void)userData;
    CameraControl *control = g_snapshotControl;
    if (control == nullptr)
        return;
    std::string file;
    // The path is fetched before the request; if the camera closes in between, the request fails
    // and path is emptied.
    control->getSnapShotFilePathName(file);
    if (file.empty())
        return;  // camera closed: the caller's path stays as it was
    path = file;
    if (control->syncCreateSnapShot() != 0)
        path.clear();  // the cloud client takes an empty path as "no snapshot"
}
