// Nine-point levelling as the product opens it (the main window, the Tools
// and Settings menus, wired as at start-up) while the board does not answer:
// the page and its notice come up at once, the notice on top of the page, and
// the wait ends after its bound with the exit, the board still silent.
#include "Dialog/onelabledialog.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/calibration/autocalibration.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/setting.h"
#include "UI/menus/tools.h"
#include "platform/timescale.h"
#include "screenshot.h"
#include "support.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>

namespace {

TEST(LevellingSilentBoard, TheWaitEndsWithTheExitAfterItsBoundAndItsNoticeIsOnTop)
{
    tessaro::ScopedTimeScale fast(0.01);  // the two-minute bound is 1.2 s
    tessaro::ScopedSilenceScale silence(0.05);  // a silent exchange about half a second
    settle();
    MainWindow *window = showWiredMainWindow();
    waitGuardClear();
    press(window, "showTool");
    ASSERT_TRUE(QTest::qWaitFor([] { return Tools::instTools != nullptr; }, 30000));
    waitGuardClear();
    press(Tools::instTools, "showSetting");
    ASSERT_TRUE(QTest::qWaitFor([] { return Setting::instSetting != nullptr; }, 30000));

    settle();
    g_board->clearTrace();
    g_board->setFault(boardsim::Fault::Silent, true);
    waitGuardClear();
    press(Setting::instSetting, "showCalibration");
    QPointer<AutoCalibration> page = AutoCalibration::instAutoCalibration;
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page->isVisible());
    OneLableDialog *notice = OneLableDialog::instOneLableDialog;
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    // What the user sees over the page is the notice.
    QWidget *top = QApplication::topLevelAt(page->geometry().center());
    EXPECT_EQ(top, notice) << (top != nullptr ? top->metaObject()->className() : "no window");
    screenshot(QStringLiteral("silent-wait-notice"), notice);

    ASSERT_TRUE(QTest::qWaitFor([&page] { return !page.isNull() && child(page, "back")->isVisible(); }, 60000));
    // Ended by time: a silent exchange takes far longer than a poll's pause,
    // so a bound of 120 polls would still be waiting.
    const std::vector<std::string> asked = g_board->receivedCodes();
    EXPECT_LT(countOf(asked, "M119") + countOf(asked, "M121"), 120);
    EXPECT_EQ(OneLableDialog::instOneLableDialog, nullptr);
    EXPECT_FALSE(child(page, "ok")->isVisible());
    EXPECT_TRUE(labelText(page, "label").contains("did not finish"));
    screenshot(QStringLiteral("silent-wait-exit"), page);
    waitGuardClear();
    press(page, "back");
    ASSERT_TRUE(QTest::qWaitFor([&page] { return page.isNull(); }, 30000));
    EXPECT_EQ(PrintJobHost::instance()->machineStatus(), 0);

    g_board->setFault(boardsim::Fault::Silent, false);
    settle();
    closeWiredMainWindow(window);
    waitGuardClear();
}

}  // namespace
