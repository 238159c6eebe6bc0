#pragma once
// The seam between the capture code and the camera driver. Every V4L2 call of
// the capture goes through a CameraDevice: on the printer the kernel's driver
// through the system calls, in tests a fake driver that speaks the same records.
#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

class CameraDevice {
public:
    virtual ~CameraDevice() = default;
    // As open(2), close(2), ioctl(2), mmap(2) and munmap(2): failures give -1
    // (MAP_FAILED for the mapping) with errno set.
    virtual int openDevice(const std::string &path, int flags) = 0;
    virtual int closeDevice(int fd) = 0;
    virtual int ioctlDevice(int fd, unsigned long request, void *arg) = 0;
    virtual void *mapBuffer(size_t length, int prot, int flags, int fd, off_t offset) = 0;
    virtual int unmapBuffer(void *start, size_t length) = 0;
    // Waits until the descriptor has a filled buffer: 1 ready, 0 not ready,
    // -1 with errno on failure. A negative timeout waits without a limit.
    virtual int waitReadable(int fd, int timeoutMs) = 0;
};

// select() on one descriptor, with waitReadable's results.
int waitForReadable(int fd, int timeoutMs);

// The kernel's V4L2 driver through the system calls (one for the process).
CameraDevice &systemCameraDevice();

// The video device nodes ("/dev/video*" under the root prefix), sorted by
// name, found without a shell.
std::vector<std::string> listVideoDevices();
