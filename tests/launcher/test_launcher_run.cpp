// The real ztstartup against version folders holding small scripts that play
// the application: succeed, fail at once, fail late or hang.
#include "launcher_fixture.h"
#include "platform/process.h"
#include "platform/versionfolders.h"
#include "emulation.h"
#include "testlimit.h"

#include <chrono>
#include <functional>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using launchertest::findLine;
using launchertest::lines;
using launchertest::TempTree;

namespace {

// Duration 30 s of the product becomes 1.5 s.
const char kScale[] = "TESSARO_TIME_SCALE=0.05";
// An upper bound for one launcher run, far above the scaled 1.5 s, so that a launcher that hangs
// fails the test instead of blocking it.
const int kRunLimitMs = 30000;

// The status starts at -1, which none of the tests expects, so a result that was not filled in
// can't pass for a good run.
struct LaunchResult {
    int status = -1;
    std::string out;
};

// Each test builds a package tree under root, writes startup.ini beside it and runs the launcher
// as a separate process. It is then judged from outside: by the log, by the lines the applications
// append to record, and by the folders that are left.
class LauncherRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.mkdir("log");
        tree.mkdir("cwd");
    }

    // An application version that records its version, arguments and two variables, then does body.
    void app(const std::string &package, const std::string &version, const std::string &body)
    {
        // Arguments are printed in angle brackets so that an empty one still shows as <>. Unset
        // variables print as nothing. The line is appended, so several runs leave their lines in
        // the order they happened.
        tree.script("root/" + package + "/" + version + "/app",
                    "{ printf 'ran " + version + "'; for a in \"$@\"; do printf ' <%s>' \"$a\"; done;"
                    " printf ' A=%s C=%s LIB=%s\\n' \"$ZT_A\" \"$ZT_C\" \"$ZT_LIB\"; } >> " + tree.path("record") +
                    "\n" + body);
    }
    // The body of an application that runs until the launcher has judged it good
    // (however late its supervision gets there) and has done what follows, then exits.
    std::string exitAfterRunSuccess(int status)
    {
        // The script watches the launcher's log instead of sleeping for a fixed time. The sed part
        // keeps what follows the first "run success", so the thread end must come after it. The
        // number of rounds is the time left for the test in steps of 50 ms, which ends the wait if
        // the launcher never gets there.
        const std::string log = tree.path("log/ztstartup.log");
        return "i=0; until sed -n '/run success/,$p' " + log + " | grep -q 'testApplication thread end'; do"
               " i=$((i+1)); [ $i -lt " + std::to_string(testsupport::msLeftInTestOrADay() / 50) +
               " ] || break; sleep 0.05; done; exit " + std::to_string(status);
    }
    // A version folder without an application is enough for the packages that are only scanned.
    void package(const std::string &package, const std::string &version) { tree.mkdir("root/" + package + "/" + version); }
    // The smallest tree a launch accepts: one version of each default package.
    void basePackages()
    {
        for (const char *p : {"kernel", "control", "library"})
            package(p, "1.0.0");
    }

    // The extra text lands in [startup] behind the keys written here. As the last of two equal
    // keys counts, it can also replace AppName, which one test below relies on.
    void writeIni(const std::string &startupExtra, const std::string &extraSections = "")
    {
        tree.write("startup.ini", "[common]\nLogDir = ./log\nLogLevel = 0\n"
                                  "[startup]\nRootPath = ./root\nAppName = software/%VERSION%/app\n" +
                                      startupExtra + extraSections);
    }

    LaunchResult launch(std::vector<std::string> args)
    {
        args.insert(args.begin(), ZTSTARTUP_PATH);
        tessaro::ProcessOptions options;
        options.captureOutput = true;
        // The launcher runs in a folder other than that of the ini file, so a relative path taken
        // from the wrong one leads nowhere. It is also where the log goes when no LogDir is set.
        options.workingDir = tree.path("cwd");
        options.extraEnv = {kScale};
        tessaro::ProcessResult r = tessaro::runProcess(args, kRunLimitMs, options);
        // A fatal assertion can't be used in a function that returns a value, so a timeout is
        // noted here and the result is still returned.
        EXPECT_FALSE(r.timedOut);
        return LaunchResult{r.exitCode, r.output};
    }
    LaunchResult launchIni() { return launch({"-f", tree.path("startup.ini")}); }

    // The file is read again at each call, which lets a test poll the log while the launcher is
    // running.
    std::vector<std::string> log() const { return lines(tree.read("log/ztstartup.log")); }
    std::vector<std::string> record() const { return lines(tree.read("record")); }

    // Each needle must appear, in this order.
    void expectInOrder(const std::vector<std::string> &all, const std::vector<std::string> &needles)
    {
        int at = 0;
        for (const auto &needle : needles) {
            const int found = findLine(all, needle, at);
            EXPECT_GE(found, 0) << "missing after line " << at << ": " << needle << "\n" << tree.read("log/ztstartup.log");
            // The next search starts behind the line just found, so two needles need two lines. A
            // missing needle leaves the position as it was, and the later ones are still checked.
            if (found >= 0)
                at = found + 1;
        }
    }

    TempTree tree;
};

TEST_F(LauncherRun, NewestVersionRunsAfterTheCleanUp)
{
    basePackages();
    // The older versions would fail if started, so a wrong choice shows in the log as well as in
    // the record.
    app("software", "1.0.0", "exit 1");
    app("software", "1.0.1", "exit 1");
    app("software", "1.0.2", "exit 0");
    app("software", "x9.9", "exit 0");  // not a version name: never started, never removed
    tree.mkdir("root/software/temp/half-unpacked");
    // This value must lose to the -a flag given below.
    writeIni("AppArgs = never used\n");

    // Started with umask 0: the launcher's own mask keeps its log from being world-writable.
    const mode_t mask = ::umask(0);
    const LaunchResult run = launch({"-P", tree.path("root"), "-a", "-1;;-D", "-f", tree.path("startup.ini")});
    ::umask(mask);
    EXPECT_EQ(run.status, 0) << run.out;
    struct stat st{};
    ASSERT_EQ(::stat(tree.path("log/ztstartup.log").c_str(), &st), 0);
    // Owner may read and write, all others may only read.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // "-1;;-D" arrives as three arguments, the middle one empty. The variables are empty because
    // the ini file has no [env] section.
    EXPECT_EQ(record(), (std::vector<std::string>{"ran 1.0.2 <-1> <> <-D> A= C= LIB="}));
    // With 1.0.2 as latest and 1.0.1 as fallback, 1.0.0 is the one old version, and it goes
    // together with the temp folder.
    EXPECT_FALSE(tree.exists("root/software/1.0.0"));
    EXPECT_FALSE(tree.exists("root/software/temp"));
    EXPECT_TRUE(tree.exists("root/software/1.0.1"));  // not proved: the fallback stays
    EXPECT_TRUE(tree.exists("root/software/1.0.2"));
    EXPECT_TRUE(tree.exists("root/software/x9.9"));
    const auto all = log();
    expectInOrder(all, {"version: 1.0.0", "remove path(" + tree.path("root/software/temp") + ") success",
                        "start application (" + tree.path("root/software/1.0.2/app") + ") ....",
                        "run latest verion success", "ztstartup end"});
    // The good end of the first application must not lead to a second start.
    EXPECT_EQ(findLine(all, "try secondary version"), -1);
    ASSERT_FALSE(all.empty());
    EXPECT_NE(all.back().find("ztstartup end"), std::string::npos);
    // The printed list joins the arguments with blanks, so the empty one shows as two blanks in a
    // row.
    EXPECT_NE(run.out.find("args:  [-1  -D]"), std::string::npos) << run.out;
}

// An install cut short before its script succeeded (the folder still carries
// the installer's mark) goes back to what was there before anything is chosen;
// an undo that was already done, or an install that was confirmed, stays.
TEST_F(LauncherRun, AnInstallCutBeforeItsScriptSucceededIsUndoneAtStart)
{
    const std::string mark = tessaro::kUnconfirmedInstallMark;
    // The folder names are the state on disk when the launcher starts, and the recorded word tells
    // which content ran. In the first row 1.4.0 holds "new" marked as replaced and temp holds
    // "old": the two change places, "old" runs as 1.4.0 and temp is cleaned away. In the second
    // row there is nothing to swap back, so 1.5.0 goes and 1.4.0 runs.
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> folders;  // folder, what its app records
        std::vector<std::pair<const char *, const char *>> marks;    // folder, mark text
        const char *ran;
        std::vector<const char *> gone;
    } cases[] = {
        {"re-install cut in its script or before the swap back",
         {{"1.4.0", "new"}, {"temp", "old"}}, {{"1.4.0", "replaced"}}, "old", {"temp"}},
        {"new version cut in its script", {{"1.5.0", "new"}, {"1.4.0", "old"}}, {{"1.5.0", "new"}}, "old",
         {"1.5.0", "temp"}},
        {"cut after the swap back", {{"1.4.0", "old"}, {"temp", "new"}}, {{"temp", "replaced"}}, "old", {"temp"}},
        {"cut after the script succeeded", {{"1.4.0", "new"}, {"temp", "old"}}, {}, "new", {"temp"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one tree, so packages, record and log of the row before have to go first.
        std::filesystem::remove_all(tree.path("root"));
        std::filesystem::remove(tree.path("record"));
        std::filesystem::remove(tree.path("log/ztstartup.log"));
        basePackages();
        for (const auto &f : c.folders)
            tree.script(std::string("root/software/") + f.first + "/app",
                        std::string("echo ") + f.second + " >> " + tree.path("record"));
        // The mark is a file in the version folder, and its text tells whether the install
        // replaced a folder of the same name or brought a new one.
        for (const auto &m : c.marks)
            tree.write(std::string("root/software/") + m.first + "/" + mark, m.second);
        writeIni("RemoveFlag = true\n");
        const LaunchResult run = launchIni();
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_EQ(record(), (std::vector<std::string>{c.ran}));
        for (const char *folder : c.gone)
            EXPECT_FALSE(tree.exists(std::string("root/software/") + folder)) << folder;
        // Whatever stands at 1.4.0 in the end must carry no mark, or the next start would undo it
        // again.
        EXPECT_FALSE(tree.exists("root/software/1.4.0/" + mark));
        // An undo is logged only when the mark lies in a version folder. A mark in temp means the
        // swap was already done, and the usual clean-up takes it.
        EXPECT_EQ(findLine(log(), "did not finish") >= 0, !c.marks.empty() && std::string(c.marks[0].first) != "temp");
    }
}

TEST_F(LauncherRun, EarlyFailureFallsBackToTheKeptVersionWhichThenReplacesTheNewest)
{
    package("kernel", "1.0.0");
    package("control", "1.0.0");
    package("library", "1.0");
    package("library", "2.0");
    // The fallback has to outlast the duration, because the failed newest version is removed only
    // after this one has proved itself.
    app("software", "1.0.9", exitAfterRunSuccess(0));  // proves itself after 1.5 s
    app("software", "1.0.10", "exit 1");                // newest by number although first by name
    // The file wins over the [env] section for ZT_A, and "./rel" is resolved against the folder of
    // this file, not that of the ini file. What follows the section header is not taken over.
    tree.write("root/software/1.0.10/app.env", "ZT_A = from-file\nZT_C = ./rel\n[ignored]\nZT_D = no\n");
    tree.script("before.sh", "touch " + tree.path("before-ran"));
    // The placeholder is filled anew for each attempt, so ZT_LIB points to library 2.0 in the
    // first run and to 1.0 in the second. The env file exists only under software 1.0.10.
    writeIni("Duration = 30\nBeforeRun = ./before.sh\n",
             "[env]\nZT_A = from-section\nZT_LIB = ./root/library/%VERSION%/lib\n"
             "EnvFile = ./root/software/%VERSION%/app.env\n");

    const LaunchResult run = launchIni();
    EXPECT_EQ(run.status, 0) << run.out;
    // The same path is expected in both runs, as the second attempt keeps what the first one read
    // from its env file.
    const std::string rel = tree.path("root/software/1.0.10/rel");
    EXPECT_EQ(record(), (std::vector<std::string>{
                            "ran 1.0.10 A=from-file C=" + rel + " LIB=" + tree.path("root/library/2.0/lib"),
                            // the first attempt's env file still counts; its folder is gone by now
                            "ran 1.0.9 A=from-file C=" + rel + " LIB=" + tree.path("root/library/1.0/lib"),
                        }));
    EXPECT_FALSE(tree.exists("before-ran"));  // an older version remains: not a first install
    // When the fallback has proved itself, the latest version of each package with a fallback is
    // removed, library included. Otherwise the next start would try the broken set again.
    EXPECT_FALSE(tree.exists("root/software/1.0.10"));
    EXPECT_FALSE(tree.exists("root/library/2.0"));
    EXPECT_TRUE(tree.exists("root/software/1.0.9"));
    EXPECT_TRUE(tree.exists("root/library/1.0"));
    // Kernel has a single version, so there was no older one to go back to and nothing to remove.
    EXPECT_TRUE(tree.exists("root/kernel/1.0.0"));
    expectInOrder(log(), {"command wait error, exit status 1", "run fail", "run latest version error",
                          "try secondary version", "start application (" + tree.path("root/software/1.0.9/app"),
                          "run success", "remove latest folder (" + tree.path("root/software/1.0.10") + ") success",
                          "run secondary version success", "ztstartup end"});
    EXPECT_EQ(run.out.find("ZT_D"), std::string::npos);
}

TEST_F(LauncherRun, AnErrorAfterTheDurationStillCountsAsAGoodRun)
{
    basePackages();
    app("software", "1.0.0", "exit 0");
    // The application ends with an error, but only after it has been judged good.
    app("software", "1.1.0", exitAfterRunSuccess(1));
    writeIni("");

    const LaunchResult run = launchIni();
    EXPECT_EQ(run.status, 0) << run.out;
    // One line in the record means that the late error led to no second attempt.
    EXPECT_EQ(record().size(), 1u);
    EXPECT_FALSE(tree.exists("root/software/1.0.0"));  // removed at 1.5 s, while it still ran
    // The removal is logged before the exit status, which proves that it happened while the
    // application was running.
    expectInOrder(log(), {"run success", "remove secondary folder (" + tree.path("root/software/1.0.0") + ") success",
                          "command wait error, exit status 1", "run latest verion success", "ztstartup end"});
    EXPECT_EQ(findLine(log(), "try secondary version"), -1);
}

TEST_F(LauncherRun, AHangingApplicationIsProvedAndWaitedFor)
{
    basePackages();
    app("software", "1.0.0", "exit 0");
    // With exec the sleep takes the place of the shell, so no extra process is left between it and
    // the launcher.
    app("software", "1.1.0", "exec sleep 60");
    writeIni("");

    // This launcher won't end by itself within the test, so it is started as an object that can be
    // watched and killed instead of through launch().
    tessaro::Process launcher;
    tessaro::ProcessOptions options;
    options.workingDir = tree.path("cwd");
    options.extraEnv = {kScale};
    options.newProcessGroup = true;  // so the test can end the launcher and the application together
    ASSERT_TRUE(launcher.start({ZTSTARTUP_PATH, "-f", tree.path("startup.ini")}, options));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The log is polled because the time until the supervision ends depends on the machine. The
    // deadline only keeps a failure from lasting forever.
    while (findLine(log(), "testApplication thread end") < 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(launcher.wait(300));  // still waiting for the application
    // SIGKILL gives the launcher no chance to pass anything on to the application, which is why
    // both were put into one process group.
    launcher.kill(SIGKILL);
    launcher.wait(-1);
    EXPECT_FALSE(tree.exists("root/software/1.0.0"));
    EXPECT_TRUE(tree.exists("root/software/1.1.0"));
    const auto all = log();
    expectInOrder(all, {"run success", "remove secondary folder", "testApplication thread end"});
    // The closing line is missing because the launcher was killed while waiting, not because it
    // had finished.
    EXPECT_EQ(findLine(all, "ztstartup end"), -1);
}

TEST_F(LauncherRun, StoppingTheLauncherStopsTheApplicationAndStartsNoOther)
{
    basePackages();
    app("software", "1.0.0", "exit 0");
    // The application writes its process id, then waits; a SIGTERM ends it.
    app("software", "1.1.0", "echo $$ > " + tree.path("app.pid") + "\nexec sleep 60");
    writeIni("");

    tessaro::Process launcher;
    tessaro::ProcessOptions options;
    options.workingDir = tree.path("cwd");
    options.extraEnv = {kScale};
    ASSERT_TRUE(launcher.start({ZTSTARTUP_PATH, "-f", tree.path("startup.ini")}, options));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // The signal may only be sent once the application runs. Its process id in the file is the
    // proof, and exec keeps that id for the sleep.
    while (tree.read("app.pid").empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The leading "0" keeps stol from throwing on an empty file. The id is then 0 and the next
    // check reports it.
    const pid_t app = static_cast<pid_t>(std::stol("0" + tree.read("app.pid")));
    ASSERT_GT(app, 0);
    // The signal goes to the launcher alone, so an application that ends was stopped by the
    // launcher.
    launcher.kill(SIGTERM);
    ASSERT_TRUE(launcher.wait(10000));
    EXPECT_EQ(launcher.result().exitCode, 0);
    // The application went with the launcher; the kept version was not started instead.
    EXPECT_NE(::kill(app, 0), 0);
    EXPECT_EQ(record(), (std::vector<std::string>{"ran 1.1.0 A= C= LIB="}));
    const auto all = log();
    EXPECT_GE(findLine(all, "no other version tried"), 0) << tree.read("log/ztstartup.log");
    EXPECT_EQ(findLine(all, "try secondary version"), -1);
}

TEST_F(LauncherRun, BothVersionsFailingEndsTheLaunchWithStatusZero)
{
    basePackages();
    // The two versions fail in different ways, one by its exit status and one by a signal, and
    // both must count as failures.
    app("software", "1.0.0", "exit 3");
    app("software", "1.1.0", "kill -9 $$");
    writeIni("");

    const LaunchResult run = launchIni();
    // The status is 0 even though nothing ran well. The failure is found in the log, not in the
    // exit status.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(record().size(), 2u);
    // No version has proved itself, so neither is removed and the next start can try both again.
    EXPECT_TRUE(tree.exists("root/software/1.0.0"));
    EXPECT_TRUE(tree.exists("root/software/1.1.0"));
    expectInOrder(log(), {"command wait error, signal: ", "run latest version error", "try secondary version",
                          "command wait error, exit status 3", "run secondary version error", "core.startup error",
                          "ztstartup end"});
}

TEST_F(LauncherRun, BeforeRunProgramsRunOnAFirstInstallOnly)
{
    basePackages();
    app("software", "1.0.0", "exit 0");
    // The script writes the number of its arguments, so the test can tell that it got none.
    tree.script("ok.sh", "echo \"$#\" > " + tree.path("ok-ran"));
    tree.script("fails.sh", "exit 4");
    // This file is written without the right to execute, so it fails at its start, unlike
    // fails.sh, which starts and then ends with status 4.
    tree.write("not-executable.sh", "#!/bin/sh\ntouch " + tree.path("never") + "\n");
    tree.script("with space.sh", "touch " + tree.path("space-ran"));
    // A single software version makes this a first install. The list mixes good and failing
    // programs, with an empty piece between, to show that a failure stops neither the later
    // programs nor the launch.
    writeIni("BeforeRun = ./ok.sh;;./fails.sh;./not-executable.sh;./with space.sh;no-such-program-zt\n");

    const LaunchResult run = launchIni();
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(tree.read("ok-ran"), "0\n");  // started without arguments
    EXPECT_TRUE(tree.exists("space-ran"));  // no shell: the blank belongs to the name
    EXPECT_FALSE(tree.exists("never"));
    EXPECT_EQ(record().size(), 1u);
    // The checks above hold under emulation too. Only the log lines about start errors differ
    // there, so the test stops at this point.
    if (tessaro::test::execFailuresLookLikeExit127())
        GTEST_SKIP() << "the start errors show as exit status 127 under user-mode emulation";
    expectInOrder(log(), {"exec command (" + tree.path("ok.sh") + ") success",
                          "exec command (" + tree.path("fails.sh") + ") error",
                          "command (" + tree.path("not-executable.sh") + ") start error, ",
                          "exec command (" + tree.path("with space.sh") + ") success",
                          "command (no-such-program-zt) start error, ", "start application (",
                          "run latest verion success"});
}

TEST_F(LauncherRun, LaunchesThatStopBeforeStartingAnything)
{
    // Each row prepares its own packages and names the log lines that explain the stop, in order.
    struct Case {
        const char *name;
        std::function<void()> prepare;
        std::string startupExtra;
        std::vector<std::string> lines;
    };
    // Kernel is looked up first, so a missing root is reported as a missing kernel folder. An
    // empty Library name stops the launch, unlike an empty Kernel or Control. A software folder
    // with only temp or an unusable name scans well, and the launch stops later for want of a
    // version. In the last row the version folder exists but holds no application.
    const Case cases[] = {
        {"missing library folder", [&] { package("kernel", "1"); package("control", "1"); app("software", "1", ""); },
         "", {"path (" + tree.path("root/library") + ") not exist", "init library version info error",
              "init version map error", "core.startup error"}},
        {"missing kernel folder", [&] { package("control", "1"); package("library", "1"); app("software", "1", ""); },
         "", {"init kernel version info error", "init version map error", "core.startup error"}},
        {"library not configured", [&] { basePackages(); app("software", "1", ""); },
         "Library =\n", {"library path () version not found", "core.startup error"}},
        {"only a temp software folder", [&] { basePackages(); tree.mkdir("root/software/temp"); },
         "", {"latest software version not found", "core.startup error"}},
        {"software folder without versions", [&] { basePackages(); tree.mkdir("root/software/x"); },
         "Software = software\n", {"latest software version not found", "core.startup error"}},
        {"missing root", [] {}, "", {"path (" + tree.path("root/kernel") + ") not exist", "core.startup error"}},
        {"placeholder of an unknown package", [&] { basePackages(); app("software", "1", ""); },
         "AppName = nosuch/%VERSION%/app\n",
         {"package type (nosuch) not valid", "replace version string (nosuch/%VERSION%/app) error",
          "run latest version error", "core.startup error"}},
        {"application missing", [&] { basePackages(); package("software", "2"); },
         "", {"start error, ", "run latest version error", "core.startup error"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Under emulation the failed start looks like an application that ended with status 127,
        // so the expected message can't appear.
        if (tessaro::test::execFailuresLookLikeExit127() && c.lines.front() == "start error, ")
            continue;
        // The old packages go before prepare builds the new ones. The record is left alone because
        // no row may create it.
        std::filesystem::remove_all(tree.path("root"));
        std::filesystem::remove(tree.path("log/ztstartup.log"));
        c.prepare();
        writeIni(c.startupExtra);
        const LaunchResult run = launchIni();
        EXPECT_EQ(run.status, 0);
        EXPECT_FALSE(tree.exists("record"));
        auto expected = c.lines;
        // Each row is framed by the first and the last line of a normal log, so a stopped launch
        // must still close in order.
        expected.insert(expected.begin(), "ztstartup version: 1.0.0");
        expected.push_back("ztstartup end");
        expectInOrder(log(), expected);
    }
    // The last row's kernel version is still there: the failed launch cost no package its only
    // version.
    EXPECT_TRUE(tree.exists("root/kernel/1.0.0"));
}

TEST_F(LauncherRun, AnEmptyKernelOrControlNameSwitchesThePackageOffAndNoAppNameStartsNothing)
{
    package("library", "1.0.0");
    // This application would leave a record if it were started.
    app("software", "1.0.0", "exit 0");
    // The file is written by hand because writeIni always sets an AppName. With no name to start,
    // the launch still counts as a success.
    tree.write("startup.ini", "[common]\nLogDir = ./log\n[startup]\nRootPath = ./root\nKernel =\nControl =\n");
    const LaunchResult run = launchIni();
    EXPECT_EQ(run.status, 0);
    EXPECT_FALSE(tree.exists("record"));
    expectInOrder(log(), {"run latest verion success", "ztstartup end"});
}

TEST_F(LauncherRun, ConfigurationErrorsEndAtOnceWithoutALog)
{
    basePackages();
    app("software", "1.0.0", "exit 0");
    tree.write("bad.ini", "[startup]\nRootPath = ./root\nfoo\n");
    tree.mkdir("dir.ini");
    struct Case { std::vector<std::string> args; int status; const char *printed; bool logged; };
    // The flag rows and the two bad files end before the log is opened, so the reason is found
    // only in the output. Flag errors give status 2, file errors 0.
    const Case cases[] = {
        {{"-h"}, 0, "Usage of ", false},
        {{"-v"}, 0, "Version of ", false},
        {{"-unknown"}, 2, "", false},
        {{"-P"}, 2, "", false},
        {{"-f", tree.path("none.ini")}, 0, "config file not exit:  ", false},
        {{"-f", tree.path("bad.ini")}, 0, "parse config error,  ", false},
        // not a regular file: defaults and flags alone; the log goes to the current folder
        {{"-f", tree.path("dir.ini"), "-P", tree.path("root")}, 0, "config file not regular:  ", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.args[0]);
        // The log of an earlier row would make the check for its absence meaningless.
        std::filesystem::remove(tree.path("cwd/ztstartup.log"));
        const LaunchResult run = launch(c.args);
        EXPECT_EQ(run.status, c.status) << run.out;
        // For the rows with an empty text this holds for any output, so they are judged by status
        // and log alone.
        EXPECT_NE(run.out.find(c.printed), std::string::npos) << run.out;
        EXPECT_EQ(tree.exists("cwd/ztstartup.log"), c.logged);
    }
    // The last row does get as far as a launch, but no AppName is set, so the application stays
    // unstarted there too.
    EXPECT_FALSE(tree.exists("record"));
    // None of these runs reads a LogDir, so nothing may appear in the log folder the other tests
    // use.
    EXPECT_FALSE(tree.exists("log/ztstartup.log"));
}

}  // namespace
