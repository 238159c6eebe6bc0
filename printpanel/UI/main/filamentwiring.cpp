#include "UI/main/filamentwiring.h"

#include "UI/buildprint/printjobhost.h"
#include "UI/filament/easyadjusttempdialog.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "UI/filament/unloadfilament.h"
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

    PrintJobPages &pages = PrintJobPages::instance();
    pages.changeFilamentOpen = [] { return UnloadFilament::instUnloadFilament != nullptr; };
    pages.openChangeFilament = [] { openPageOnce(UnloadFilament::instUnloadFilament); };
    pages.tempAdjustOpen = [] { return easyAdjustTempDialog::instEasyAdjustTempDialog != nullptr; };
    pages.openTempAdjust = [](const QString &kind) {
        if (easyAdjustTempDialog::instEasyAdjustTempDialog != nullptr)
            return;
        easyAdjustTempDialog::instEasyAdjustTempDialog = new easyAdjustTempDialog(kind, nullptr);
        easyAdjustTempDialog::instEasyAdjustTempDialog->show();
    };
    pages.closeTempAdjust = [] {
        if (easyAdjustTempDialog *dialog = easyAdjustTempDialog::instEasyAdjustTempDialog) {
            easyAdjustTempDialog::instEasyAdjustTempDialog = nullptr;
            dialog->close();
        }
    };
    pages.preheatIdle = [] { Preheat::preheatState = 1; };
}
