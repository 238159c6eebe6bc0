#include "UI/main/filamentwiring.h"

#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"

void wireFilamentPagesToMainWindow(MainWindow *window)
{
    FilamentHost *host = FilamentHost::instance();
    host->currentExtruderTemp = [window] { return window->getCurrentExtruderTemp(); };
    host->targetExtruderTemp = [window] { return window->getTargetExtruderTemp(); };
    host->currentPlatformTemp = [window] { return window->getCurrentPlatformTemp(); };
    host->targetPlatformTemp = [window] { return window->getTargetPlatformTemp(); };
    host->filamentPresent = [window] { return window->filamentCheckStatu(); };
    MainWindow::openFilamentMenu = [] { openPageOnce(Filament::instFilament); };
    MenuHost::instance()->openPreheat = [] { openPageOnce(Preheat::instPreheat); };
}
