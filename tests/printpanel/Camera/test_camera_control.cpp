// The camera owner end to end on the fake driver: opening and closing,
// snapshots and their limits, the snapshot callback, the power sequence and a
// viewer that stops reading.
#include "Camera/CameraControl.h"
#include "camera_test_support.h"
#include "platform/timescale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <linux/videodev2.h>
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

TEST_F(CameraControlTest, SnapshotIsAFrameTheViewerWasServed)
{
    tessaro::ScopedTimeScale realTime(1.0);
    ASSERT_EQ(control.openCamera(), 0);
    StreamClient viewer(openedPort());
    ASSERT_FALSE(readParts(viewer, 1, 30000).empty());

    const auto start = Clock::now();
    ASSERT_EQ(control.syncCreateSnapShot(), 0);
    EXPECT_GE(msSince(start), 200);  // the first look comes after the poll pause
    const auto snapshot = readFile(snapshotPath);
    ASSERT_TRUE(isTestFrame(snapshot));

    // While a viewer watches, the snapshot is the frame of the current pass.
    const auto parts = readParts(viewer, 6, 30000);
    const bool served = std::any_of(parts.begin(), parts.end(), [&](const StreamPart &part) {
        return std::vector<unsigned char>(part.body.begin(), part.body.end()) == snapshot;
    });
    EXPECT_TRUE(served);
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
    tessaro::ScopedSilenceScale stall(0.4);  // a viewer gets 2 s to take a frame
    ASSERT_EQ(owner.openCamera(), 0);
    ASSERT_TRUE(waitUntil([&] { return owner.streamPort() != 0; }, 30000));
    const unsigned short port = owner.streamPort();
    StreamClient stalled(port, "GET /?action=stream HTTP/1.0\r\n\r\n", 2048);
    ASSERT_EQ(stalled.readAtLeast(335, 30000).size(), 335u);  // then it reads no more
    StreamClient reader(port);
    const auto start = Clock::now();
    const auto parts = readParts(reader, 6, 8000);
    EXPECT_EQ(parts.size(), 6u);  // about five a second while the other stalls
    EXPECT_LT(msSince(start), 5000);
    EXPECT_EQ(owner.syncCreateSnapShot(), 0);
    const auto snapshot = readFile(snapshotPath);
    EXPECT_NE(std::find(large.begin(), large.end(), snapshot), large.end());

    // Once dropped, the stalled viewer's slot serves a new viewer.
    bool served = false;
    for (int attempt = 0; attempt < 20 && !served; ++attempt) {
        StreamClient third(port);
        served = !readParts(third, 1, 1000).empty();
    }
    EXPECT_TRUE(served);
}
