// The pages as the product opens them: the main window with its print-job
// host and the settings menu's entries, wired as at start-up; the busy marks
// follow the pages' open and close.
#include "UI/buildprint/mainwindowhost.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/autocalibration.h"
#include "UI/calibration/manual.h"
#include "UI/calibration/nozzletempcheck.h"
#include "UI/main/calibrationwiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/setting.h"
#include "platform/timescale.h"
#include "support.h"

namespace {

TEST(CalibrationWiring, SettingsEntriesOpenThePagesAndTheBusyMarksFollow)
{
    tessaro::ScopedTimeScale fast(0.01);
    auto *window = new MainWindow(nullptr);
    wirePrintJobToMainWindow(window);
    wireCalibrationPages();
    auto *setting = new Setting(nullptr);
    setting->show();

    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showManualControl_pressed"));
    ASSERT_NE(Manual::instManual, nullptr);
    EXPECT_EQ(window->machineStatus, 1);
    EXPECT_EQ(window->moveMode, 1);
    waitGuardClear();
    press(Manual::instManual, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return Manual::instManual == nullptr; }, 30000));
    EXPECT_EQ(window->machineStatus, 0);
    EXPECT_EQ(window->moveMode, 0);

    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showExtruder_pressed"));
    ASSERT_NE(NozzleTempCheck::instNozzleTempCheck, nullptr);
    delete NozzleTempCheck::instNozzleTempCheck;

    // The menu marks only an idle machine, and a page's closing clears only the
    // menu's mark: a running print keeps its state, and a levelling page opened
    // without the mark (the switch page's Start) clears nothing another opener set.
    struct Case {
        const char *what;
        int status, moveMode;  // before
        bool throughMenu;
        int statusOpen, statusAfter, moveAfter;
    } cases[] = {
        {"idle, from the menu", 0, 0, true, 1, 0, 0},
        {"printing, from the menu", 3, 2, true, 3, 3, 2},
        {"marked by another opener, opened directly", 1, 1, false, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        window->machineStatus = c.status;
        window->moveMode = c.moveMode;
        if (c.throughMenu)
            ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showCalibration_pressed"));
        else
            AutoCalibration::instAutoCalibration = new AutoCalibration(level_nine_points);
        ASSERT_NE(AutoCalibration::instAutoCalibration, nullptr);
        EXPECT_EQ(window->machineStatus, c.statusOpen);
        delete AutoCalibration::instAutoCalibration;
        EXPECT_EQ(window->machineStatus, c.statusAfter);
        EXPECT_EQ(window->moveMode, c.moveAfter);
    }
    window->machineStatus = 0;
    window->moveMode = 0;

    delete setting;
    PrintJobHost::install(nullptr);
    delete window;
    waitGuardClear();
}

}  // namespace
