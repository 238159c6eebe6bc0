// The filament pages as the product opens them (the main window with the
// wiring that start-up installs). The change, load and manual feed pages
// while the board does not answer at all: each tap changes the screen at
// once, while the page's own requests still wait on the board; once the board
// answers again it gets the page's stop (the queue emptied, heaters off) and
// nothing the page asked during the silence; its own "M112" after the stop
// is followed by the heaters' off words again. A print after a manual feed
// heats.
#include "Files/settingsfiles.h"
#include "UI/buildprint/buildprint.h"
#include "UI/filament/filament.h"
#include "UI/filament/loadfilament.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/mainwindow/mainwindow.h"
#include "pagesupport.h"
#include "platform/timescale.h"

#include <fstream>

using namespace pagetest;

namespace {

TEST(FilamentSilentBoard, EachFeedPageAnswersItsTapsWhileTheBoardIsSilent)
{
    // A silent exchange fails after about a second: long beside a tap, and
    // several of them stand before a page's last words.
    tessaro::ScopedTimeScale fast(0.1);
    tessaro::ScopedSilenceScale silence(0.1);
    settle();
    Preheat::preheatState = 1;
    MainWindow *window = showWiredMainWindow();
    press(window, "showFilament");
    ASSERT_TRUE(waitFor([] { return Filament::instFilament != nullptr; }, 30000));

    struct Case {
        const char *entry, *close;
        std::function<QWidget *()> page;
    } cases[] = {
        {"unload", "close", [] { return UnloadFilament::instUnloadFilament; }},
        {"load", "close", [] { return LoadFilament::instLoadFilament; }},
        {"manual", "back", [] { return ManualLoadFilament::instManualLoadFilament; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        g_board->setFault(boardsim::Fault::Silent, true);
        press(Filament::instFilament, c.entry);
        QPointer<QWidget> page = c.page();
        ASSERT_FALSE(page.isNull());
        EXPECT_TRUE(page->isVisible());
        // Its heating line has not been answered: the tap did not wait for it.
        EXPECT_GT(BoardLink::instance()->pending(), 0);

        // The cancel question comes, and the confirmed cancel closes the
        // page, with the board still silent.
        bool asked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&asked] { asked = asked || TwoButtonDialog::instTwoButtonDialog; });
        watch.start(1);
        answerConfirmation("ok");
        press(page, c.close, false);
        ASSERT_TRUE(waitFor([&page] { return page.isNull(); }, 30000));
        watch.stop();
        EXPECT_TRUE(asked);
        EXPECT_GT(BoardLink::instance()->pending(), 0);
        EXPECT_NE(Filament::instFilament, nullptr);  // the menu is back beneath

        // Once the board answers again, its stop reaches it first; nothing the
        // page asked during the silence moves or heats the idle printer then.
        g_board->clearTrace();
        g_board->setFault(boardsim::Fault::Silent, false);
        ASSERT_TRUE(settle());
        const std::vector<std::string> after = commands();
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), "M112") << joined(after);
        for (const std::string &code : after)
            EXPECT_TRUE(code == "M112" || code == "M140 S0" || code == "M104 S0 T0" || code == "M107")
                << code << " in " << joined(after);
        // The page's own "M112" after the stop empties the board's queue: once
        // the board has carried out what came after the last one, both heaters
        // are off (an off word it emptied came again), and each heater's last
        // word is off.
        EXPECT_TRUE(waitFor([] { return g_board->queuedCount() == 0; }));
        EXPECT_EQ(g_board->nozzleTarget(), 0) << joined(after);
        EXPECT_EQ(g_board->bedTarget(), 0) << joined(after);
        EXPECT_EQ(lastNozzleWord(after), "M104 S0 T0") << joined(after);
    }
    closeWiredMainWindow(window);
    waitGuardIdle();
}

}  // namespace

namespace {

// A manual feed left by its back button (its Z homing done, the head raised
// to the top), then a print through the main window's print entry: the head
// no longer sits on the Z end-stop, and the print's heating reaches the board.
TEST(FilamentThenPrint, APrintAfterAManualFeedHeats)
{
    tessaro::ScopedTimeScale fast(0.01);
    FILESNAMESPACE::FilamentCheckFile()->setFilamentCheck("OFF");
    Preheat::preheatState = 1;
    g_board->setFilament(true);
    settle();
    MainWindow *window = showWiredMainWindow();
    press(window, "showFilament");
    ASSERT_TRUE(waitFor([] { return Filament::instFilament != nullptr; }, 30000));
    press(Filament::instFilament, "manual");
    ASSERT_NE(ManualLoadFilament::instManualLoadFilament, nullptr);
    // The board heats at once; the main window's poll reports it, and the
    // length buttons come once the Z homing is done too.
    ASSERT_TRUE(waitFor(
        [] { return ManualLoadFilament::instManualLoadFilament->step() == 2; }, 60000))
        << joined(commands());
    press(ManualLoadFilament::instManualLoadFilament, "back");
    ASSERT_TRUE(waitFor([] { return ManualLoadFilament::instManualLoadFilament == nullptr; }, 30000));
    ASSERT_TRUE(settle());
    EXPECT_NE(g_channel->serialCheckCode(QStringLiteral("M119")).indexOf(QLatin1String("Z-max:0")), -1);
    EXPECT_EQ(g_board->nozzleTarget(), 0);

    const std::string path = *g_root / "/data/after-manual-feed.gcode";
    std::ofstream(path) << "M140 S60\nM104 S200\nG90\nG92 E0\nG1 X0 Y0 E0.5 F1200\nG1 Z0.3 F600\nM104 S0\nM140 S0\n";
    g_board->clearTrace();
    window->slot_ThreadM23(QString::fromStdString(path));
    QPointer<BuildPrint> job = BuildPrint::instBuildPrint;
    ASSERT_FALSE(job.isNull());
    EXPECT_TRUE(waitFor([] { return g_board->nozzleTarget() > 0 && g_board->bedTarget() > 0; }, 20000))
        << joined(commands());
    EXPECT_TRUE(waitFor([&job] { return job.isNull(); }, 60000)) << joined(commands());
    closeWiredMainWindow(window);
    waitGuardIdle();
}

}  // namespace
