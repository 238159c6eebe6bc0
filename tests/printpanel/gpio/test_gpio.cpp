/*
 * Checks the GPIO functions against a simulated sysfs tree. Each test creates the lines it needs
 * through SysfsGpio, calls the functions with plain line numbers and reads the attribute files
 * back to see what was written. Errors are expected as negative errno numbers: -22 (EINVAL) for a
 * refused argument, -17 (EEXIST) for a line that is not there.
 */
#include "gpio/gpio.h"
#include "simcore/sysfs_gpio.h"
#include "testroot.h"

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

std::string readFile(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class GpioTest : public ::testing::Test {
protected:
    // Must stay ahead of sysfs: members are built in the order of their declaration, and sysfs
    // takes its path from root.
    TestRoot root;
    simcore::SysfsGpio sysfs{root.path()};
};

TEST_F(GpioTest, ExportTouchesTheExportFileOnlyForNewLines)
{
    sysfs.createLine(41, "in", 0);
    EXPECT_EQ(gpio_export(41), 0);
    EXPECT_EQ(readFile(sysfs.classDir() + "/export"), "");
    EXPECT_EQ(gpio_export(7), 0);
    EXPECT_EQ(readFile(sysfs.classDir() + "/export"), "7");
    // Nothing exported: unexport opens nothing.
    EXPECT_EQ(gpio_unexport(8), 0);
    EXPECT_EQ(readFile(sysfs.classDir() + "/unexport"), "");
}

TEST_F(GpioTest, ArgumentsOutsideTheAcceptedSetTouchNothing)
{
    sysfs.createLine(14, "in", 0);
    for (const char *word : {"OUT", "input", ""})
        EXPECT_EQ(gpio_set_direction(14, word), -22) << word;
    for (const char *word : {"both", "none", "Falling"})
        EXPECT_EQ(gpio_set_edge(14, word), -22) << word;
    EXPECT_EQ(gpio_set_value(14, 2), -22);
    EXPECT_EQ(sysfs.attribute(14, "direction"), "in");
    EXPECT_EQ(sysfs.attribute(14, "edge"), "none");
}

TEST_F(GpioTest, MissingLineGivesEexist)
{
    // The 9 is a marker: a failed read must leave the caller's variable alone.
    unsigned v = 9;
    EXPECT_EQ(gpio_set_direction(30, "out"), -17);
    EXPECT_EQ(gpio_set_value(30, 1), -17);
    EXPECT_EQ(gpio_set_edge(30, "rising"), -17);
    EXPECT_EQ(gpio_get_value(30, &v), -17);
    EXPECT_EQ(v, 9u);
    EXPECT_FALSE(sLightCheck(30));
}

TEST_F(GpioTest, ValuesAreWrittenWithoutLineEndAndReadAsZeroOrOne)
{
    sysfs.createLine(19, "out", 0);
    EXPECT_EQ(gpio_set_value(19, 1), 0);
    EXPECT_EQ(readFile(sysfs.linePath(19, "value")), "1");
    gpio_out(19, 0);
    EXPECT_EQ(readFile(sysfs.linePath(19, "value")), "0");
    EXPECT_EQ(sysfs.attribute(19, "direction"), "out");

    // Any content other than "0" counts as 1, shown here with a letter.
    std::ofstream(sysfs.linePath(19, "value")) << "x";
    unsigned v = 0;
    EXPECT_EQ(gpio_get_value(19, &v), 0);
    EXPECT_EQ(v, 1u);

    // An open descriptor sees each new level after its rewind.
    int fd = gpio_open(19, O_RDONLY);
    ASSERT_GE(fd, 0);
    sysfs.setValue(19, 0);
    EXPECT_EQ(gpio_read(fd, &v), 0);
    EXPECT_EQ(v, 0u);
    sysfs.setValue(19, 1);
    EXPECT_EQ(gpio_read(fd, &v), 0);
    EXPECT_EQ(v, 1u);
    EXPECT_EQ(gpio_close(fd), 0);
    EXPECT_EQ(gpio_close(-1), 0);
    EXPECT_LT(gpio_open(77, O_RDONLY), 0);
}

TEST_F(GpioTest, CameraSwitchWaitsAndLightCheckReadsZero)
{
    sysfs.createLine(14, "out", 0);
    auto t0 = std::chrono::steady_clock::now();
    gpio_control_usb_camera(14, 1);
    // The call itself blocks for at least 100 ms, so callers have to allow for that.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(100));
    EXPECT_EQ(sysfs.value(14), 1);

    sysfs.createLine(5, "out", 0);
    // Reports true for level 0, and also turns the line from output to input.
    EXPECT_TRUE(sLightCheck(5));
    EXPECT_EQ(sysfs.attribute(5, "direction"), "in");
    sysfs.setValue(5, 1);
    EXPECT_FALSE(sLightCheck(5));
}

}  // namespace
