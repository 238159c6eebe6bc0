// The single-point Z offset page against the simulated board: the lines with
// one decimal, the stored offset, the final homing, back after storing, and a
// move that never ends.
#include <QtCore/QTranslator>
#include <QtWidgets/QApplication>

#include "Dialog/onelabledialog.h"
#include "Files/settingsfiles.h"
#include "Files/settingsvalues.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/extrudercalibration.h"
#include "buzzer/buzzerplay.h"
#include "platform/timescale.h"
#include "resources/resources.h"
#include "labelfit.h"
#include "screenshot.h"
#include "support.h"

namespace {

using Codes = std::vector<std::string>;

Codes offsetCodes()
{
    Codes out;
    // Keeps the offset moves and drops polls, stops, slot checks and homing runs, which are known
    // by their travel of 1000.
    for (const std::string &c : codes())
        if (c != "M119" && c != "M121" && c != "M112" && c != "M18" && c.find("1000 F") == std::string::npos)
            out.push_back(c);
    return out;
}

// Tests start from a stored offset of -3.0, which the page shows as 0.0. TearDown() deletes the
// page first and then takes back the stuck endstop and the slow commands, so that a test that
// stops early does not pass them on.
class ZOffsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settle();
        FILESNAMESPACE::BuzzerStatusSaveFile()->setBuzzerStatusSave("OFF");
        FILESNAMESPACE::ExtruderCalFile()->setExtruderCal(-3.0f);
        g_board->clearTrace();
    }
    void TearDown() override
    {
        delete ExtruderCalibration::instExtruderCalibration;
        g_board->setFault(boardsim::Fault::EndstopStuck, false);
        g_board->setCommandTimeUs(0);
        waitGuardClear();
    }
    static ExtruderCalibration *open()
    {
        // openPage() returns nothing; the page it made is reached through the instance pointer,
        // which the tests also watch to see it close.
        ExtruderCalibration::openPage();
        return ExtruderCalibration::instExtruderCalibration;
    }
    static bool adjusting(ExtruderCalibration *page)
    {
        return QTest::qWaitFor(
            [page] {
                // A visible ok with the notice gone means that the homing and the approach have
                // ended.
                return child(page, "ok")->isVisible() && OneLableDialog::instOneLableDialog == nullptr;
            },
            20000);
    }
    static void tap(ExtruderCalibration *page, const char *name)
    {
        waitGuardClear();
        press(page, name);
    }
};

TEST_F(ZOffsetTest, StepsStoreTheOffsetAndTheFinalHomingDeclaresIt)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    ASSERT_TRUE(servicebusy::mark());  // as the settings menu does before it opens the page
    // No buzzer on this machine: the player keeps what it is asked to play.
    buzzerPlay *buzzer = buzzerPlay::getInstance("pwm0");
    // The player is shared by the whole program, so the test counts from what is already queued.
    const size_t tunes = buzzer->queuedTunes();
    ExtruderCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    EXPECT_EQ(buzzer->queuedTunes(), tunes + 1) << "the tune plays with the buzzer switched off";
    EXPECT_EQ(child(page, "showLabelZ")->text(), "0.0");
    // The declared Z is 150 + 3.0 with one decimal, and the nozzle then goes down to Z0, the
    // height of the stored offset.
    Codes expect = {"G90", "G92 X80 Y-75 Z153.0", "G1 X0 Y0 F2000", "G1 Z0 F300"};
    EXPECT_EQ(offsetCodes(), expect);
    tap(page, "Zm");
    tap(page, "Zp");
    for (int i = 0; i < 3; ++i)
        tap(page, "Zm");
    // One step down, one back and three down end at -0.3. The step back has to be written 0.0, not
    // -0.0.
    expect.insert(expect.end(), {"G1 Z-0.1 F200", "G1 Z0.0 F200", "G1 Z-0.1 F200", "G1 Z-0.2 F200", "G1 Z-0.3 F200"});
    EXPECT_EQ(child(page, "showLabelZ")->text(), "-0.3");
    tap(page, "ok");
    // The first ok stores -3.0 - 0.3 = -3.3 and leaves the page open; the file takes one decimal
    // and no line end.
    EXPECT_FLOAT_EQ(FILESNAMESPACE::ExtruderCalFile()->getExtruderCal(), -3.3f);
    QFile f(TOP_DIR + "/extruder-calibration");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "-3.3");
    EXPECT_EQ(child(page, "ok")->text(), "Completed");
    EXPECT_FALSE(child(page, "Zm")->isEnabled());
    // The second ok starts the final homing and takes itself away, so it cannot be pressed again
    // on the way.
    tap(page, "ok");
    EXPECT_EQ(child<QLabel>(page, "label")->text(), "Calibration is stored. Extruder is homing...");
    EXPECT_FALSE(child(page, "ok")->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([] { return ExtruderCalibration::instExtruderCalibration == nullptr; }, 20000));
    // After the homing the new offset is declared, 150 + 3.3 = 153.3, with no move behind it.
    expect.insert(expect.end(), {"G90", "G92 X80 Y-75 Z153.3"});
    EXPECT_EQ(offsetCodes(), expect);
    // The page has to give back both marks on closing, or the machine would go on counting as
    // busy.
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);
    EXPECT_EQ(PrintJobHost::instance()->moveMode(), 0);
}

TEST_F(ZOffsetTest, BackAfterStoringKeepsTheOffsetWithoutHoming)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    ExtruderCalibration *page = open();
    ASSERT_TRUE(adjusting(page));
    tap(page, "Zp");
    tap(page, "ok");
    settle();
    // The codes of opening and storing are dropped here, so the trace below belongs to back.
    g_board->clearTrace();
    tap(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return ExtruderCalibration::instExtruderCalibration == nullptr; }, 30000));
    settle();
    // Back stops and frees the motors without homing or a new G92, yet the offset stored by ok
    // stays, -3.0 + 0.1 = -2.9.
    EXPECT_EQ(codes(), (Codes{"M112", "M18"}));
    EXPECT_FLOAT_EQ(FILESNAMESPACE::ExtruderCalFile()->getExtruderCal(), -2.9f);
}

TEST_F(ZOffsetTest, AHomingThatNeverEndsIsStoppedAfterItsBoundAndLeavesTheExit)
{
    tessaro::ScopedTimeScale fast(0.005);  // the two-minute bound is 0.6 s
    // Set before the page opens, because the homing starts at once.
    g_board->setFault(boardsim::Fault::EndstopStuck, true);
    ExtruderCalibration *page = open();
    ASSERT_NE(OneLableDialog::instOneLableDialog, nullptr);
    // The notice lies over the page.
    EXPECT_EQ(QApplication::topLevelAt(page->geometry().center()), OneLableDialog::instOneLableDialog);
    ASSERT_TRUE(QTest::qWaitFor([page] { return child(page, "back")->isVisible(); }, 60000));
    // Lifted before back is pressed, so closing meets a board that works normally.
    g_board->setFault(boardsim::Fault::EndstopStuck, false);
    EXPECT_FALSE(child(page, "ok")->isVisible());
    EXPECT_TRUE(child<QLabel>(page, "label")->text().contains("did not finish"));
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
    tap(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([] { return ExtruderCalibration::instExtruderCalibration == nullptr; }, 30000));
    // The nozzle never reached the point, so nothing was stored.
    EXPECT_FLOAT_EQ(FILESNAMESPACE::ExtruderCalFile()->getExtruderCal(), -3.0f);
}

TEST_F(ZOffsetTest, Screenshots)
{
    tessaro::ScopedTimeScale fast(kAnsweringBoardScale);
    for (const char *language : labelfit::kLanguageKeys) {
        labelfit::ScopedLanguage scoped(language);
        ExtruderCalibration *page = open();
        ASSERT_TRUE(adjusting(page));
        EXPECT_EQ(labelfit::cutReport(page), "") << language;
        screenshot(QStringLiteral("extrudercalibration-%1").arg(language), page);
        // Deleted within the language's scope, so no page lives on into the next language.
        delete page;
    }
}

}  // namespace
