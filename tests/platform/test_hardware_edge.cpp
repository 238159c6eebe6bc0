// The hardware edge of the platform: the table of fixed paths, the sysfs GPIO
// helper on a private root, and the termios port on a pseudo-terminal.
#include "platform/rootpath.h"
#include "platform/sysfsgpio.h"
#include "platform/systempaths.h"
#include "platform/terminalport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

using namespace tessaro;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory of its own and points kRootEnv at it, so that paths built by
// systemPath land below m_root and no real device file is touched.
class PrivateRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // string literal.
        char tmpl[] = "/tmp/hardware-edge-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_root = tmpl;
        ::setenv(kRootEnv, m_root.c_str(), 1);
        fs::create_directories(m_root + "/sys/class/gpio");
        put("/sys/class/gpio/export", "");
        put("/sys/class/gpio/unexport", "");
    }
    void TearDown() override
    {
        ::unsetenv(kRootEnv);
        fs::remove_all(m_root);
    }
    // Replaces the whole content, since opening the stream truncates. The path needs its leading
    // slash because it is appended to m_root as it stands.
    void put(const std::string &abs, const std::string &text) const
    {
        fs::create_directories(fs::path(m_root + abs).parent_path());
        std::ofstream(m_root + abs, std::ios::binary) << text;
    }
    // A missing file reads as "" just like an empty one, so an empty result does not prove that
    // the file exists.
    std::string get(const std::string &abs) const
    {
        std::ifstream in(m_root + abs, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string m_root;
};

}  // namespace

TEST(SystemPaths, EveryPathIsAbsoluteDistinctAndPrefixedOnce)
{
    std::set<std::string> seen;
    // Walks the enumerators by number, so a path added after FlashMarkerDir is not covered until
    // this bound moves.
    for (int i = 0; i <= int(SystemPath::FlashMarkerDir); ++i) {
        const std::string path = devicePath(SystemPath(i));
        SCOPED_TRACE(path);
        EXPECT_EQ(path.front(), '/');
        // insert reports false for a value already in the set, which catches two enumerators
        // sharing one path.
        EXPECT_TRUE(seen.insert(path).second);
        ::setenv(kRootEnv, "/tmp/r/", 1);
        // The root ends in a slash and the path begins with one; "/tmp/r/" and "/dev/ttyS1" must
        // join as "/tmp/r/dev/ttyS1".
        EXPECT_EQ(systemPath(SystemPath(i)), "/tmp/r" + path);
        // A path that already carries the root must come back unchanged, so applying both
        // functions does no harm.
        EXPECT_EQ(rootPath(systemPath(SystemPath(i))), "/tmp/r" + path);
        ::unsetenv(kRootEnv);
        // The answer follows the environment from one call to the next, so the root must not be
        // cached.
        EXPECT_EQ(systemPath(SystemPath(i)), path);
    }
    EXPECT_STREQ(devicePath(SystemPath::SerialPort), "/dev/ttyS1");
    EXPECT_STREQ(devicePath(SystemPath::AppTopDir), "/opt/quibb_vesk");
}

TEST_F(PrivateRoot, GpioExportWritesTheNumberBareOrAsALineOnlyWhenNeeded)
{
    EXPECT_FALSE(gpio::exported(19));
    EXPECT_EQ(gpio::exportLine(19, gpio::kBare, 0), 0);
    EXPECT_EQ(get("/sys/class/gpio/export"), "19");
    EXPECT_EQ(gpio::exportLine(39, gpio::kLineEnd, 5), 0);  // nothing makes the entry: the wait ends
    EXPECT_EQ(get("/sys/class/gpio/export"), "39\n");
    // The test plays the kernel's part by making the line's directory, then empties the export
    // file so that a second write would show.
    fs::create_directories(m_root + "/sys/class/gpio/gpio39");
    put("/sys/class/gpio/export", "");
    EXPECT_TRUE(gpio::exported(39));
    EXPECT_EQ(gpio::exportLine(39, gpio::kLineEnd, 5), 0);
    EXPECT_EQ(get("/sys/class/gpio/export"), "") << "an exported line is not exported again";
    EXPECT_EQ(gpio::unexportLine(39, gpio::kBare, 0), 0);
    EXPECT_EQ(get("/sys/class/gpio/unexport"), "39");
    EXPECT_EQ(gpio::unexportLine(40, gpio::kBare, 0), 0);
    EXPECT_EQ(get("/sys/class/gpio/unexport"), "39") << "a line not exported is left alone";
    // The folder is still there, so this also fails if the write were to create a missing export
    // file.
    fs::remove(m_root + "/sys/class/gpio/export");
    EXPECT_EQ(gpio::exportLine(41, gpio::kBare, 0), -ENOENT);
}

TEST_F(PrivateRoot, GpioAttributesAndLevels)
{
    const std::string dir = systemPath(SystemPath::GpioBoardDir);
    const std::string value = gpio::lineFile(dir, 14, "value");
    EXPECT_EQ(value, m_root + "/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value");
    unsigned level = 7;
    // A missing attribute file gives -EEXIST here, unlike the -ENOENT of exportLine, and the
    // failed read leaves level at its 7.
    EXPECT_EQ(gpio::writeAttribute(value, "1", gpio::kBare), -EEXIST);
    EXPECT_EQ(gpio::readLevel(value, &level), -EEXIST);
    EXPECT_EQ(level, 7u);

    // Two characters on purpose: writing "0" over "10" without truncating would leave "00".
    put("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value", "10");
    EXPECT_EQ(gpio::writeAttribute(value, "0", gpio::kBare), 0);
    EXPECT_EQ(get("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value"), "0");
    EXPECT_EQ(gpio::writeAttribute(value, "out", gpio::kLineEnd), 0);
    EXPECT_EQ(get("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value"), "out\n");

    // A leading 0 reads as level 0, with or without a newline; the other contents, even an empty
    // file, read as 1.
    const struct {
        const char *content;
        unsigned level;
    } levels[] = {{"0", 0}, {"0\n", 0}, {"1\n", 1}, {"", 1}, {"x", 1}};
    for (const auto &c : levels) {
        SCOPED_TRACE(c.content);
        put("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio14/value", c.content);
        EXPECT_EQ(gpio::readLevel(value, &level), 0);
        EXPECT_EQ(level, c.level);
        const int fd = ::open(value.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        level = 9;
        EXPECT_EQ(gpio::readLevel(fd, &level), 0);
        // A second read that did not rewind would meet the end of the file, and nothing read
        // counts as 1, so the "0" rows would fail.
        EXPECT_EQ(gpio::readLevel(fd, &level), 0) << "read again from the start";
        EXPECT_EQ(level, c.level);
        ::close(fd);
    }
}

TEST(TerminalPort, TextLineChangesOnlyItsFlagsAndRawLineSetsTheFraming)
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    // The slave side cannot be opened until the master has been granted and unlocked.
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string slave = ::ptsname(master);
    EXPECT_LT(openTerminal("/nonexistent/tty"), 0);
    // The flag may affect only the open itself: both ways must return a blocking descriptor that
    // is closed on exec.
    for (bool nonBlocking : {false, true}) {
        const int fd = openTerminal(slave, nonBlocking);
        ASSERT_GE(fd, 0);
        EXPECT_EQ(::fcntl(fd, F_GETFL) & O_NONBLOCK, 0) << "reads and writes block after the open";
        EXPECT_NE(::fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
        ::close(fd);
    }

    // Each flag word mixes bits that must go (ICRNL, ONLCR, ICANON, ECHO) with bits that must stay
    // (IXON, OPOST, ISIG, and the 7-bit parity framing).
    struct termios t {};
    t.c_iflag = ICRNL | IXON;
    t.c_oflag = OPOST | ONLCR;
    t.c_lflag = ICANON | ECHO | ISIG;
    t.c_cflag = CS7 | PARENB;
    makeTextLineAttributes(t, 115200, 10);
    EXPECT_EQ(t.c_iflag, tcflag_t(IXON));
    EXPECT_EQ(t.c_oflag, tcflag_t(OPOST));
    EXPECT_EQ(t.c_lflag, tcflag_t(ISIG));
    EXPECT_EQ(t.c_cflag & (CSIZE | PARENB), tcflag_t(CS7 | PARENB));
    // With VMIN 0 and VTIME 10, a read returns as soon as bytes arrive, or with nothing after ten
    // tenths of a second.
    EXPECT_EQ(t.c_cc[VMIN], 0);
    EXPECT_EQ(t.c_cc[VTIME], 10);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B115200));

    const struct {
        int dataBits;
        char parity;
        int stopBits;
        tcflag_t cflag;
    } framings[] = {
        {8, 'E', 1, CS8 | PARENB}, {8, 'N', 1, CS8}, {7, 'o', 2, CS7 | PARENB | PARODD | CSTOPB}, {5, 'e', 1, CS5 | PARENB},
    };
    for (const auto &f : framings) {
        // Starts from 7 bits with parity and adds hardware flow control, so the rows also prove
        // that old framing is cleared: a leftover PARENB would break the 8N1 row.
        struct termios r = t;
        r.c_cflag |= CRTSCTS;
        makeRawAttributes(r, 57600, f.dataBits, f.parity, f.stopBits, 20);
        EXPECT_EQ(r.c_cflag & (CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS), f.cflag) << f.dataBits << f.parity;
        EXPECT_EQ(r.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(r.c_oflag & OPOST, 0u);
        EXPECT_EQ(r.c_cc[VTIME], 20);
        EXPECT_EQ(cfgetispeed(&r), speed_t(B57600));
    }
    // A speed that is not in the table falls back to 19200 instead of failing.
    EXPECT_EQ(baudToSpeed(12345), speed_t(B19200));
    ::close(master);
}
