// The pages as the product installs them: the home screen's Filament button
// opens the filament menu and its pages, the Tools menu opens the preheat page,
// and the pages read the main window's temperatures.
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/manualloadfilament.h"
#include "UI/filament/preheat.h"
#include "UI/main/filamentwiring.h"
#include "UI/main/menuwiring.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/tools.h"
#include "pagesupport.h"
#include "platform/timescale.h"

using namespace pagetest;

namespace {

TEST(FilamentWiring, HomeScreenAndToolsMenuOpenThePages)
{
    auto *window = new MainWindow(nullptr);
    // The window's own status tick would put its fan and query codes among the page's.
    window->cancelUpdateStatus();
    window->show();
    wireMenusToMainWindow(window);
    wireFilamentPagesToMainWindow(window);
    Preheat::preheatState = 1;

    press(window, "showFilament");
    ASSERT_TRUE(waitFor([] { return Filament::instFilament != nullptr; }, 30000));
    press(window, "showFilament");  // no second menu
    settle();
    g_board->clearTrace();
    press(Filament::instFilament, "manual");
    ASSERT_NE(ManualLoadFilament::instManualLoadFilament, nullptr);
    settle();
    // Heating first, then the Z homing, in the order the page asked.
    EXPECT_TRUE(inOrder(commands(), {"M104 S230 T0", "G1 Z1000 F300"})) << joined(commands());
    EXPECT_EQ(commands().front(), "M104 S230 T0") << joined(commands());
    delete ManualLoadFilament::instManualLoadFilament;
    press(Filament::instFilament, "back");
    ASSERT_TRUE(waitFor([] { return Filament::instFilament == nullptr; }, 30000));

    press(window, "showTool");
    ASSERT_TRUE(waitFor([] { return Tools::instTools != nullptr; }, 30000));
    press(Tools::instTools, "showPreHeat");
    ASSERT_NE(Preheat::instPreheat, nullptr);
    // The temperature getters are the main window's.
    EXPECT_EQ(FilamentHost::instance()->getCurrentExtruderTemp(), window->getCurrentExtruderTemp());
    delete Preheat::instPreheat;
    delete Tools::instTools;
    delete window;
    waitGuardIdle();
}

}  // namespace
