/*
 * Passes the capture's driver calls straight to the kernel, and offers the select wait and the
 * search for video nodes as free functions. The system device keeps no state of its own, so one
 * shared instance serves the whole process.
 */
#include "Camera/CameraDevice.h"

#include "platform/rootpath.h"

#include <cerrno>
#include <fcntl.h>
#include <glob.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <unistd.h>

namespace {

class SystemCameraDevice : public CameraDevice {
public:
    int openDevice(const std::string &path, int flags) override
    {
        // Close-on-exec keeps programs started later from inheriting the camera.
        return ::open(path.c_str(), flags | O_CLOEXEC);
    }
    int closeDevice(int fd) override { return ::close(fd); }
    int ioctlDevice(int fd, unsigned long request, void *arg) override
    {
        int r;
        // A signal can interrupt the call; it is then repeated, so callers do not see EINTR.
        do {
            r = ::ioctl(fd, request, arg);
        } while (r < 0 && errno == EINTR);
        return r;
    }
    void *mapBuffer(size_t length, int prot, int flags, int fd, off_t offset) override
    {
        return ::mmap(nullptr, length, prot, flags, fd, offset);
    }
    int unmapBuffer(void *start, size_t length) override { return ::munmap(start, length); }
    int waitReadable(int fd, int timeoutMs) override { return waitForReadable(fd, timeoutMs); }
};

}  // namespace

int waitForReadable(int fd, int timeoutMs)
{
    fd_set set;
    FD_ZERO(&set);
    FD_SET(fd, &set);
    // Splits into seconds and microseconds: 2500 ms becomes 2 s and 500000 us.
    timeval limit{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    const int r = ::select(fd + 1, &set, nullptr, nullptr, timeoutMs < 0 ? nullptr : &limit);
    if (r < 0)
        return -1;
    // On a timeout select clears the set, which gives 0 here.
    return FD_ISSET(fd, &set) ? 1 : 0;
}

CameraDevice &systemCameraDevice()
{
    // Built on the first call; the language makes that initialisation thread-safe.
    static SystemCameraDevice device;
    return device;
}

std::vector<std::string> listVideoDevices()
{
    std::vector<std::string> names;
    const std::string pattern = tessaro::rootPath("/dev/video*");
    glob_t found{};
    // glob sorts the names as text, as a listing of the folder would.
    if (::glob(pattern.c_str(), 0, nullptr, &found) == 0) {
        for (size_t i = 0; i < found.gl_pathc; ++i)
            names.emplace_back(found.gl_pathv[i]);
    }
    ::globfree(&found);
    return names;
}
