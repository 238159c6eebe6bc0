// The argument rules of the slicer's commands, as tables.
#include <gtest/gtest.h>

#include <cstring>

#include "wifiDevice/lancommands.h"

namespace {

// A size too large for 64 bits still parses and is held at INT64_MAX: 9223372036854775808, one
// past the limit, gives 9223372036854775807. The caller then sees a huge upload, which it can turn
// down for lack of room, and not a zero or negative size.
TEST(LanCommands, UploadArguments)
{
    const struct {
        const char *args;
        bool ok;
        long long size;
        const char *name;
    } cases[] = {
        {" 1000 0:/user/a.gx\r\n", true, 1000, "a.gx"},
        {"1000 0:/user/My part.gcode", true, 1000, "My part.gcode"},
        {" 0 0:/user/empty.gx\r\n", true, 0, "empty.gx"},
        {" 5000000000 0:/user/big.gx", true, 5000000000LL, "big.gx"},
        {" 99999999999999999999999 0:/user/x.gx", true, INT64_MAX, "x.gx"},  // too large for 64 bits
        {" 9223372036854775807 0:/user/x.gx", true, 9223372036854775807LL, "x.gx"},  // 19 digits that fit
        {" 9223372036854775808 0:/user/x.gx", true, INT64_MAX, "x.gx"},
        {" 0001000 0:/user/x.gx", true, 1000, "x.gx"},
        {" abc 0:/user/a.gx", false, 0, ""},
        {" 1000 /a.gx", false, 0, ""},
        {"", false, 0, ""},
    };
    for (const auto &c : cases) {
        // Starting at -1 keeps the valid size 0 of the empty.gx row distinguishable from an output
        // that was not written.
        int64_t size = -1;
        std::string remote, name;
        EXPECT_EQ(lan::parseUploadArgs(c.args, size, remote, name), c.ok) << c.args;
        // The outputs are compared on success alone, so the size and name in the refused rows are
        // fillers.
        if (c.ok) {
            EXPECT_EQ(size, c.size) << c.args;
            EXPECT_EQ(name, c.name) << c.args;
        }
    }
}

TEST(LanCommands, HostileNames)
{
    // Two leading dots are fine within a longer name; what is refused is an empty name, "." or
    // ".." as the whole name, and names with a slash.
    const struct {
        const char *name;
        bool accepted;
    } cases[] = {
        {"a.gx", true}, {"part 2.gcode", true}, {"..hidden.gx", true},
        {"", false}, {".", false}, {"..", false}, {"../x", false}, {"/etc/passwd", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lan::acceptableFileName(c.name), c.accepted) << c.name;
    EXPECT_FALSE(lan::acceptableFileName(std::string("a\x01.gx")));
    EXPECT_FALSE(lan::acceptableFileName(std::string("a\x7f.gx")));

    // printFileName strips the leading folder and the line ending but does not judge what is left,
    // so its result still has to pass acceptableFileName before it is used as a file.
    EXPECT_EQ(lan::printFileName(" 0:/user/a.gx\r\n"), "a.gx");
    EXPECT_EQ(lan::printFileName("a.gx"), "a.gx");
    EXPECT_EQ(lan::printFileName("/data/a.gx"), "a.gx");
    EXPECT_EQ(lan::printFileName("0:/user/../../etc/passwd"), "../../etc/passwd");  // refused by the name rule
}

TEST(LanCommands, OneLineOfMotionArguments)
{
    // Leading blanks and the final line ending are trimmed, and a bare line ending is a valid
    // empty argument list, as for a command sent without arguments.
    const struct {
        const char *args;
        bool ok;
        const char *line;
    } cases[] = {
        {" X10 E5 F600\r\n", true, "X10 E5 F600"},
        {" X10 F600", true, "X10 F600"},
        {"\r\n", true, ""},
        {" X10\nM104 S300\r\n", false, ""},        // a second command
        {" X10\r\nG28\r\n", false, ""},
        {" X10\x1b[2J\r\n", false, ""},            // a control character in the line
        {" X10\x7f\r\n", false, ""},
        {" X10 ~M104 S300\r\n", false, ""},      // "~" starts a second board frame
        {" E0 ~M140 S150", false, ""},
        {" X10\rM104 S300\r\n", false, ""},       // a lone CR ends a board frame
    };
    for (const auto &c : cases) {
        std::string line;
        EXPECT_EQ(lan::singleLineArgs(c.args, line), c.ok) << c.args;
        if (c.ok)
            EXPECT_EQ(line, c.line) << c.args;
    }
}

TEST(LanCommands, TemperatureLightAndPosition)
{
    EXPECT_EQ(lan::temperatureArg(" S210 T0\r\n"), 210);
    // Unreadable, missing and overflowing values all give 0, so a caller cannot tell them from a
    // real S0. A negative value comes back unchanged, which leaves limiting the range to the
    // caller.
    EXPECT_EQ(lan::temperatureArg(" Sabc"), 0);
    EXPECT_EQ(lan::temperatureArg(" T0"), 0);
    EXPECT_EQ(lan::temperatureArg(" S99999999999"), 0);
    EXPECT_EQ(lan::temperatureArg(" S-5"), -5);
    EXPECT_TRUE(lan::lightOn(" r255\r\n"));
    EXPECT_FALSE(lan::lightOn(" r0"));
    EXPECT_FALSE(lan::lightOn(""));
    // The result is what follows the first word, cut before "Count". That first word is not
    // checked, which is why "send failed." yields "failed.".
    EXPECT_EQ(lan::positionText("ok X:10.00 Y:5.00 Z:3.00 E:0.00 Count X:0"), "X:10.00 Y:5.00 Z:3.00 E:0.00");
    EXPECT_EQ(lan::positionText("ok X:1 Y:2"), "X:1 Y:2");
    EXPECT_EQ(lan::positionText("send failed."), "failed.");
    EXPECT_EQ(lan::positionText("ok"), "");
    std::string name;
    EXPECT_TRUE(lan::printerName("  Workshop  \r\n", name));
    EXPECT_EQ(name, "Workshop");
    // A line break inside the name is refused, since the text after it would read as a line of its
    // own.
    EXPECT_FALSE(lan::printerName(" a\r\nSerialNo:1\r\n", name));
}

TEST(LanCommands, ThumbnailOfAGxHeader)
{
    // Builds a 60-byte header, zero except for the four fields at the given offsets, written in
    // the host's byte order.
    auto header = [](uint32_t w16, uint32_t w20, uint32_t w24, uint16_t w50) {
        std::vector<unsigned char> h(60, 0);
        std::memcpy(&h[16], &w16, 4);
        std::memcpy(&h[20], &w20, 4);
        std::memcpy(&h[24], &w24, 4);
        std::memcpy(&h[50], &w50, 2);
        return h;
    };
    // The picture runs from the word at 20 to the word at 24: 5000 - 1000 = 4000 bytes. When those
    // two are equal, it starts at the word at 16 instead: 5000 - 600 = 4400. The last row's range
    // fits its 1 TiB file, so its 64 MiB length alone gets it refused.
    const struct {
        std::vector<unsigned char> h;
        uint64_t fileSize;
        bool ok;
        uint32_t start, length;
    } cases[] = {
        {header(600, 1000, 5000, 100), 100000, true, 1000, 4000},
        {header(600, 5000, 5000, 100), 100000, true, 600, 4400},
        {header(600, 1000, 5000, 800), 100000, false, 0, 0},   // word 50 too large
        {header(600, 1000, 900, 100), 100000, false, 0, 0},    // end before start
        {header(600, 1000, 5000, 100), 3000, false, 0, 0},     // longer than the file
        {header(0, 16, 16 + 64 * 1024 * 1024, 100), 1ull << 40, false, 0, 0},  // corrupt: huge
    };
    for (const auto &c : cases) {
        lan::ThumbnailRange range;
        EXPECT_EQ(lan::thumbnailRange(c.h.data(), c.h.size(), c.fileSize, range), c.ok);
        if (c.ok) {
            EXPECT_EQ(range.start, c.start);
            EXPECT_EQ(range.length, c.length);
        }
    }
    lan::ThumbnailRange range;
    // The same header passes at 60 bytes in the first row, so the length of 59 is the sole reason
    // for refusal. The temporary vector lives until the call's full expression ends, which keeps
    // the pointer valid.
    EXPECT_FALSE(lan::thumbnailRange(header(600, 1000, 5000, 100).data(), 59, 100000, range));
}

}  // namespace
