#pragma once
// The one owner of the printer's USB camera: opens and closes the capture and
// the stream server on the shared frame block, and serves snapshot requests.
#include "Camera/CameraDevice.h"
#include "Camera/GlobalControlCamera.h"
#include "Camera/OutputHttp.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class InputCamera;

class CameraControl {
public:
    // How long a snapshot may take before the waiter gives up (time scale applies).
    static constexpr int64_t kSnapshotTimeoutMs = 5000;
    // How often the waiter looks whether the snapshot has been written.
    static constexpr int64_t kSnapshotPollMs = 200;

    // The kernel's camera driver, stream on port 8080.
    CameraControl();
    // Another driver (the fake one of the tests) and another port (0: any free one).
    CameraControl(CameraDevice &device, unsigned short streamPort);
    ~CameraControl();
    CameraControl(const CameraControl &) = delete;
    CameraControl &operator=(const CameraControl &) = delete;

    int openCamera();
    int closeCamera();
    bool getCameraOpenStatus();
    // Asks the capture thread for a snapshot file and waits until it is
    // written: 0 when a fresh file is there; -1 when the camera is closed (at
    // once), closes during the wait, the write failed or it took too long.
    int syncCreateSnapShot();
    int getSnapShotFilePathName(std::string &path);

    int setSnapshotDir(const std::string &dir);
    int setSnapShotFileName(const std::string &name);
    int setCameraCaptureWaitTime(int microseconds);
    bool createSnapShot();
    bool checkSnapShotCreateSuccessful();

    // The stream's port while the server listens, else 0.
    unsigned short streamPort();
    // Viewers being served (0 while closed).
    int getConnectedClientNumber();

private:
    int createInputAndOutputClass();
    int destroyInputAndOutputClass();

    global_control_camera globalControlCamera{};
    InputCamera *inputCamera = nullptr;
    OutputHttp *outputHttp = nullptr;

    CameraDevice &m_device;
    unsigned short m_streamPort;
    // Openings and closings one at a time; held for their whole length.
    std::mutex m_lifecycleMutex;
    // Guards the two pointers for every short use; a snapshot wait releases it
    // while it sleeps, so a closing is never held up by a waiter.
    std::mutex m_objectsMutex;
    // Counts openings, so a waiter notices a close-and-reopen while it slept.
    uint64_t m_opening = 0;
};

// The snapshot callback of the maker's cloud client. With the camera open,
// path names a freshly written snapshot when it returns, or is emptied when
// none could be made; with the camera closed it is left as it was.
void snapshotGenerate(void *userData, std::string &path);
// The owner that snapshotGenerate asks: the main window registers its
// cameraControl here (null unregisters).
void setSnapshotCameraControl(CameraControl *control);
