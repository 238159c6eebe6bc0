// Real clients read the stream: curl and ffmpeg parse it as multipart JPEG,
// headless Chromium draws it on a page, and a third viewer is turned away.
#include "Camera/CameraControl.h"
#include "camera_test_support.h"
#include "fixturetool.h"
#include "platform/process.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <unistd.h>

using namespace cameratest;

namespace {

// Goes through the folders of PATH and accepts the first that holds an executable entry of this
// name, so that tests can be skipped where a tool is missing.
bool haveProgram(const char *name)
{
    const char *path = ::getenv("PATH");
    std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    for (size_t at = 0; at <= folders.size();) {
        // The last folder has no colon after it: find() then gives npos and min() turns that into
        // the length. For "/usr/bin:/bin" the first round takes characters 0 to 7, the second 9 to
        // 12, and at becomes 14, past the length of 13, which ends the loop.
        const size_t end = std::min(folders.find(':', at), folders.size());
        if (::access((folders.substr(at, end - at) + "/" + name).c_str(), X_OK) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

// Runs the camera owner on the fake device and gives outside programs a URL to read. The device is
// declared before the owner that refers to it, so it is destroyed after it.
class CameraClientsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(testFrames().empty()) << "ffmpeg could not make the test frames";
        ASSERT_EQ(control.openCamera(), 0);
        // The port can still be 0 when openCamera() returns, and a URL built then would lead
        // nowhere.
        ASSERT_TRUE(waitUntil([&] { return control.streamPort() != 0; }, 30000));
        url = "http://127.0.0.1:" + std::to_string(control.streamPort()) + "/?action=stream";
    }
    void TearDown() override { control.closeCamera(); }

    TempRoot root;
    FakeCameraDevice device{testFrames(), 30};
    CameraControl control{device, 0};
    std::string url;
};

}  // namespace

TEST_F(CameraClientsTest, CurlReceivesTheHeaderAndWholeJpegParts)
{
    const std::string out = root.file("/curl.out");
    tessaro::ProcessOptions quiet;
    quiet.captureOutput = true;
    tessaro::Process curl;
    // With -i curl writes the response header into the same file, ahead of the parts, so both can
    // be checked from one place.
    ASSERT_TRUE(curl.start({"curl", "-s", "-i", "-o", out, url}, quiet));
    // The stream never ends by itself: curl is ended once it holds three whole parts.
    std::string data;
    bool ok = false;
    std::vector<StreamPart> parts;
    const bool three = waitUntil(
        [&] {
            std::ifstream in(out, std::ios::binary);
            data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The response header is 335 bytes long. A shorter file is not cut, since substr()
            // throws when the start lies past the end. The temporary passed to parseParts() is
            // gone after this line, but the parts own their strings.
            parts = data.size() < 335 ? std::vector<StreamPart>() : parseParts(data.substr(335), ok);
            // The wait also ends when curl does, so success here does not yet mean three parts;
            // the checks below settle that.
            return parts.size() >= 3 || !curl.running() || curl.wait(0);
        },
        testsupport::msLeftInTestOrADay());
    EXPECT_TRUE(three);
    // Has to come before the kill, or it could not tell a curl that gave up by itself from one
    // that was ended here.
    EXPECT_TRUE(curl.running()) << "curl ended: " << curl.result().exitCode << " " << curl.result().output;
    curl.kill(SIGTERM);
    curl.wait(-1);
    ASSERT_GE(data.size(), 335u);
    EXPECT_EQ(data.substr(0, 335), OutputHttp::responseHeader());
    EXPECT_TRUE(ok);
    ASSERT_GE(parts.size(), 3u);
    std::set<std::string> stamps;
    for (const StreamPart &part : parts) {
        // A missing length stays -1, which becomes the largest size_t in the cast and so matches
        // no body.
        EXPECT_EQ(static_cast<size_t>(part.contentLength), part.body.size());
        const std::vector<unsigned char> body(part.body.begin(), part.body.end());
        EXPECT_NE(std::find(testFrames().begin(), testFrames().end(), body), testFrames().end());
        stamps.insert(part.timestamp);
    }
    EXPECT_EQ(stamps.size(), parts.size());  // every frame its own capture time
}

TEST_F(CameraClientsTest, FfmpegDecodesTheStreamAsMjpeg)
{
    if (!haveProgram("ffprobe"))
        GTEST_SKIP() << "ffmpeg is not installed";
    tessaro::ProcessOptions capture;
    capture.captureOutput = true;
    // ffprobe leaves by itself once it knows the stream's format, so the endless stream needs no
    // kill here.
    const auto probe = testsupport::runTool(
        {"ffprobe", "-v", "error", "-show_entries", "stream=codec_name,width,height", "-of", "default=nw=1", url},
        capture).result;
    EXPECT_TRUE(probe.ok()) << probe.output;
    EXPECT_NE(probe.output.find("codec_name=mjpeg"), std::string::npos) << probe.output;
    EXPECT_NE(probe.output.find("width=480"), std::string::npos) << probe.output;
    EXPECT_NE(probe.output.find("height=640"), std::string::npos) << probe.output;

    // The limit of three frames is what ends ffmpeg on a stream that has no end. The framemd5
    // output has one line per decoded frame.
    const auto decode = testsupport::runTool(
        {"ffmpeg", "-nostdin", "-v", "error", "-i", url, "-frames:v", "3", "-f", "framemd5", "-"}, capture).result;
    EXPECT_TRUE(decode.ok()) << decode.output;
    size_t frames = 0;
    // Frame lines start with the stream index, "0,". The newline in the pattern ties the match to
    // the start of a line; the first frame line has one before it too, because comment lines come
    // first.
    for (size_t at = decode.output.find("\n0,"); at != std::string::npos; at = decode.output.find("\n0,", at + 1))
        ++frames;
    EXPECT_EQ(frames, 3u) << decode.output;
}

TEST_F(CameraClientsTest, ChromiumDrawsTheStreamAndAThirdViewerIsRefused)
{
    if (!haveProgram("chromium"))
        GTEST_SKIP() << "chromium is not installed";
    // First viewer: curl, for the whole test.
    tessaro::Process curl;
    tessaro::ProcessOptions quiet;
    quiet.captureOutput = true;
    ASSERT_TRUE(curl.start({"curl", "-s", "-o", "/dev/null", url}, quiet));
    // Waiting for the count makes sure that curl holds its slot before the next viewer connects.
    ASSERT_TRUE(waitUntil([&] { return control.getConnectedClientNumber() == 1; }, 30000));
    {
        // Second viewer: one of the test's own, which stays as long as it is needed
        // (the browser may leave once it has its screenshot). Now a third is turned
        // away without a byte.
        StreamClient second(control.streamPort());
        ASSERT_TRUE(waitUntil([&] { return control.getConnectedClientNumber() == 2; },
                              testsupport::msLeftInTestOrADay()));
        StreamClient third(control.streamPort());
        // The refusal is a close after the connection was made, not a failed connect.
        ASSERT_TRUE(third.connected());
        EXPECT_TRUE(third.waitClosed(testsupport::msLeftInTestOrADay()));
        EXPECT_EQ(third.received(), "");
    }
    // The browser takes the slot the second viewer gave up.
    ASSERT_TRUE(waitUntil([&] { return control.getConnectedClientNumber() == 1; }, testsupport::msLeftInTestOrADay()));

    const std::string page = root.file("/page.html");
    // The unnamed stream closes at the end of the statement, so the page is fully written before
    // the browser starts. The image has the size of the browser window and leaves no margin to be
    // sampled.
    std::ofstream(page) << "<!DOCTYPE html><html><body style=\"margin:0;background:#fff\">"
                           "<img id=\"cam\" src=\"" << url << "\" width=\"480\" height=\"640\"></body></html>";
    const std::string shot = root.file("/shot.png");
    // A copy outside the temporary root, for looking at after the run.
    const std::string shotCopy = std::string(::getenv("TESSARO_BINARY_DIR") ? ::getenv("TESSARO_BINARY_DIR") : ".") +
                                 "/camera_stream_chromium.png";
    tessaro::Process chromium;
    ASSERT_TRUE(chromium.start({"chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic",
                                "--no-first-run", "--disable-background-networking", "--disable-component-update",
                                "--disable-sync", "--user-data-dir=" + root.file("/chromium-profile"),
                                "--window-size=480,640", "--hide-scrollbars", "--screenshot=" + shot,
                                "file://" + page},
                               quiet));
    ASSERT_TRUE(chromium.wait(testsupport::msLeftInTest())) << "chromium did not finish";
    // Curl is kept until the browser has finished, so the stream is drawn while another viewer is
    // being served.
    curl.kill(SIGTERM);
    curl.wait(5000);

    QImage image(QString::fromStdString(shot));
    ASSERT_FALSE(image.isNull()) << chromium.result().output;
    // A failed copy does not decide the test, so its error is dropped.
    std::error_code ignored;
    std::filesystem::copy_file(shot, shotCopy, std::filesystem::copy_options::overwrite_existing, ignored);
    // The test pattern's colour bars: a blank page would be white only.
    std::set<QRgb> colours;
    // Every eighth pixel each way gives 60 x 80 = 4800 samples for a 480x640 picture. The mask
    // drops alpha and the low four bits of each channel, so small JPEG differences do not count as
    // new colours: 0xfffe0102 and 0xffff0000 both become 0xf00000.
    for (int y = 0; y < image.height(); y += 8) {
        for (int x = 0; x < image.width(); x += 8)
            colours.insert(image.pixel(x, y) & 0xf0f0f0);
    }
    EXPECT_GE(colours.size(), 6u);
}
