/*
 * Fills the function hooks through which the filament pages, the menus and the print pages reach
 * the main window, the board and one another. Wiring only stores the functions; the page and job
 * hooks read the static instance pointers when they are called. A page counts as open while its
 * pointer is not null. The temperature hooks keep the bare window pointer, so they must not be
 * called once the window is gone.
 */
#include "UI/main/filamentwiring.h"

#include "UI/buildprint/buildprint.h"
#include "UI/buildprint/printjobhost.h"
#include "UI/filament/easyadjusttempdialog.h"
#include "UI/filament/filament.h"
#include "UI/filament/filamenthost.h"
#include "UI/filament/preheat.h"
#include "UI/filament/printertofilament.h"
#include "UI/filament/unloadfilament.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "serial/boardlink.h"
#include "serial/boardprotocol.h"

void wireFilamentPagesToMainWindow(MainWindow *window)
{
    FilamentHost *host = FilamentHost::instance();
    host->currentExtruderTemp = [window] { return window->getCurrentExtruderTemp(); };
    host->targetExtruderTemp = [window] { return window->getTargetExtruderTemp(); };
    host->currentPlatformTemp = [window] { return window->getCurrentPlatformTemp(); };
    host->targetPlatformTemp = [window] { return window->getTargetPlatformTemp(); };
    // The sensor is asked through the board link; a failed or garbled reply
    // reads as no filament, so no feed starts on a guess.
    host->askFilament = [](QObject *context, std::function<void(bool)> answer) {
        // The answer function moves into the reply handler, so it lives as long as the handler and
        // not just for this call.
        BoardLink::instance()->check(QStringLiteral("M113"), context, [answer = std::move(answer)](const BoardReply &r) {
            answer(boardprotocol::readFilament(r.text).value_or(false));
        });
    };
    // The one place where the pause page meets the print job: its request goes
    // to the print's pause, the print's completed pause comes back to the page.
    host->attachPrintJob = [](PrinterToFilament *page) {
        BuildPrint *job = BuildPrint::instBuildPrint;
        if (job == nullptr)
            return false;
        // Qt drops both connections when the page or the job is deleted. Attaching the same page
        // twice would deliver each signal twice.
        QObject::connect(page, &PrinterToFilament::sendPrintPause, job, &BuildPrint::printPause);
        QObject::connect(job, &BuildPrint::sendPrintPauseToHome, page, &PrinterToFilament::filamentPageShow);
        return true;
    };
    MainWindow::openFilamentMenu = [] { openPageOnce(Filament::instFilament); };
    MenuHost::instance()->openPreheat = [] { openPageOnce(Preheat::instPreheat); };

    PrintJobPages &pages = PrintJobPages::instance();
    pages.changeFilamentOpen = [] { return UnloadFilament::instUnloadFilament != nullptr; };
    pages.openChangeFilament = [] { openPageOnce(UnloadFilament::instUnloadFilament); };
    pages.pausePromptOpen = [] { return PrinterToFilament::instPrinterToFilament != nullptr; };
    pages.openPausePrompt = [] { openPageOnce(PrinterToFilament::instPrinterToFilament); };
    pages.closePausePrompt = [] {
        if (PrinterToFilament *prompt = PrinterToFilament::instPrinterToFilament) {
            // Cleared before close(), so code that runs during closing already sees the prompt as
            // gone.
            PrinterToFilament::instPrinterToFilament = nullptr;
            prompt->close();
        }
    };
    pages.tempAdjustOpen = [] { return easyAdjustTempDialog::instEasyAdjustTempDialog != nullptr; };
    pages.openTempAdjust = [](const QString &kind) {
        // A second request is dropped whatever its kind; the open dialog keeps the kind it was
        // made with.
        if (easyAdjustTempDialog::instEasyAdjustTempDialog != nullptr)
            return;
        // The pointer is set before show(), so tempAdjustOpen already answers true while the
        // dialog appears.
        easyAdjustTempDialog::instEasyAdjustTempDialog = new easyAdjustTempDialog(kind, nullptr);
        easyAdjustTempDialog::instEasyAdjustTempDialog->show();
    };
    pages.closeTempAdjust = [] {
        if (easyAdjustTempDialog *dialog = easyAdjustTempDialog::instEasyAdjustTempDialog) {
            easyAdjustTempDialog::instEasyAdjustTempDialog = nullptr;
            dialog->close();
        }
    };
    // The state is static, so this works without an open preheat page.
    pages.preheatIdle = [] { Preheat::preheatState = 1; };
}
