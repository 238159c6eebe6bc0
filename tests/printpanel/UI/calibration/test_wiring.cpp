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
    ASSERT_TRUE(QTest::qWaitFor([] { return Manual::instManual == nullptr; }, 5000));
    EXPECT_EQ(window->machineStatus, 0);
    EXPECT_EQ(window->moveMode, 0);

    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showCalibration_pressed"));
    ASSERT_NE(AutoCalibration::instAutoCalibration, nullptr);
    EXPECT_EQ(window->machineStatus, 1);
    delete AutoCalibration::instAutoCalibration;
    EXPECT_EQ(window->machineStatus, 0);
    EXPECT_EQ(window->moveMode, 0);

    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showExtruder_pressed"));
    ASSERT_NE(NozzleTempCheck::instNozzleTempCheck, nullptr);
    delete NozzleTempCheck::instNozzleTempCheck;

    delete setting;
    PrintJobHost::install(nullptr);
    delete window;
    waitGuardClear();
}

}  // namespace
