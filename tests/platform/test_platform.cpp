#include "platform/process.h"
#include "platform/rootpath.h"
#include "platform/timescale.h"
#include "platform/version.h"
#include "emulation.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace tessaro;

TEST(Version, ComparesComponentsAsNumbers)
{
    struct Case { const char *a, *b; int sign; } cases[] = {
        {"2.0.0", "1.10.0", 1}, {"1.3.0", "1.2.15", 1}, {"1.0.10", "1.0.9", 1},
        {"1.2.3", "1.2.3", 0},  {"0.0.1", "0.0.0", 1},  {"bad", "0.0.0", -1},
        {"1.2", "1.2.0", -1},   {"1.2.0.1", "1.2.0", -1}, {"1.-2.0", "1.0.0", -1},
    };
    for (const auto &c : cases) {
        int r = compareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
    EXPECT_FALSE(parseVersion(" 1.2.3"));
    EXPECT_FALSE(parseVersion("1..3"));
    EXPECT_EQ(*parseVersion("10.20.30"), (Version{10, 20, 30}));
}

TEST(RootPath, PrefixesAbsolutePathsOnce)
{
    ::setenv(kRootEnv, "/tmp/r/", 1);
    EXPECT_EQ(rootPath("/dev/ttyS1"), "/tmp/r/dev/ttyS1");
    EXPECT_EQ(rootPath("/tmp/r/dev/ttyS1"), "/tmp/r/dev/ttyS1");
    EXPECT_EQ(rootPath("relative"), "relative");
    EXPECT_EQ(unrootPath("/tmp/r/data/a.gx"), "/data/a.gx");
    ::unsetenv(kRootEnv);
    EXPECT_EQ(rootPath("/dev/ttyS1"), "/dev/ttyS1");
}

TEST(TimeScale, ScopedOverride)
{
    {
        ScopedTimeScale s(0.001);
        EXPECT_EQ(scaledMs(200000), 200);
    }
    EXPECT_EQ(scaledMs(1000), 1000);
}

TEST(Process, RunsArgvWithoutShell)
{
    // A name with shell syntax is one argument, never interpreted.
    ProcessOptions o;
    o.captureOutput = true;
    auto r = runProcess({"echo", "a;b $(x) `y`"}, 5000, o);
    ASSERT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.output, "a;b $(x) `y`\n");

    r = runProcess({"sh", "-c", "exit 3"}, 5000);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_FALSE(r.ok());

    r = runProcess({"/nonexistent/program"}, 5000);
    if (tessaro::test::execFailuresLookLikeExit127())
        EXPECT_EQ(r.exitCode, 127);
    else
        EXPECT_FALSE(r.started);

    r = runProcess({"sleep", "10"}, 100);
    EXPECT_TRUE(r.timedOut);

    o.extraEnv = {"TESSARO_X=42"};
    r = runProcess({"sh", "-c", "echo $TESSARO_X"}, 5000, o);
    EXPECT_EQ(r.output, "42\n");
}
