/*
 * Reads the static instance pointer of the page or main window at each call and does nothing when
 * it is null. True from enterRemotePrint means slot_ThreadM23 was called, not that a print began.
 */
#include "cloudprinter/printlink/CloudPrintLink.h"

#include "UI/buildprint/buildprint.h"
#include "UI/mainwindow/mainwindow.h"

void pauseOpenPrint()
{
    if (BuildPrint *page = BuildPrint::instBuildPrint)
        page->printPause();
}

void resumeOpenPrint()
{
    if (BuildPrint *page = BuildPrint::instBuildPrint)
        page->printContinue();
}

void stopOpenPrint()
{
    if (BuildPrint *page = BuildPrint::instBuildPrint)
        page->printStop();
}

bool enterRemotePrint(const QString &path)
{
    MainWindow *window = MainWindow::instMainWindow;
    if (window == nullptr)
        return false;
    window->slot_ThreadM23(path);
    return true;
}
