// The job's arithmetic, reply parsers and the remote start path, as tables.
#include "UI/buildprint/printdetail.h"
#include "UI/buildprint/printjob.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/buildprint/status.h"
#include "boardchannel.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(PrintJobMath, BuildVolumeGivesLimitsAndCoordinates)
{
    // With no argument the volume works out as 150 by 150 by 150: X and Y run 75 to either side of
    // the centre, Z from 0 up. Home lies 5 beyond the X limit, parking 5 inside it.
    const printjob::BuildVolume v = printjob::parseBuildVolume();
    EXPECT_EQ(v.limitX(), 75);
    EXPECT_EQ(v.limitY(), 75);
    EXPECT_EQ(v.limitZ(), 150);
    EXPECT_EQ(v.homeX(), 80);
    EXPECT_EQ(v.parkXY(), 70);
    // X and Y are halved because the origin is the centre, 200 / 2 = 100 and 180 / 2 = 90, while Z
    // keeps its full 190.
    const printjob::BuildVolume big = printjob::parseBuildVolume("200 X 180 X 190");
    EXPECT_EQ(big.limitX(), 100);
    EXPECT_EQ(big.limitY(), 90);
    EXPECT_EQ(big.limitZ(), 190);
}

TEST(PrintJobMath, MovesDoneReadsTheSecondWord)
{
    struct Case {
        const char *reply;
        // Two spaces leave the second word empty, so "ok  F" is not done, and a lone "F" has no
        // second word at all. A trailing newline does no harm.
        bool done;
    } cases[] = {{"ok F", true}, {"ok F\n", true}, {"ok B", false}, {"ok  F", false}, {"", false}, {"F", false}};
    for (const auto &c : cases)
        EXPECT_EQ(printjob::movesDone(QString::fromLatin1(c.reply)), c.done) << c.reply;
}

TEST(PrintJobMath, ProgressAndShownTime)
{
    EXPECT_EQ(printjob::clampProgress(1.3f).percent, 100);
    EXPECT_FLOAT_EQ(printjob::clampProgress(1.3f).value, 1.0f);
    // The percentage is cut, not rounded: 45.6 gives 45, so 100 is not shown early.
    EXPECT_EQ(printjob::clampProgress(0.456f).percent, 45);
    EXPECT_EQ(printjob::clampProgress(0.0f).percent, 0);
    // A container shows what remains of its estimate, a plain file the time printed.
    EXPECT_EQ(printjob::shownSeconds(true, 7200, 0.25f, 99), 5400);
    // The container case gives 7200 * (1 - 0.25) = 5400 and ignores the 99 seconds printed; here
    // the estimate and the progress are ignored instead.
    EXPECT_EQ(printjob::shownSeconds(false, 7200, 0.25f, 150), 150);
    EXPECT_EQ(printjob::fixed2(150 - 0.35), "149.65");
    EXPECT_EQ(printjob::fixed2(75 - (-3.0)), "78.00");
}

TEST(PrintJobMath, PositionReply)
{
    struct Case {
        const char *reply;
        double x, y, z;
    } cases[] = {
        {"ok X:10.5 Y:-3 Z:0.2 A:0", 10.5, -3, 0.2},
        {"ok X: 10.5 Y: -3 Z: 0.2", 10.5, -3, 0.2},
        {"", 0, 0, 0},
        {"ok X:abc Y:1", 0, 1, 0},
    };
    for (const auto &c : cases) {
        // An axis that is missing or unreadable reads as 0 and does not stop the others: "X:abc"
        // leaves x at 0 while Y:1 is still taken. The caller cannot tell that 0 from a real one.
        const Status::Position p = Status::parsePosition(QString::fromLatin1(c.reply));
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.reply;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.reply;
        EXPECT_DOUBLE_EQ(p.z, c.z) << c.reply;
    }
}

TEST(PrintJobMath, DetailsBandAndFilament)
{
    // The band is 5 to either side with its edge included: 210 - 205 = 5 is inside, 210 - 204 = 6
    // is not.
    EXPECT_TRUE(PrintDetail::withinBand(210, 205));
    EXPECT_FALSE(PrintDetail::withinBand(210, 204));
    EXPECT_TRUE(PrintDetail::withinBand(0, 3));
    EXPECT_TRUE(PrintDetail::withinBand(60, 65));
    // Millimetres become metres rounded to two decimals, 12.346 to 12.35.
    EXPECT_EQ(PrintDetail::metres(12346), "12.35");
    EXPECT_EQ(PrintDetail::metres(1500), "1.50");
}

// A remote start names a regular file inside the internal storage, nothing else.
TEST(RemoteStartPath, OnlyRegularFilesInsideData)
{
    namespace fs = std::filesystem;
    const std::string data = *g_root / "/data";
    fs::create_directories(data + "/sub");
    std::ofstream(data + "/job.gcode") << "G1 X1\n";
    std::ofstream(data + "/sub/deep.gcode") << "G1 X1\n";
    fs::create_directories(*g_root / "/outside");
    std::ofstream(*g_root / "/outside/secret.gcode") << "G1 X1\n";
    std::error_code ec;
    // With an error code a file system that refuses links does not throw; the path is then simply
    // missing, which must be refused as well.
    fs::create_symlink(*g_root / "/outside/secret.gcode", data + "/link.gcode", ec);

    struct Case {
        std::string path;
        bool accepted;
    } cases[] = {
        {data + "/job.gcode", true},
        {data + "/sub/deep.gcode", true},
        {data + "/sub/../job.gcode", true},
        {data + "/../outside/secret.gcode", false},
        {data + "/link.gcode", false},
        {data + "/sub", false},
        {data, false},
        {data + "/missing.gcode", false},
        {*g_root / "/outside/secret.gcode", false},
        {"/etc/passwd", false},
        {"", false},
    };
    // A refusal is an empty string. The path is judged by where it leads, so "/sub/../job.gcode"
    // passes, while a link inside the storage that points outside does not.
    for (const auto &c : cases)
        EXPECT_EQ(!printjob::acceptedRemotePrintPath(QString::fromStdString(c.path)).isEmpty(), c.accepted) << c.path;
}

}  // namespace
