// The in-print temperature dialog: the clamps at opening and while stepping,
// Yes sending the value through the print job's channel, No sending nothing,
// and one dialog at most through the print-detail hooks.
#include "Files/settingsfiles.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/filament/easyadjusttempdialog.h"
#include "UI/filament/filamenthost.h"
#include "UI/main/filamentwiring.h"
#include "pagesupport.h"

using namespace pagetest;

namespace {

// Feeds chosen target temperatures to the dialog through the host's functions and checks what it
// shows and which codes reach the board. One test builds dialogs directly to try the limits;
// another opens them through the print job's page hooks and compares the board's trace. Each
// comparison needs the order settle, clear the trace, act, wait for the dialog to go, settle
// again, or codes from an earlier step would be counted.
std::atomic<int> g_platformTarget{0};

class EasyAdjustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FILESNAMESPACE::SelectExtruderFile()->setSelectExtruderFile("0.4-240");
        installHost();
        FilamentHost::instance()->targetPlatformTemp = [] { return g_platformTarget.load(); };
        settle();
        g_board->clearTrace();
    }
    void TearDown() override { delete easyAdjustTempDialog::instEasyAdjustTempDialog; }
};

TEST_F(EasyAdjustTest, ClampsAtOpeningAndWhileStepping)
{
    // The reported value is given to both targets, so the kind alone decides which one the dialog
    // takes.
    struct Case {
        const char *kind;
        int reported;
        std::vector<std::pair<const char *, int>> presses;  // button, count
        int expected;
        bool minusEnabled, plusEnabled;
    };
    // The nozzle range is 190 to 240 here and the platform range 30 to 100. From 238, five plus
    // presses give 239, 240 and then no change; from 60, forty presses end exactly at 100. At a
    // limit the button leading beyond it is disabled.
    const Case cases[] = {
        {"Nozzle", 0, {}, 190, false, true},
        {"Nozzle", 250, {}, 240, true, false},
        {"Nozzle", 191, {{"extruderTempMinus", 1}}, 190, false, true},
        {"Nozzle", 191, {{"extruderTempMinus", 1}, {"extruderTempPlus", 1}}, 191, true, true},
        {"Nozzle", 238, {{"extruderTempPlus", 5}}, 240, true, false},
        {"Platform", 60, {}, 60, true, true},
        {"Platform", 60, {{"extruderTempPlus", 10}}, 70, true, true},
        {"Platform", 60, {{"extruderTempPlus", 40}}, 100, true, false},
        {"Platform", 0, {}, 30, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + std::to_string(c.reported));
        g_nozzleTarget = c.reported;
        g_platformTarget = c.reported;
        auto *dialog = new easyAdjustTempDialog(QString::fromLatin1(c.kind));
        dialog->show();
        // Presses directly, without the wait for the click guard, so each press has to count as a
        // step of one degree.
        for (const auto &p : c.presses)
            for (int i = 0; i < p.second; ++i)
                QTest::mousePress(button(dialog, p.first), Qt::LeftButton);
        EXPECT_EQ(dialog->value(), c.expected);
        EXPECT_EQ(text(dialog, "extruderTemperature"), QString::number(c.expected));
        EXPECT_EQ(button(dialog, "extruderTempMinus")->isEnabled(), c.minusEnabled);
        EXPECT_EQ(button(dialog, "extruderTempPlus")->isEnabled(), c.plusEnabled);
        delete dialog;
    }
}

TEST_F(EasyAdjustTest, YesSendsThroughTheChannelAndNoSendsNothing)
{
    wireFilamentPagesToMainWindow(nullptr);  // the print-detail hooks only
    // Repeated after the wiring, so that the temperatures read are the test's own, whatever the
    // wiring put in the host.
    installHost();
    FilamentHost::instance()->targetPlatformTemp = [] { return g_platformTarget.load(); };
    PrintJobPages &pages = PrintJobPages::instance();

    // Lies inside the range, so the dialog opens at 215 and one plus press makes it 216. The
    // offset taken off on sending is the 10 stored by the program's main.
    g_nozzleTarget = 215;
    pages.openTempAdjust("Nozzle");
    easyAdjustTempDialog *first = easyAdjustTempDialog::instEasyAdjustTempDialog;
    ASSERT_NE(first, nullptr);
    pages.openTempAdjust("Platform");  // a second touch opens nothing
    EXPECT_EQ(easyAdjustTempDialog::instEasyAdjustTempDialog, first);
    QTest::mousePress(button(first, "extruderTempPlus"), Qt::LeftButton);
    QTest::mousePress(button(first, "ok"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return easyAdjustTempDialog::instEasyAdjustTempDialog == nullptr; }, 30000));
    settle();
    // 216 less the offset of 10, sent at once with no print running.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M104 S206 T0"})) << joined(commands());

    settle();
    // Without this the nozzle code from above would still be in the trace and the exact comparison
    // below would fail.
    g_board->clearTrace();
    g_platformTarget = 60;
    pages.openTempAdjust("Platform");
    QTest::mousePress(button(easyAdjustTempDialog::instEasyAdjustTempDialog, "ok"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return easyAdjustTempDialog::instEasyAdjustTempDialog == nullptr; }, 30000));
    settle();
    // The platform value goes out as shown, with no offset: 60 stays 60.
    EXPECT_EQ(commands(), (std::vector<std::string>{"M140 S60"})) << joined(commands());

    settle();
    // Cleared once for both endings that follow, Cancel and closing from outside, so the empty
    // trace at the end covers the two together.
    g_board->clearTrace();
    pages.openTempAdjust("Platform");
    QTest::mousePress(button(easyAdjustTempDialog::instEasyAdjustTempDialog, "cancel"), Qt::LeftButton);
    ASSERT_TRUE(waitFor([] { return easyAdjustTempDialog::instEasyAdjustTempDialog == nullptr; }, 30000));
    pages.openTempAdjust("Nozzle");
    EXPECT_TRUE(pages.tempAdjustOpen());
    pages.closeTempAdjust();  // leaving the print details
    ASSERT_TRUE(waitFor([] { return !PrintJobPages::instance().tempAdjustOpen(); }, 30000));
    settle();
    EXPECT_TRUE(commands().empty()) << joined(commands());
}

TEST_F(EasyAdjustTest, Screenshots)
{
    for (const char *language : kLanguages) {
        // Must be in place before the dialog is built, so that its captions are made in this
        // language.
        labelfit::ScopedLanguage lang(language);
        g_nozzleTarget = 215;
        auto *dialog = new easyAdjustTempDialog(QStringLiteral("Nozzle"));
        dialog->show();
        screenshot(QStringLiteral("easyadjust-%1").arg(language), dialog);
        delete dialog;
    }
}

}  // namespace
