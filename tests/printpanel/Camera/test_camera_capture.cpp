// The capture object and its thread against the fake driver: set-up requests,
// every device failure in turn, buffers as granted, publication and snapshots.
#include "Camera/InputCamera.h"
#include "camera_test_support.h"
#include "testlimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <thread>

using namespace cameratest;

namespace {

// Each test gets its own fake device, frame block and capture object. The capture thread publishes
// into the block, and the tests steer it through the viewer count and read it back under the
// block's two mutexes. The members are declared so that the camera goes first and the root last
// when they are destroyed, because the camera uses the device and the block for as long as it
// exists.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, but TearDown still runs.
        ASSERT_FALSE(testFrames().empty()) << "ffmpeg could not make the test frames";
        resetFrameBlock(block);
    }
    void TearDown() override
    {
        // The capture object keeps a pointer to the block, so it has to go before the block is
        // taken apart. This also covers a test that left early through a failed ASSERT with the
        // thread still running.
        camera.reset();
        destroyFrameBlock(block);
    }
    // Only builds the object; the thread starts with runCamera(). Call it once per test: on a
    // second call the new object would be made before the old one is destroyed, and both would
    // share one block and one device.
    InputCamera &make()
    {
        camera = std::make_unique<InputCamera>(&block, device);
        return *camera;
    }
    // Pretends a viewer is connected, so the capture hands out every frame.
    void setViewers(int n)
    {
        std::lock_guard<std::mutex> lock(block.client_mutex);
        block.client_number = n;
    }
    // Reads the sequence number under the frame lock, so the caller must not already hold that
    // lock.
    uint64_t published()
    {
        std::lock_guard<std::mutex> lock(block.frame_mutex);
        return block.frame_sequence;
    }
    // Compares whole frames byte for byte. Empty input is turned down before the search, so a
    // snapshot that could not be read never counts as a match.
    bool isDeliveredFrame(const std::vector<unsigned char> &bytes)
    {
        const auto &frames = testFrames();
        return !bytes.empty() && std::find(frames.begin(), frames.end(), bytes) != frames.end();
    }

    TempRoot root;
    FakeCameraDevice device{testFrames(), 50};
    global_control_camera block{};
    std::unique_ptr<InputCamera> camera;
};

}  // namespace

TEST_F(CaptureTest, SetUpAsksMjpeg480x640At10FpsAndStopsCleanly)
{
    // With a second node present, the opened path shows which device was picked and not merely
    // that one was found.
    root.touch("/dev/video1");
    InputCamera &input = make();
    ASSERT_EQ(input.runCamera(), 0);
    EXPECT_EQ(device.openedPath(), root.file("/dev/video0"));  // the first of two devices
    EXPECT_EQ(device.askedWidth(), 480u);
    EXPECT_EQ(device.askedHeight(), 640u);
    EXPECT_EQ(device.askedPixelFormat(), static_cast<uint32_t>(V4L2_PIX_FMT_MJPEG));
    EXPECT_EQ(device.askedField(), 4u);
    EXPECT_EQ(device.askedFrameInterval(), 10u);
    EXPECT_EQ(device.mappedBuffers(), 2u);
    EXPECT_TRUE(device.isStreaming());
    EXPECT_TRUE(input.getCameraOpenStatus());

    // Without a viewer the thread keeps one frame and the count would never reach three.
    setViewers(1);
    input.setCameraCaptureWaitTime(0);
    ASSERT_TRUE(waitUntil([&] { return published() >= 3; }, 30000));
    // Stops while frames are still flowing, so the thread can be ended in the middle of its work
    // and the lock checks below mean something.
    EXPECT_EQ(input.stopCamera(), 0);
    EXPECT_FALSE(input.getCameraOpenStatus());
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(device.isStreaming());
    EXPECT_EQ(device.mappedBuffers(), 0u);
    // Nothing is left holding the block's locks after the thread was cancelled.
    ASSERT_TRUE(block.frame_mutex.try_lock());
    // A successful try_lock owns the mutex, so it is given back before TearDown handles the block.
    block.frame_mutex.unlock();
    ASSERT_TRUE(block.client_mutex.try_lock());
    block.client_mutex.unlock();
}

TEST_F(CaptureTest, EveryDeviceFailureEndsTheSetUpWithTheDeviceClosedAndNothingMapped)
{
    // A fault receives the root as well as the device because the first case removes the node from
    // the file system instead of making the driver fail.
    struct Case {
        const char *name;
        std::function<void(FakeCameraDevice &, TempRoot &)> fault;
        int result;
        const char *message;
    };
    // The cases follow the order of the set-up, each failing a little later than the one before.
    // In the cases named "second" one buffer has already been dealt with when the fault strikes,
    // so the clean-up has real work to undo.
    const Case cases[] = {
        {"no device node", [](FakeCameraDevice &, TempRoot &r) { ::unlink(r.file("/dev/video0").c_str()); }, -1,
         "\"\" does not exist."},
        {"open refused", [](FakeCameraDevice &d, TempRoot &) { d.failOpen(EACCES); }, -1, "open camera device error."},
        {"QUERYCAP", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_QUERYCAP); }, -1,
         "ioctl:VIDIOC_QUERYCAP error"},
        {"no capture", [](FakeCameraDevice &d, TempRoot &) { d.setCapabilities(V4L2_CAP_STREAMING); }, -1,
         "/dev/video is no video capture device"},
        {"no streaming", [](FakeCameraDevice &d, TempRoot &) { d.setCapabilities(V4L2_CAP_VIDEO_CAPTURE); }, -1,
         "/dev/video does not support streaming i/o."},
        {"S_FMT", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_S_FMT); }, -1, "Unable to set formatn"},
        {"S_PARM", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_S_PARM); }, -1, "Unable to set fps."},
        {"REQBUFS", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_REQBUFS); }, -1,
         "request for buffers error."},
        {"no buffer granted", [](FakeCameraDevice &d, TempRoot &) { d.setGrantedBuffers(0); }, -1,
         "no buffers granted."},
        {"QUERYBUF first", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_QUERYBUF); }, -1,
         "query buffer error."},
        {"QUERYBUF second", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_QUERYBUF, EIO, 1); }, -1,
         "query buffer error."},
        {"map second", [](FakeCameraDevice &d, TempRoot &) { d.failMapping(1); }, -1, "buffer map error"},
        {"QBUF", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_QBUF, EIO, 1); }, -1,
         "queue buffer error."},
        {"STREAMON", [](FakeCameraDevice &d, TempRoot &) { d.failRequest(VIDIOC_STREAMON); }, -1,
         "start capture image error."},
        {"STREAMON and STREAMOFF",
         [](FakeCameraDevice &d, TempRoot &) {
             // The start fails and so does the stream-off made while cleaning up. The message
             // looked for is the one of the second failure, and the device must be closed all the
             // same.
             d.failRequest(VIDIOC_STREAMON);
             d.failRequest(VIDIOC_STREAMOFF);
         },
         -1, "stop capture image error."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh root for each case, since the first case deletes the device node.
        TempRoot caseRoot;
        FakeCameraDevice caseDevice(testFrames(), 50);
        c.fault(caseDevice, caseRoot);
        // A recorder per case: several cases expect the same text, and a line left from an earlier
        // case would satisfy the check.
        LogRecorder log;
        {
            InputCamera input(&block, caseDevice);
            // The state is checked while the object is still alive, so it is runCamera() itself
            // that must clean up and not the destructor.
            EXPECT_EQ(input.runCamera(), c.result);
            EXPECT_TRUE(log.contains(c.message));
            EXPECT_FALSE(input.getCameraOpenStatus());
            EXPECT_FALSE(caseDevice.isOpen());
            EXPECT_EQ(caseDevice.mappedBuffers(), 0u);
        }
    }
}

TEST_F(CaptureTest, TheBuffersGrantedAreTheBuffersUsed)
{
    // One and three lie on either side of the two buffers mapped in the plain set-up test, so code
    // that counts on two fails in one of the rounds. With a single buffer, the next frame can only
    // come after that buffer has been given back.
    for (unsigned granted : {1u, 3u}) {
        SCOPED_TRACE(granted);
        FakeCameraDevice grantingDevice(testFrames(), 50);
        grantingDevice.setGrantedBuffers(granted);
        InputCamera input(&block, grantingDevice);
        ASSERT_EQ(input.runCamera(), 0);
        EXPECT_EQ(grantingDevice.mappedBuffers(), granted);
        // This count is exact only because no viewer is set yet: the thread then holds its frame
        // and queues nothing beyond the initial buffers.
        EXPECT_EQ(grantingDevice.requestCount(VIDIOC_QBUF), static_cast<int>(granted));
        setViewers(1);
        input.setCameraCaptureWaitTime(0);
        // Both rounds share the block, so growth is measured instead of an absolute number.
        const uint64_t before = published();
        EXPECT_TRUE(waitUntil([&] { return published() >= before + 4; }, 30000));
        // The next round needs to start without a viewer, otherwise its thread would already be
        // giving buffers back when the queue requests are counted.
        setViewers(0);
        EXPECT_EQ(input.stopCamera(), 0);
        EXPECT_EQ(grantingDevice.mappedBuffers(), 0u);
    }
}

TEST_F(CaptureTest, DefaultPauseHandsOutAtMostFiveFramesASecondEachWithItsOwnTimestamp)
{
    InputCamera &input = make();
    ASSERT_EQ(input.runCamera(), 0);
    // No wait time is set in this test, so the default pause applies.
    setViewers(1);
    // Read under the frame lock, so every frame counted between the first and
    // the last look was published between them, each a pause after the one before,
    // however late this thread looks.
    std::vector<timeval> stamps;
    // Starting from the current number means that the first look falls on a frame newer than the
    // ones already published.
    uint64_t seen = published();
    uint64_t firstSeen = 0;
    std::chrono::steady_clock::time_point firstLook, lastLook;
    const bool enough = waitUntil(
        [&] {
            std::lock_guard<std::mutex> lock(block.frame_mutex);
            const auto now = std::chrono::steady_clock::now();
            // Only a new number with a buffer behind it counts. Numbers may be skipped when this
            // thread looks late, which the arithmetic below allows for.
            if (block.frame_sequence == seen || block.frame_buf == nullptr)
                return false;
            if (stamps.empty()) {
                firstSeen = block.frame_sequence;
                firstLook = now;
            }
            seen = block.frame_sequence;
            lastLook = now;
            stamps.push_back(block.frame_timestamp);
            // If the first look finds frame 2, the wait ends once frame 6 or a later one is seen.
            return seen >= firstSeen + 4;
        },
        testsupport::msLeftInTestOrADay());
    setViewers(0);
    ASSERT_TRUE(enough) << "frames seen: " << stamps.size();
    // The first frame may have been seen just before its successor came, so the interval after it
    // is not counted. With firstSeen 2 and seen 6, frames 3 to 6 all came after the first look and
    // have three full pauses between them: 6 - 2 - 1 = 3.
    const auto pauses = static_cast<long>(seen - firstSeen - 1);
    // Only a lower bound is checked, so a slow machine cannot make this fail.
    EXPECT_GE(lastLook - firstLook, pauses * std::chrono::microseconds(InputCamera::kDefaultCaptureWaitUs))
        << seen - firstSeen << " frames in "
        << std::chrono::duration_cast<std::chrono::milliseconds>(lastLook - firstLook).count() << " ms";
    // The comparison is strict: two frames carrying the same time would fail.
    for (size_t i = 1; i < stamps.size(); ++i)
        EXPECT_TRUE(timercmp(&stamps[i - 1], &stamps[i], <));
}

TEST_F(CaptureTest, SnapshotWithoutViewerWritesTheHeldFrameOnceIntoACreatedFolder)
{
    InputCamera &input = make();
    std::string path;
    input.getSnapShotFilePathName(path);
    EXPECT_EQ(path, root.file("/data/picture/camera.jpg"));
    ASSERT_EQ(input.runCamera(), 0);
    // With nobody watching, the thread holds one frame and gives nothing back.
    ASSERT_TRUE(waitUntil([&] { return published() == 1; }, 30000));
    // Taken while the thread is holding its frame, so the number stands still until the snapshot
    // is asked for.
    const int queuedBefore = device.requestCount(VIDIOC_QBUF);

    input.setCameraCaptureWaitTime(0);
    input.createSnapShot();
    // This turns true when the request has been dealt with, also when the writing failed;
    // getSnapShotFailed() tells the two apart.
    ASSERT_TRUE(waitUntil([&] { return input.checkSnapShotCreateSuccessful(); }, 30000));
    EXPECT_FALSE(input.getSnapShotFailed());
    const auto snapshot = readFile(path);
    // The held frame is the first one delivered, so the file must match that one and not a newer
    // frame.
    EXPECT_EQ(snapshot, testFrames().at(device.deliveredFrameIndices().front()));

    // After the snapshot the held buffer goes back and the next frame is held instead.
    EXPECT_TRUE(waitUntil([&] { return published() >= 2 && device.requestCount(VIDIOC_QBUF) >= queuedBefore + 1; },
                          testsupport::msLeftInTestOrADay()));
    // The wait above accepts more, the exact values here do not: one buffer went back, one new
    // frame was taken, and the thread is holding again.
    EXPECT_EQ(device.requestCount(VIDIOC_QBUF), queuedBefore + 1);
    EXPECT_EQ(published(), 2u);
    EXPECT_EQ(input.stopCamera(), 0);
}

TEST_F(CaptureTest, SnapshotThatCannotBeWrittenIsReportedAndLeavesNoFile)
{
    InputCamera &input = make();
    root.touch("/data/blocked");  // a file where the folder should be
    // The call reports the failure, yet the folder stays in force: the snapshot below is expected
    // to fail because of it.
    ASSERT_EQ(input.setSnapshotDir(root.file("/data/blocked/pictures")), -1);
    ASSERT_EQ(input.runCamera(), 0);
    input.setCameraCaptureWaitTime(0);
    LogRecorder log;
    input.createSnapShot();
    ASSERT_TRUE(waitUntil([&] { return input.checkSnapShotCreateSuccessful(); }, 30000));
    EXPECT_TRUE(input.getSnapShotFailed());
    EXPECT_TRUE(log.contains("snapshot not written"));
    std::string path;
    input.getSnapShotFilePathName(path);
    struct stat st {};
    EXPECT_NE(::stat(path.c_str(), &st), 0);

    // Back to the default folder and name: created on the next request.
    EXPECT_EQ(input.setSnapshotDir(""), 0);
    EXPECT_EQ(input.setSnapShotFileName(""), 0);
    input.getSnapShotFilePathName(path);
    EXPECT_EQ(path, root.file("/data/picture/camera.jpg"));
    // The same thread serves this second request, so an earlier failure must neither end it nor
    // leave the failed flag set.
    input.createSnapShot();
    ASSERT_TRUE(waitUntil([&] { return input.checkSnapShotCreateSuccessful(); }, 30000));
    EXPECT_FALSE(input.getSnapShotFailed());
    EXPECT_TRUE(isDeliveredFrame(readFile(path)));
    EXPECT_EQ(input.stopCamera(), 0);
}

TEST_F(CaptureTest, FailingDeviceIsLoggedOnceAndTheThreadStillStops)
{
    // One case for each step of the thread's loop: waiting for a frame, taking it and giving its
    // buffer back.
    const struct {
        const char *name;
        std::function<void(FakeCameraDevice &)> fault;
        const char *message;
    } cases[] = {
        {"wait", [](FakeCameraDevice &d) { d.failWait(EIO); }, "select error."},
        {"dequeue", [](FakeCameraDevice &d) { d.failRequest(VIDIOC_DQBUF); }, "readFrame VIDIOC_DQBUF"},
        {"queue", [](FakeCameraDevice &d) { d.failRequest(VIDIOC_QBUF, EIO, 2); }, "readFrame VIDIOC_QBUF"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeCameraDevice failing(testFrames(), 50);
        InputCamera input(&block, failing);
        LogRecorder log;
        ASSERT_EQ(input.runCamera(), 0);
        // With a viewer the buffers keep going round; without one the held buffer would not be
        // queued again and the last case would never meet its fault.
        setViewers(1);
        input.setCameraCaptureWaitTime(0);
        // Set only after runCamera() has succeeded, because the set-up queues buffers too and
        // would otherwise fail first.
        c.fault(failing);
        ASSERT_TRUE(waitUntil([&] { return log.contains(c.message); }, 30000));
        // Time for a thread without a pause to repeat itself: a message on every pass would far
        // exceed the limit below.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto lines = log.lines();
        EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                                [&](const std::string &l) { return l.find(c.message) != std::string::npos; }),
                  2);
        setViewers(0);
        EXPECT_EQ(input.stopCamera(), 0);
        EXPECT_FALSE(failing.isOpen());
    }
}

TEST_F(CaptureTest, StreamOffFailingAtStopStillClosesTheDevice)
{
    InputCamera &input = make();
    ASSERT_EQ(input.runCamera(), 0);
    // Set after the start, so that it is the stop that meets the failure. The error is returned,
    // but closing and unmapping must still be carried out.
    device.failRequest(VIDIOC_STREAMOFF);
    LogRecorder log;
    EXPECT_EQ(input.stopCamera(), -1);
    EXPECT_TRUE(log.contains("stop capture image error."));
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(input.getCameraOpenStatus());
    EXPECT_EQ(device.mappedBuffers(), 0u);
}
