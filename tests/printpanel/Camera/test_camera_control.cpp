// The camera owner end to end on the fake driver: opening and closing,
// snapshots and their limits, the snapshot callback, the power sequence and a
// viewer that stops reading.
#include "Camera/CameraControl.h"
#include "camera_test_support.h"
#include "platform/timescale.h"
#include "testlimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>

using namespace cameratest;
using Clock = std::chrono::steady_clock;

namespace {

long msSince(Clock::time_point start)
{
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

bool exists(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

class CameraControlTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(testFrames().empty()) << "ffmpeg could not make the test frames"; }
    void TearDown() override { setSnapshotCameraControl(nullptr); }
    bool isTestFrame(const std::vector<unsigned char> &bytes)
    {
        const auto &frames = testFrames();
        return std::find(frames.begin(), frames.end(), bytes) != frames.end();
    }
    unsigned short openedPort()
    {
        waitUntil([&] { return control.streamPort() != 0; }, 30000);
        return control.streamPort();
    }

    TempRoot root;
    FakeCameraDevice device{testFrames(), 30};
    CameraControl control{device, 0};
    const std::string snapshotPath = root.file("/data/picture/camera.jpg");
};

}  // namespace

TEST_F(CameraControlTest, ClosedOwnerAnswersAtOnceAndChangesNothing)
{
    EXPECT_FALSE(control.getCameraOpenStatus());
    EXPECT_EQ(control.closeCamera(), 0);
    tessaro::ScopedTimeScale realTime(1.0);
    LogRecorder log;
    const auto start = Clock::now();
    EXPECT_EQ(control.syncCreateSnapShot(), -1);
    EXPECT_LT(msSince(start), 4000);  // far short of the 5 s frame limit
    EXPECT_FALSE(log.contains("no frame for the snapshot in time"));
    EXPECT_FALSE(exists(snapshotPath));
    std::string path = "unchanged";
    EXPECT_EQ(control.getSnapShotFilePathName(path), 0);
    EXPECT_EQ(path, "unchanged");
    setSnapshotCameraControl(&control);
    snapshotGenerate(nullptr, path);
    EXPECT_EQ(path, "unchanged");
    EXPECT_FALSE(control.checkSnapShotCreateSuccessful());
    EXPECT_FALSE(control.createSnapShot());
}

TEST_F(CameraControlTest, OpenIsIdempotentAndCloseFreesDeviceAndPort)
{
    ASSERT_EQ(control.openCamera(), 0);
    EXPECT_TRUE(control.getCameraOpenStatus());
    const unsigned short port = openedPort();
    ASSERT_NE(port, 0);
    EXPECT_EQ(control.openCamera(), 0);
    EXPECT_EQ(device.requestCount(VIDIOC_QUERYCAP), 1);  // nothing was made twice

    StreamClient viewer(port);
    EXPECT_EQ(readParts(viewer, 2, 30000).size(), 2u);
    EXPECT_EQ(control.closeCamera(), 0);
    EXPECT_TRUE(viewer.waitClosed(30000));
    EXPECT_FALSE(control.getCameraOpenStatus());
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(device.mappedBuffers(), 0u);
    EXPECT_TRUE(portRefuses(port));
    EXPECT_EQ(control.closeCamera(), 0);
}

TEST_F(CameraControlTest, FailedOpeningLeavesTheOwnerClosedAndALaterOpeningStartsAfresh)
{
    device.failRequest(VIDIOC_STREAMON);
    EXPECT_EQ(control.openCamera(), -1);
    EXPECT_FALSE(control.getCameraOpenStatus());
    EXPECT_EQ(control.streamPort(), 0);
    EXPECT_FALSE(device.isOpen());
    std::string path = "unchanged";
    control.getSnapShotFilePathName(path);
    EXPECT_EQ(path, "unchanged");

    device.clearFaults();
    EXPECT_EQ(control.openCamera(), 0);
    EXPECT_TRUE(control.getCameraOpenStatus());
    EXPECT_EQ(device.requestCount(VIDIOC_QUERYCAP), 2);
}

TEST_F(CameraControlTest, SnapshotIsAFrameOfTheCurrentPass)
{
    tessaro::ScopedTimeScale realTime(1.0);
    ASSERT_EQ(control.openCamera(), 0);
    StreamClient viewer(openedPort());
    ASSERT_FALSE(readParts(viewer, 1, 30000).empty());

    // The two buffers hold at most the last two frames delivered before the request.
    const size_t deliveredBefore = device.deliveredFrameIndices().size();
    const auto start = Clock::now();
    ASSERT_EQ(control.syncCreateSnapShot(), 0);
    EXPECT_GE(msSince(start), 200);  // the first look comes after the poll pause
    const auto snapshot = readFile(snapshotPath);
    ASSERT_TRUE(isTestFrame(snapshot));

    // While a viewer watches, the snapshot is the frame of the current pass (the
    // viewer itself may have skipped it: one that is slow to take a frame misses it).
    const auto delivered = device.deliveredFrameIndices();
    const bool current = std::any_of(delivered.begin() + static_cast<long>(std::max<size_t>(deliveredBefore, 2) - 2),
                                     delivered.end(), [&](size_t index) { return testFrames().at(index) == snapshot; });
    EXPECT_TRUE(current);
}

TEST_F(CameraControlTest, SnapshotWaitIsBoundedWhenTheCameraDeliversNothing)
{
    tessaro::ScopedTimeScale fast(0.05);  // 5 s limit -> 250 ms
    device.setDelivering(false);
    ASSERT_EQ(control.openCamera(), 0);
    setSnapshotCameraControl(&control);
    LogRecorder log;
    auto waiter = std::async(std::launch::async, [&] { return control.syncCreateSnapShot(); });
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(waiter.get(), -1);
    EXPECT_TRUE(log.contains("no frame for the snapshot in time"));
    EXPECT_FALSE(exists(snapshotPath));

    std::string path = "old";
    snapshotGenerate(nullptr, path);
    EXPECT_EQ(path, "");  // the cloud client's sign for "no snapshot"

    // A frame that comes later serves no withdrawn request.
    device.setDelivering(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(exists(snapshotPath));
}

TEST_F(CameraControlTest, ClosingTheCameraEndsASnapshotWait)
{
    tessaro::ScopedTimeScale realTime(1.0);  // the frame limit is 5 s
    device.setDelivering(false);
    ASSERT_EQ(control.openCamera(), 0);
    LogRecorder log;
    auto waiter = std::async(std::launch::async, [&] { return control.syncCreateSnapShot(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(control.closeCamera(), 0);
    ASSERT_EQ(waiter.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(waiter.get(), -1);
    // The closing ended the wait, not the frame limit.
    EXPECT_FALSE(log.contains("no frame for the snapshot in time"));
}

TEST_F(CameraControlTest, SnapshotCallbackNamesAFreshFileOrNothing)
{
    ASSERT_EQ(control.openCamera(), 0);
    setSnapshotCameraControl(&control);
    std::string path;
    snapshotGenerate(nullptr, path);
    EXPECT_EQ(path, snapshotPath);
    EXPECT_TRUE(isTestFrame(readFile(path)));

    root.touch("/data/blocked");
    control.setSnapshotDir(root.file("/data/blocked/pictures"));
    LogRecorder log;
    path = "previous";
    snapshotGenerate(nullptr, path);
    EXPECT_EQ(path, "");
    EXPECT_TRUE(log.contains("snapshot could not be written"));
}

TEST_F(CameraControlTest, SettingsLastUntilTheCameraCloses)
{
    ASSERT_EQ(control.openCamera(), 0);
    control.setSnapshotDir(root.file("/data/elsewhere"));
    control.setSnapShotFileName("other.jpg");
    control.setCameraCaptureWaitTime(0);
    std::string path;
    control.getSnapShotFilePathName(path);
    EXPECT_EQ(path, root.file("/data/elsewhere/other.jpg"));
    ASSERT_EQ(control.closeCamera(), 0);
    ASSERT_EQ(control.openCamera(), 0);
    control.getSnapShotFilePathName(path);
    EXPECT_EQ(path, snapshotPath);
}

TEST_F(CameraControlTest, StalledViewerHoldsUpNeitherCaptureNorViewerNorSnapshot)
{
    // Frames far larger than a stalled viewer's socket buffers hold (bytes
    // after the end of a JPEG are ignored by its readers).
    std::vector<JpegFrame> large = testFrames();
    for (JpegFrame &frame : large)
        frame.resize(frame.size() + 300000, 0);
    FakeCameraDevice largeDevice(large, 30);
    CameraControl owner(largeDevice, 0);
    tessaro::ScopedTimeScale fast(0.2);
    // A viewer gets 10 s to take a frame: longer than a loaded machine takes to
    // serve the other viewer its parts, so they come while the stalled one is still there.
    tessaro::ScopedSilenceScale stall(2);
    ASSERT_EQ(owner.openCamera(), 0);
    ASSERT_TRUE(waitUntil([&] { return owner.streamPort() != 0; }, 30000));
    const unsigned short port = owner.streamPort();
    StreamClient stalled(port, "GET /?action=stream HTTP/1.0\r\n\r\n", 2048);
    ASSERT_EQ(stalled.readAtLeast(335, 30000).size(), 335u);  // then it reads no more
    StreamClient reader(port);
    const auto parts = readParts(reader, 6, testsupport::msLeftInTestOrADay());
    EXPECT_EQ(parts.size(), 6u);
    EXPECT_EQ(owner.syncCreateSnapShot(), 0);
    pollfd stalledEnd{stalled.fd(), POLLRDHUP, 0};
    EXPECT_EQ(::poll(&stalledEnd, 1, 0), 0) << "the stalled viewer was dropped before the other was served";
    const auto snapshot = readFile(snapshotPath);
    EXPECT_NE(std::find(large.begin(), large.end(), snapshot), large.end());

    // Once dropped, the stalled viewer's slot serves a new viewer.
    // Until then a third viewer is closed at once, without the stream's header.
    bool served = false;
    const auto deadline = Clock::now() + std::chrono::milliseconds(testsupport::msLeftInTestOrADay());
    while (!served && Clock::now() < deadline) {
        StreamClient third(port);
        if (third.readAtLeast(335, testsupport::msLeftInTestOrADay()).size() < 335) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        served = !readParts(third, 1, testsupport::msLeftInTestOrADay()).empty();
    }
    EXPECT_TRUE(served);
}
