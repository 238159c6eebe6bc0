// The pause page of a running print, as the product wires it: the main window
// with its print-job host and the filament pages' wiring, a print on the
// simulated board, the in-print menu's filament entry, the pause seen on the
// board, the change page and the resume; then the page's edge cases against the
// same real print job.
#include "Dialog/onebuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/buildprint/mainwindowhost.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "UI/filament/printertofilament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/main/filamentwiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "pagesupport.h"
#include "platform/timescale.h"

#include <chrono>
#include <fstream>
#include <thread>

using namespace pagetest;

namespace {

// A plain job in the internal storage: nozzle 200, bed 60, `moves` moves.
QString writeJob(const std::string &name, int moves)
{
    std::string text = "; pause page test\nM104 S200\nM140 S60\nG90\n";
    for (int i = 0; i < moves; ++i)
        text += "G1 X" + std::to_string(i % 50) + " Y" + std::to_string(i % 40) + " F3000\n";
    const std::string path = *g_root / ("/data/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return QString::fromStdString(path);
}

long count(const std::vector<std::string> &codes, const std::string &code)
{
    return std::count(codes.begin(), codes.end(), code);
}

PrinterToFilament *prompt() { return PrinterToFilament::instPrinterToFilament; }
UnloadFilament *changePage() { return UnloadFilament::instUnloadFilament; }

class PauseBeforeChangeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
        Preheat::preheatState = 1;
        g_board->setFilament(true);
        g_board->setCommandTimeUs(100);
        settle();
        g_board->clearTrace();
        window = new MainWindow(nullptr);
        wirePrintJobToMainWindow(window);
        wireFilamentPagesToMainWindow(window);
    }
    void TearDown() override
    {
        if (BuildPrint *job = BuildPrint::instBuildPrint)
            job->close();
        waitFor([] { return BuildPrint::instBuildPrint == nullptr; }, 10000);
        delete changePage();
        delete prompt();
        while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
            OneButtonDialog::instOneButtonDialog = nullptr;
            delete d;
        }
        g_channel->stopStelvoIIHeating();
        g_board->setCommandTimeUs(100);
        PrintJobHost::install(nullptr);
        // The host's getters hold the window: the other tests install their own.
        *FilamentHost::instance() = FilamentHost{};
        delete window;
        waitGuardIdle();
    }

    // A print through the main window's remote print entry, streaming slowly.
    BuildPrint *startPrint(const char *name, int moves)
    {
        g_board->setCommandTimeAt("G1 X0 Y0 F3000", 3000);  // slow from the file's first move on
        window->slot_ThreadM23(writeJob(name, moves));
        BuildPrint *job = BuildPrint::instBuildPrint;
        if (job == nullptr || !waitFor([job] { return job->isStreamStarted(); }, 30000))
            return nullptr;
        return job;
    }

    // The in-print menu's filament entry, as the user reaches it.
    static void openPromptFromMenu(BuildPrint *job)
    {
        press(job, "buildSetting");
        ASSERT_NE(BuildSettingDialog::instbuildSettingDialog, nullptr);
        press(BuildSettingDialog::instbuildSettingDialog, "filament");
        ASSERT_TRUE(waitFor([] { return BuildSettingDialog::instbuildSettingDialog == nullptr; }, 30000));
        ASSERT_NE(prompt(), nullptr);
    }

    // The print's pause has parked the head (its play button is back).
    static bool parked(BuildPrint *job)
    {
        return job->printStatus() == BuildPrint::Paused && button(job, "play_pause")->isEnabled();
    }

    MainWindow *window = nullptr;
    tessaro::ScopedTimeScale fast{0.01};
};

TEST_F(PauseBeforeChangeTest, InPrintMenuPausesThenChangesAndThePrintResumes)
{
    QPointer<BuildPrint> job = startPrint("change.gcode", 1500);
    ASSERT_FALSE(job.isNull());

    openPromptFromMenu(job);
    EXPECT_EQ(text(prompt(), "label"), "Please pause printing first.");
    EXPECT_TRUE(prompt()->isAttached());
    press(job, "buildSetting");
    press(BuildSettingDialog::instbuildSettingDialog, "filament");  // the open prompt: the menu stays
    ASSERT_NE(BuildSettingDialog::instbuildSettingDialog, nullptr);
    press(BuildSettingDialog::instbuildSettingDialog, "cancel");

    settle();
    g_board->clearTrace();
    QPointer<PrinterToFilament> page = prompt();
    press(page, "ok");
    press(page, "ok");  // one pause only
    ASSERT_TRUE(waitFor([] { return changePage() != nullptr; }, 30000)) << joined(commands());
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }, 30000));
    EXPECT_EQ(prompt(), nullptr);
    EXPECT_EQ(job->printStatus(), BuildPrint::Paused);
    // Parked by the print, then the change page heats to the nozzle maximum.
    ASSERT_TRUE(waitFor([] { return count(commands(), "M104 S230 T0") == 1; }, 30000)) << joined(commands());
    const auto paused = commands();
    EXPECT_TRUE(inOrder(paused, {"G1 Z150 F300", "G1 X75 Y-75 F2000", "M104 S230 T0"})) << joined(paused);
    EXPECT_EQ(count(paused, "G1 Z150 F300"), 1) << joined(paused);

    // The whole change on the main window's temperatures, then the resume.
    g_board->setCommandTimeUs(100);
    ASSERT_TRUE(waitFor([] { return changePage() != nullptr && changePage()->step() == 4; }, 60000))
        << joined(commands());
    ASSERT_TRUE(waitFor([] { return button(changePage(), "ok")->isVisible(); }, 10000));
    press(changePage(), "ok");
    ASSERT_TRUE(waitFor([] { return changePage() == nullptr; }, 60000)) << joined(commands());
    settle();
    EXPECT_TRUE(inOrder(commands(), {"M104 S230 T0", "G1 E-600 F2000", "G1 E330 F2000", "G1 E700 F180", "M140 S0",
                                     "M104 S0 T0", "M18", "G92 E0"}))
        << joined(commands());
    EXPECT_EQ(job->printStatus(), BuildPrint::Paused);
    settle();
    g_board->clearTrace();
    press(job, "play_pause");
    ASSERT_TRUE(waitFor([&] { return job.isNull(); }, 60000)) << joined(commands());
    const auto resumed = commands();
    // Reheated to the file's targets (the nozzle offset of 10 taken off), the
    // position restored, the rest streamed to the file's last move.
    EXPECT_TRUE(inOrder(resumed, {"M104 S190 T0", "M140 S60", "G92 E0", "G1 X49 Y19 F3000"})) << joined(resumed);
    EXPECT_EQ(changePage(), nullptr);
}

TEST_F(PauseBeforeChangeTest, EdgeCasesAgainstTheRunningPrint)
{
    QPointer<BuildPrint> job = startPrint("edges.gcode", 4000);
    ASSERT_FALSE(job.isNull());

    // Back after confirm, before the pause completes: the print still pauses,
    // and no change page opens.
    g_board->setCommandTimeUs(400000);
    openPromptFromMenu(job);
    press(prompt(), "ok");
    press(prompt(), "back");
    ASSERT_TRUE(waitFor([] { return prompt() == nullptr; }, 30000));
    g_board->setCommandTimeUs(100);
    ASSERT_TRUE(waitFor([&] { return parked(job); }, 30000));
    g_board->setCommandTimeUs(3000);  // slow again before the print resumes below
    QTest::qWait(100);
    EXPECT_EQ(changePage(), nullptr);

    // The pause page of a paused print is not offered: the menu opens the change page.
    press(job, "buildSetting");
    press(BuildSettingDialog::instbuildSettingDialog, "filament");
    EXPECT_EQ(prompt(), nullptr);
    ASSERT_NE(changePage(), nullptr);
    delete changePage();
    press(job, "play_pause");
    ASSERT_TRUE(waitFor([&] { return job->printStatus() == BuildPrint::Printing && button(job, "play_pause")->isEnabled(); },
                        30000));

    // A pause from elsewhere (the slicer, a cloud) while the page is open leads on too.
    openPromptFromMenu(job);
    QPointer<PrinterToFilament> page = prompt();
    job->printPause();
    ASSERT_TRUE(waitFor([] { return changePage() != nullptr; }, 30000));
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }, 30000));
    // The change page's stop still waits on a busy link when the print
    // resumes: it reaches the board before the reheat, whose codes its M112
    // would otherwise empty from the board's queue (the resume then waited for
    // good). The link stays busy until the reheat reaches the board, which it
    // must not before the stop; the bound only ends that wait.
    g_board->clearTrace();
    g_board->setCommandTimeUs(200000);  // the reheat's codes stay queued on the board a while
    BoardLink::instance()->run([](SerialObject &) {
        const auto bound = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < bound && count(commands(), "M104 S190 T0") == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    delete changePage();
    press(job, "play_pause");
    ASSERT_TRUE(waitFor([&] { return job->printStatus() == BuildPrint::Printing && button(job, "play_pause")->isEnabled(); },
                        30000))
        << joined(commands());
    g_board->setCommandTimeUs(3000);
    EXPECT_TRUE(inOrder(commands(), {"M112", "M104 S190 T0", "M140 S60"})) << joined(commands());

    // A change page already open: no second one, and the page stays.
    openPromptFromMenu(job);
    page = prompt();
    openPageOnce(UnloadFilament::instUnloadFilament);
    QPointer<UnloadFilament> first = changePage();
    press(page, "ok");
    ASSERT_TRUE(waitFor([&] { return parked(job); }, 30000));
    QTest::qWait(100);
    EXPECT_EQ(changePage(), first.data());
    EXPECT_FALSE(page.isNull());
    EXPECT_EQ(prompt(), page.data());
    delete changePage();

    // The print ends: the page closes with it.
    job->printStop();
    ASSERT_TRUE(waitFor([&] { return job.isNull(); }, 60000));
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }, 30000));
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(PauseBeforeChangeTest, WithoutARunningPrintConfirmOnlyCloses)
{
    openPageOnce(PrinterToFilament::instPrinterToFilament);
    ASSERT_NE(prompt(), nullptr);
    EXPECT_FALSE(prompt()->isAttached());
    settle();
    g_board->clearTrace();
    press(prompt(), "ok");
    ASSERT_TRUE(waitFor([] { return prompt() == nullptr; }, 30000));
    EXPECT_EQ(changePage(), nullptr);
    EXPECT_TRUE(commands().empty()) << joined(commands());
}

TEST_F(PauseBeforeChangeTest, Screenshots)
{
    for (const char *language : kLanguages) {
        labelfit::ScopedLanguage lang(language);
        openPageOnce(PrinterToFilament::instPrinterToFilament);
        screenshot(QStringLiteral("pausefirst-%1").arg(language), prompt());
        delete prompt();
    }
}

}  // namespace
