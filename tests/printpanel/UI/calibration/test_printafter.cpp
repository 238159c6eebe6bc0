// A print started after calibrating uses what the pages stored: the nine-point
// levelling and the nozzle offset set through the settings menu's pages, then
// a small G-code file printed through the main window's print entry; the
// board's trace carries the offset heater target, the homing declared against
// the lowest height and every move corrected by the mesh, faded out over the
// first ten layers. Without a measured centre, the single-point Z offset
// becomes the print's reference at the next start-up.
#include <QtCore/QTimer>
#include <cstdlib>
#include <filesystem>

#include "Dialog/onebuttondialog.h"
#include "Dialog/onelabledialog.h"
#include "Dialog/twobuttondialog.h"
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/mainwindowhost.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/autocalibration.h"
#include "UI/calibration/extrudercalibration.h"
#include "UI/calibration/nozzletempcheck.h"
#include "UI/calibration/selectextruder.h"
#include "UI/main/calibrationwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/setting.h"
#include "platform/timescale.h"
#include "support.h"

namespace {

using Codes = std::vector<std::string>;

// The index of the first code from `from` on that starts with `prefix`, or -1.
int find(const Codes &list, const std::string &prefix, int from = 0)
{
    for (int i = std::max(from, 0); i < static_cast<int>(list.size()); ++i)
        if (list[i].compare(0, prefix.size(), prefix) == 0)
            return i;
    return -1;
}

std::string joined(const Codes &list)
{
    std::string out;
    for (const auto &c : list)
        out += c + " | ";
    return out;
}

// The codes from the print loop's heating on (after the homing is declared),
// without the polls of end-stops, motion, filament and position.
Codes streamed(const Codes &all)
{
    const int start = find(all, "M140 S60", find(all, "G92 X80 Y-75 Z"));
    Codes out;
    for (int i = start; start >= 0 && i < static_cast<int>(all.size()); ++i)
        if (all[i] != "M119" && all[i] != "M121" && all[i] != "M113" && all[i] != "M114")
            out.push_back(all[i]);
    return out;
}

class PrintAfterCalibrationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave("OFF");
        FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(10);
        std::filesystem::create_directories(*g_root / "/data");
        window = new MainWindow(nullptr);
        wirePrintJobToMainWindow(window);
        wireCalibrationPages();
        setting = new Setting(nullptr);
        setting->show();
        settle();
        g_board->clearTrace();
    }
    void TearDown() override
    {
        if (BuildPrint *job = BuildPrint::instBuildPrint)
            job->close();
        QTest::qWaitFor([] { return BuildPrint::instBuildPrint == nullptr; }, 10000);
        while (OneButtonDialog *d = OneButtonDialog::instOneButtonDialog) {
            OneButtonDialog::instOneButtonDialog = nullptr;
            delete d;
        }
        delete AutoCalibration::instAutoCalibration;
        delete ExtruderCalibration::instExtruderCalibration;
        delete SelectExtruder::instSelectExtruder;
        delete setting;
        PrintJobHost::install(nullptr);
        delete window;
        g_board->setTemperatures(25, 25);
        FILESNAMESPACE::NozzleTempDifferentFile()->setNozzleTempDifferent(10);
        FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");
        waitGuardClear();
    }

    static void tap(QWidget *page, const char *name)
    {
        waitGuardClear();
        press(page, name);
    }
    static bool adjusting(AutoCalibration *page)
    {
        return QTest::qWaitFor(
            [page] {
                QToolButton *ok = page->findChild<QToolButton *>("ok");
                return ok->isVisible() && ok->isEnabled() && OneLableDialog::instOneLableDialog == nullptr;
            },
            20000);
    }
    // Answers the centre's question "Yes" once it is up (polled from its modal loop).
    static void answerYes()
    {
        auto *poll = new QTimer();
        QObject::connect(poll, &QTimer::timeout, [poll] {
            TwoButtonDialog *q = TwoButtonDialog::instTwoButtonDialog;
            if (q == nullptr || !q->isVisible() || OneTimesClicked()->isHasClicked())
                return;
            poll->stop();
            poll->deleteLater();
            QTest::mousePress(q->findChild<QToolButton *>("ok"), Qt::LeftButton);
        });
        poll->start(10);
    }

    // The file printed through the main window's print entry, to its end; the
    // board's heaters are held at their targets once the job has set them.
    Codes print()
    {
        const char *source = std::getenv("TESSARO_LEVELLING_GCODE");
        EXPECT_NE(source, nullptr);
        const std::string path = *g_root / "/data/after-levelling.gcode";
        std::filesystem::copy_file(source != nullptr ? source : "", path,
                                   std::filesystem::copy_options::overwrite_existing);
        settle();
        g_board->clearTrace();
        window->slot_ThreadM23(QString::fromStdString(path));
        QPointer<BuildPrint> job = BuildPrint::instBuildPrint;
        EXPECT_FALSE(job.isNull());
        EXPECT_TRUE(QTest::qWaitFor([] { return g_board->nozzleTarget() > 0 && g_board->bedTarget() > 0; }, 60000));
        g_board->setTemperatures(g_board->nozzleTarget(), g_board->bedTarget());
        EXPECT_TRUE(QTest::qWaitFor([&] { return job.isNull(); }, 60000)) << joined(codes());
        return codes();
    }

    MainWindow *window = nullptr;
    Setting *setting = nullptr;
    tessaro::ScopedTimeScale fast{kAnsweringBoardScale};
};

TEST_F(PrintAfterCalibrationTest, LevelledMeshAndNozzleOffsetReachThePrint)
{
    for (int point = 1; point <= 9; ++point)
        FILESNAMESPACE::AutoExtruderCalFile()->setPoint(point, -3.0f);
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("OFF");

    // Nozzle offset 10 -> 15 through its page; its Next opens the nozzle type.
    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showExtruder_pressed"));
    ASSERT_NE(NozzleTempCheck::instNozzleTempCheck, nullptr);
    for (int i = 0; i < 5; ++i)
        tap(NozzleTempCheck::instNozzleTempCheck, "TempDifferentPlus");
    tap(NozzleTempCheck::instNozzleTempCheck, "next");
    ASSERT_TRUE(QTest::qWaitFor([] { return NozzleTempCheck::instNozzleTempCheck == nullptr; }, 30000));
    delete SelectExtruder::instSelectExtruder;

    // Levelling through the settings menu: each point raised (+) or lowered
    // (-) by 0.1 mm steps from -3.00, in the page's order 5, 1 to 4, 6 to 9.
    ASSERT_TRUE(QMetaObject::invokeMethod(setting, "on_showCalibration_pressed"));
    AutoCalibration *page = AutoCalibration::instAutoCalibration;
    ASSERT_NE(page, nullptr);
    const struct {
        int point;
        int steps;
    } visits[] = {{5, 0}, {1, 2}, {2, 1}, {3, -1}, {4, 0}, {6, 3}, {7, -2}, {8, 0}, {9, 1}};
    for (const auto &v : visits) {
        ASSERT_TRUE(adjusting(page)) << v.point;
        ASSERT_EQ(page->step(), v.point);
        for (int i = 0; i < std::abs(v.steps); ++i)
            tap(page, v.steps > 0 ? "Zp" : "Zm");
        if (v.point == 5)
            answerYes();
        tap(page, "ok");
    }
    ASSERT_EQ(page->step(), 10);
    tap(page, "ok");  // the final homing, then the page closes
    ASSERT_TRUE(QTest::qWaitFor([] { return AutoCalibration::instAutoCalibration == nullptr; }, 20000));
    const std::vector<float> stored = {-2.8f, -2.9f, -3.1f, -3.0f, -3.0f, -2.7f, -3.2f, -3.0f, -2.9f};
    for (int point = 1; point <= 9; ++point)
        EXPECT_FLOAT_EQ(FILESNAMESPACE::AutoExtruderCalFile()->getPoint(point), stored[point - 1]) << point;
    ASSERT_EQ(FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch(), "ON");
    ASSERT_EQ(FILESNAMESPACE::NozzleTempDifferentFile()->getNozzleTempDifferent(), 15);

    const Codes all = print();
    // Heated to the file's 200 less the new offset; homed against the lowest
    // height (-3.20: 150 + 3.20).
    EXPECT_NE(find(all, "M104 S185 T0"), -1) << joined(all);
    EXPECT_EQ(find(all, "M104 S190 T0"), -1) << joined(all);
    ASSERT_NE(find(all, "G92 X80 Y-75 Z153.20"), -1) << joined(all);
    // Heights above the lowest point: P1 0.40, P3 0.10, P5 0.20, P6 0.50, P8
    // the mean of P7 and P9 (0.15). Before the first layer the full height;
    // on layer n (Z below 10) the height times (1 - n/10) over the layer's Z.
    const Codes moves = streamed(all);
    // The file's lines in its order, its own nozzle line with the offset taken off.
    const Codes expected = {"M140 S60",
                            "M104 S185 T0",
                            "G90",
                            "G92 E0",
                            "G1 X0 Y0 Z0.200 E0.5 F1200",
                            "G1 Z0.3 F600",
                            "G1 X-75 Y75 Z0.660 E1 F1200",
                            "G1 X75 Y75 Z0.390 E2",
                            "G1 X15 Y60 Z0.516 E3",
                            "G1 Z0.5",
                            "G1 X0 Y-70 Z0.620 E4",
                            "G1 X-75 Y0 Z0.900 E5",
                            "G1 Z0.7",
                            "G1 Z0.9",
                            "G1 Z1.1",
                            "G1 Z1.3",
                            "G1 Z1.5",
                            "G1 Z1.7",
                            "G1 Z1.9",
                            "G1 Z2.1",
                            "G1 X10 Y10 E9",
                            "M104 S0 T0",
                            "M140 S0"};
    EXPECT_NE(std::search(moves.begin(), moves.end(), expected.begin(), expected.end()), moves.end())
        << joined(all);
    // Parked at the end against the same reference (75 + 3.20).
    EXPECT_NE(find(moves, "G92 X80 Y-75 Z78.20"), -1) << joined(all);
}

TEST_F(PrintAfterCalibrationTest, SinglePointOffsetIsTheReferenceWithoutAMeasuredCentre)
{
    // A printer never levelled: every height -1.0, as the file's defaults.
    for (int point = 1; point <= 9; ++point)
        FILESNAMESPACE::AutoExtruderCalFile()->setPoint(point, -1.0f);
    FILESNAMESPACE::ExtruderCalFile()->setExtruderCal(-3.0f);
    FILESNAMESPACE::AutoCalibrationSwitchFile()->setAutoCalibrationSwitch("ON");

    // The Z offset page: three steps down store -3.3 and home again.
    ExtruderCalibration::openPage();
    ExtruderCalibration *page = ExtruderCalibration::instExtruderCalibration;
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [page] { return child(page, "ok")->isVisible() && OneLableDialog::instOneLableDialog == nullptr; }, 20000));
    for (int i = 0; i < 3; ++i)
        tap(page, "Zm");
    tap(page, "ok");
    tap(page, "ok");
    ASSERT_TRUE(QTest::qWaitFor([] { return ExtruderCalibration::instExtruderCalibration == nullptr; }, 20000));
    EXPECT_FLOAT_EQ(FILESNAMESPACE::ExtruderCalFile()->getExtruderCal(), -3.3f);

    // The next start-up takes the offset as the centre height, levelling off.
    settleLevellingDefaults();
    EXPECT_EQ(FILESNAMESPACE::AutoCalibrationSwitchFile()->getAutoCalibrationSwitch(), "OFF");

    const Codes all = print();
    ASSERT_NE(find(all, "G92 X80 Y-75 Z153.30"), -1) << joined(all);
    // No mesh: the moves go out as the file has them.
    const Codes moves = streamed(all);
    for (const char *line : {"G1 X0 Y0 E0.5 F1200", "G1 X-75 Y75 E1 F1200", "G1 X15 Y60 E3", "G1 X10 Y10 E9"})
        EXPECT_NE(find(moves, line), -1) << line << ": " << joined(all);
    EXPECT_EQ(find(moves, "G1 X-75 Y75 Z"), -1) << joined(all);
    EXPECT_NE(find(moves, "G92 X80 Y-75 Z78.30"), -1) << joined(all);
}

}  // namespace
