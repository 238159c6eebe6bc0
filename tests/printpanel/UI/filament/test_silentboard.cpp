// The change page as the product opens it (the main window with the wiring
// that start-up installs) while the board does not answer at all: each tap
// changes the screen at once, while the page's own requests still wait on the
// board, and the page's last words go out once the board answers again.
#include "UI/filament/filament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/main/cloudwiring.h"
#include "UI/main/startup.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/mainwindow/mainwindow.h"
#include "pagesupport.h"
#include "platform/timescale.h"

using namespace pagetest;

namespace {

// The end of the program as start-up makes it: the screens, the clients, the window.
void closeAsStartUpDoes(MainWindow *window)
{
    QList<QPointer<QWidget>> screens;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != window)
            screens.append(w);
    for (const QPointer<QWidget> &w : screens)
        delete w.data();
    deleteCloudClients();
    PrintJobHost::install(nullptr);
    delete window;
}

TEST(FilamentSilentBoard, TheChangePageAnswersItsTapsWhileTheBoardIsSilent)
{
    // A silent exchange fails after about a second: long beside a tap.
    tessaro::ScopedTimeScale fast(0.1);
    settle();
    Preheat::preheatState = 1;
    MainWindow *window = showWiredMainWindow();
    press(window, "showFilament");
    ASSERT_TRUE(waitFor([] { return Filament::instFilament != nullptr; }, 5000));

    g_board->setFault(boardsim::Fault::Silent, true);
    press(Filament::instFilament, "unload");
    UnloadFilament *page = UnloadFilament::instUnloadFilament;
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(text(page, "label"), "Heating extruder...");
    // Its heating line has not been answered: the tap did not wait for it.
    EXPECT_GT(BoardLink::instance()->pending(), 0);

    // The cancel question comes, and the confirmed cancel closes the page,
    // with the board still silent.
    bool asked = false;
    auto *watch = new QTimer();
    QObject::connect(watch, &QTimer::timeout, [&asked] { asked = asked || TwoButtonDialog::instTwoButtonDialog; });
    watch->start(1);
    answerConfirmation("ok");
    press(page, "close", false);
    ASSERT_TRUE(waitFor([] { return UnloadFilament::instUnloadFilament == nullptr; }, 5000));
    delete watch;
    EXPECT_TRUE(asked);
    EXPECT_GT(BoardLink::instance()->pending(), 0);
    EXPECT_NE(Filament::instFilament, nullptr);  // the menu is back beneath

    // Once the board answers again the page's last words reach it, in order.
    g_board->clearTrace();
    g_board->setFault(boardsim::Fault::Silent, false);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(inOrder(commands(), {"M112", "M18", "G92 E0"})) << joined(commands());
    EXPECT_EQ(commands().back(), "G92 E0") << joined(commands());
    closeAsStartUpDoes(window);
    waitGuardIdle();
}

}  // namespace
