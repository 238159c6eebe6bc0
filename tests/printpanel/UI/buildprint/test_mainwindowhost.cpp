// The print job with the host that the product installs: the main window, its
// one-second status tick and its getters, on the simulated board.
#include "jobsupport.h"

#include "Files/settingsfiles.h"
#include "UI/buildprint/buildsettingdialog.h"
#include "UI/buildprint/mainwindowhost.h"
#include "UI/mainwindow/mainwindow.h"

namespace {

using namespace jobtest;

class MainWindowJobTest : public JobTest {
protected:
    static void SetUpTestSuite()
    {
        window = new MainWindow(nullptr);
        window->show();
        wirePrintJobToMainWindow(window);
    }
    static void TearDownTestSuite()
    {
        PrintJobHost::install(nullptr);
        MainWindow::printPageOpen = [] { return false; };
        delete window;
        window = nullptr;
    }
    void TearDown() override
    {
        JobTest::TearDown();
        g_board->setFilament(true);
        letHeat();
    }

    // The board's heaters take their targets but stay at the room's
    // temperature, so the job waits before streaming for as long as the test likes.
    static void holdBeforeStreaming()
    {
        ASSERT_TRUE(waitFor([] { return inOrder(commands(), {"M140 S60", "M104 S190 T0"}); }));
    }
    void SetUp() override
    {
        JobTest::SetUp();
        g_board->setTemperatures(25, 25);
        g_board->setFault(boardsim::Fault::HeatersCold, true);
    }
    static void letHeat() { g_board->setFault(boardsim::Fault::HeatersCold, false); }

    static MainWindow *window;
};
MainWindow *MainWindowJobTest::window = nullptr;

TEST_F(MainWindowJobTest, PauseAndResumeBeforeStreamingKeepTheFilesNozzleTarget)
{
    // The board holds 190 for the file's 200 (offset 10); the window's getter
    // gives 200 back, which is the job's own target, not a change to it.
    const std::string path = plainJob("hosted.gcode", 10);
    QPointer<BuildPrint> page = openJob(path);
    holdBeforeStreaming();
    ASSERT_TRUE(waitFor([] { return window->getTargetExtruderTemp() == 200; }, 10000));
    ASSERT_TRUE(waitFor([&] { return page->isStartPositionReached(); }));
    QTest::qWait(100);  // several of the page's ticks see the window's target
    EXPECT_EQ(page->nozzleTarget(), 200);
    EXPECT_FALSE(page->isStreamStarted());

    page->printPause();
    ASSERT_TRUE(waitFor([&] { return std::find(reports.steps.begin(), reports.steps.end(), "paused") != reports.steps.end(); }));
    g_board->clearTrace();
    letHeat();
    press(page, "play_pause");
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    const std::vector<std::string> resumed = commands();
    EXPECT_TRUE(inOrder(resumed, {"M140 S60", "M104 S190 T0", "G1 X0 Y0 F3000", "M107"})) << joined(resumed);
    EXPECT_EQ(std::count(resumed.begin(), resumed.end(), "M104 S200 T0"), 0) << joined(resumed);
}

TEST_F(MainWindowJobTest, TapWhileThePageClosesDoesNotTouchTheClosedPage)
{
    const std::string path = plainJob("tapped.gcode", 10);
    QPointer<BuildPrint> page = openJob(path);
    holdBeforeStreaming();
    auto *menu = page->findChild<QToolButton *>(QStringLiteral("buildSetting"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(waitFor([&] { return menu->isEnabled(); }));

    // The job ends (here: its page is closed) while the tap's handler lets
    // pending events run inside the button guard.
    QMetaObject::invokeMethod(page, "close", Qt::QueuedConnection);
    press(page, "buildSetting");
    ASSERT_TRUE(waitFor([&] { return closed(page); }));
    EXPECT_EQ(BuildSettingDialog::instbuildSettingDialog, nullptr);
    EXPECT_EQ(BuildPrint::instBuildPrint, nullptr);
}

TEST_F(MainWindowJobTest, GarbledFilamentReplyIsNoRunout)
{
    // The window gives the sensor as its status tick last read it ("M113").
    int ticks = 0;
    const QMetaObject::Connection counting =
        QObject::connect(window, &MainWindow::sig_statusUpdated, [&ticks] { ++ticks; });
    auto twoTicks = [&ticks] {
        const int from = ticks;
        return waitFor([&ticks, from] { return ticks >= from + 2; }, 10000);
    };
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("ON");
    ASSERT_TRUE(twoTicks());
    EXPECT_TRUE(window->filamentCheckStatu());
    // Replies of 512 bytes without a line end say nothing about the sensor.
    g_board->setFault(boardsim::Fault::NoLineEnd, true);
    ASSERT_TRUE(twoTicks());
    EXPECT_TRUE(window->filamentCheckStatu());
    g_board->setFault(boardsim::Fault::NoLineEnd, false);
    g_board->setFilament(false);
    ASSERT_TRUE(waitFor([] { return !window->filamentCheckStatu(); }, 10000));
    g_board->setFault(boardsim::Fault::NoLineEnd, true);
    ASSERT_TRUE(twoTicks());
    EXPECT_FALSE(window->filamentCheckStatu()) << "the last known state stands either way";
    g_board->setFault(boardsim::Fault::NoLineEnd, false);
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
    QObject::disconnect(counting);
}

}  // namespace
