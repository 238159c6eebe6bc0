// The product's own stream port. The program runs in a network namespace of
// its own, so port 8080 cannot clash with anything else on the machine.
#include "Camera/CameraControl.h"
#include "camera_test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace cameratest;

namespace {

bool g_privateNetwork = false;

// A new network namespace with its loopback interface up.
bool enterPrivateNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0)
        return false;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags |= IFF_UP;
    up = up && ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    ::close(fd);
    return up;
}

}  // namespace

TEST(CameraPort8080, CloseFreesThePortAndReopeningBindsItAtOnce)
{
    if (!g_privateNetwork)
        GTEST_SKIP() << "no private network namespace (needs root)";
    ASSERT_FALSE(testFrames().empty());
    TempRoot root;
    FakeCameraDevice device(testFrames(), 30);
    CameraControl control(device, OutputHttp::kStreamPort);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(control.openCamera(), 0);
        ASSERT_TRUE(waitUntil([&] { return control.streamPort() == 8080; }, 30000));
        StreamClient first(8080), second(8080);
        ASSERT_TRUE(waitUntil([&] { return control.getConnectedClientNumber() == 2; }, 30000));
        EXPECT_FALSE(readParts(first, 1, 30000).empty());
        EXPECT_FALSE(readParts(second, 1, 30000).empty());

        ASSERT_EQ(control.closeCamera(), 0);
        EXPECT_TRUE(first.waitClosed(30000));
        EXPECT_TRUE(second.waitClosed(30000));
        EXPECT_EQ(control.getConnectedClientNumber(), 0);
        EXPECT_TRUE(portRefuses(8080));
    }
}

int main(int argc, char **argv)
{
    // Before any thread exists: unshare applies to the calling thread only.
    g_privateNetwork = enterPrivateNetwork();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
