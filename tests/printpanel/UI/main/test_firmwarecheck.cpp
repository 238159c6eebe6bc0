// The choice of the control package and its firmware files, and the repair
// path of a silent board run end to end with a stand-in mcupatch.
#include <sys/stat.h>

#include "UI/main/firmwarecheck.h"
#include "gpio/gpio.h"
#include "panelrun.h"

using namespace paneltest;

namespace {

// The exchanges with a silent board take a tenth of their second per read,
// as the rest of the program's waits do.
const char *const kSilentExchangesFast = "TESSARO_SILENCE_SCALE=0.1";

// The order matters: the tests pick files by index (0 LDW, 1 NA, 2 HK, 3 STM), and the expected
// mcupatch arguments take them as 1, 3, 2, 0. Reordering the list breaks those checks.
const char *const kFirmware[] = {"Tessaro3-IAP-LDW-2.1.0-20220414.hex", "Tessaro3-IAP-NA-2.1.0-20210409.hex",
                                 "Tessaro3-ISP-HK-2.1.0-20210409.hex", "Tessaro3-ISP-STM-2.1.0-20210409.hex"};

// A control package folder; mcupatch records its arguments and ends with the given status.
void makePackage(const std::string &dir, int mcupatchStatus, const std::vector<std::string> &files)
{
    fs::create_directories(dir);
    // The stub writes one argument per line before it exits, so a run with status 1 leaves the
    // same record as a successful one. TESSARO_ROOT has to be set in the environment it is started
    // from.
    writeFile(dir + "/mcupatch", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$TESSARO_ROOT/mcupatch.args\"\nexit " +
                                     std::to_string(mcupatchStatus) + "\n");
    ::chmod((dir + "/mcupatch").c_str(), 0755);
    // The content is the same in each file, so only the names tell them apart.
    for (const std::string &f : files)
        writeFile(dir + "/" + f, ":00000001FF\n");
}

std::vector<std::string> allFirmware()
{
    return std::vector<std::string>(std::begin(kFirmware), std::end(kFirmware));
}

}  // namespace

TEST(FirmwareCheck, NewestVersionFolderComparesNumbers)
{
    struct Case {
        std::vector<std::string> folders;
        const char *want;
    } cases[] = {
        {{"1.2.0", "1.10.0", "2.0.0"}, "2.0.0"},
        {{"1.2.15", "1.3.0"}, "1.3.0"},
        {{"1.9.9", "1.10.0", "abc", "1.10", "1.10.0.1", "01.x.0"}, "1.10.0"},
        {{"0.9.0"}, "1.0.0"},
        {{}, "1.0.0"},
    };
    for (const Case &c : cases) {
        TestRoot root;
        for (const std::string &f : c.folders)
            fs::create_directories(root / ("/control/" + f));
        // Needed for the case without folders, which is meant to read an existing but empty
        // directory; the missing directory is checked separately after the loop.
        fs::create_directories(root / "/control");
        // The folder count identifies the failing case, since it differs in each row.
        EXPECT_EQ(getLatestVersionNumber(QString::fromStdString(root / "/control/")).toStdString(), c.want)
            << c.folders.size();
    }
    TestRoot none;
    EXPECT_EQ(getLatestVersionNumber(QString::fromStdString(none / "/missing/")), "1.0.0");
}

// A plan needs mcupatch and one well-formed file for each of the four roles. Four files are not
// enough: with NA twice, HK is missing and the plan is refused. The version is free, and the date
// part may be absent.
TEST(FirmwareCheck, RepairPlanTakesOnlyFilesOfTheExpectedForm)
{
    struct Case {
        const char *name;
        std::vector<std::string> files;
        bool withMcupatch;
        bool allowed;
    } cases[] = {
        {"complete", allFirmware(), true, true},
        {"three files", {kFirmware[0], kFirmware[1], kFirmware[2]}, true, false},
        {"no mcupatch", allFirmware(), false, false},
        {"shell text in a name", {kFirmware[0], "Tessaro3-IAP-NA-2.1.0;reboot.hex", kFirmware[2], kFirmware[3]}, true,
         false},
        {"blank in a name", {kFirmware[0], "Tessaro3-IAP-NA-2.1.0 x.hex", kFirmware[2], kFirmware[3]}, true, false},
        {"one role twice", {kFirmware[0], kFirmware[1], "Tessaro3-IAP-NA-9.9.9.hex", kFirmware[3]}, true, false},
        {"other versions", {"Tessaro3-IAP-LDW-3.0.0.hex", "Tessaro3-IAP-NA-3.0.0.hex", "Tessaro3-ISP-HK-3.0.0.hex",
                            "Tessaro3-ISP-STM-3.0.0.hex"}, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TestRoot root;
        const std::string base = root / "/opt/PROGRAM/control/";
        makePackage(base + "1.4.2", 0, c.files);
        if (!c.withMcupatch)
            fs::remove(base + "1.4.2/mcupatch");
        const FirmwareRepairPlan plan = planFirmwareRepair(QString::fromStdString(base));
        EXPECT_EQ(plan.allowed(), c.allowed) << plan.problems.join("; ").toStdString();
        if (!c.allowed)
            continue;
        // Stops the test here on a wrong count, because the checks below index the list. The rows
        // that are allowed list their files in the order of kFirmware, so the same indices fit
        // both.
        ASSERT_EQ(plan.arguments.size(), 5);
        EXPECT_EQ(plan.program.toStdString(), base + "1.4.2/mcupatch");
        // The first file as a path; the folder; the others as names inside it.
        EXPECT_EQ(plan.arguments[0].toStdString(), base + "1.4.2/" + c.files[1]);
        EXPECT_EQ(plan.arguments[1].toStdString(), base + "1.4.2");
        EXPECT_EQ(plan.arguments[2].toStdString(), c.files[3]);
        EXPECT_EQ(plan.arguments[3].toStdString(), c.files[2]);
        EXPECT_EQ(plan.arguments[4].toStdString(), c.files[0]);
    }
}

// Runs the program against a board that does not answer, through the repair offer, mcupatch and
// the board reset. Both outcomes of mcupatch go through the same checks; only the final message
// differs.
TEST(FirmwareRepair, SilentBoardRunsTheNewestPackageAndResetsTheBoard)
{
    struct Case {
        int mcupatchStatus;
        const char *shown;
    } cases[] = {
        {0, "Repair is complete,"},
        {1, "The repair failed,"},  // a failing mcupatch is not reported as success
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mcupatchStatus);
        Panel panel;
        const std::string base = panel.path("/opt/PROGRAM/control/");
        makePackage(base + "2.0.0", c.mcupatchStatus, allFirmware());
        // A complete older package that would succeed, and below it an empty 1.9.9. If the older
        // one were run in the failing case, the log would show success instead of the expected
        // failure.
        makePackage(base + "1.10.0", 0, allFirmware());
        fs::create_directories(base + "1.9.9");
        panel.board().setFault(boardsim::Fault::Silent, true);
        // Taken before the program starts, so that only resets from this run count.
        const int resetsBefore = panel.board().resetCount();

        auto p = panel.startPressing({"-1", "-D"}, {kSilentExchangesFast});
        ASSERT_TRUE(eventually([&] { return panel.pressingLogHas(c.shown); })) << panel.pressingLog();
        // Copied once the final message is there, so the earlier steps of the repair are already
        // in it.
        const std::string log = panel.pressingLog();
        EXPECT_NE(log.find("serial firmware update error."), std::string::npos);
        EXPECT_NE(log.find("UI/main notice \"\" \"The firmware update\\nfailed, click OK to repair.\""),
                  std::string::npos) << log;
        EXPECT_NE(log.find("Repairing..."), std::string::npos);
        EXPECT_EQ(log.find("UI/mainwindow MainWindow"), std::string::npos);

        const std::string pkg = base + "2.0.0";
        EXPECT_EQ(readFile(panel.path("/mcupatch.args")),
                  pkg + "/" + kFirmware[1] + "\n" + pkg + "\n" + kFirmware[3] + "\n" + kFirmware[2] + "\n" +
                      kFirmware[0] + "\n");
        // The reset is expected after a failed repair too, and may come later than the message,
        // hence the wait.
        EXPECT_TRUE(eventually([&] { return panel.board().resetCount() > resetsBefore; }, 30000));
        // Only the first character counts, which leaves out a trailing newline; an empty file
        // gives an empty string and fails the check.
        EXPECT_EQ(readFile(panel.path("/sys/devices/10000000.palmbus/10000600.gpio/gpio/gpio19/value")).substr(0, 1), "1");
        // Only the link test, "M112" and the free-slot query after its lost
        // answer reach the board: start-up goes no further.
        for (const std::string &code : panel.board().receivedCodes())
            EXPECT_TRUE(code == "M103" || code == "M112" || code == "M117") << code;

        // The message stays until the printer is switched off.
        EXPECT_FALSE(p->wait(300));
        // The program has to handle SIGTERM and end by itself with status 0.
        p->kill(SIGTERM);
        ASSERT_TRUE(p->wait(kStartTimeoutMs));
        EXPECT_EQ(p->result().exitCode, 0);
    }
}

// Without a control folder there is nothing to repair with: the problem is reported, but the
// repair is neither offered nor started.
TEST(FirmwareRepair, NoPackageRefusesTheRepair)
{
    Panel panel;
    panel.board().setFault(boardsim::Fault::Silent, true);
    auto p = panel.startPressing({"-1", "-D"}, {kSilentExchangesFast});
    ASSERT_TRUE(eventually([&] { return panel.pressingLogHas("There was a problem"); })) << panel.pressingLog();
    EXPECT_EQ(panel.pressingLog().find("Repairing..."), std::string::npos);
    EXPECT_EQ(panel.pressingLog().find("notice"), std::string::npos);
    p->kill(SIGTERM);
    ASSERT_TRUE(p->wait(kStartTimeoutMs));
    EXPECT_EQ(p->result().exitCode, 0);
}
