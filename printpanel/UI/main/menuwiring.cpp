/*
 * Stores callbacks in static or shared host objects, so a page is created only when its callback
 * runs; showWiredMainWindow calls this before showing the window.
 */
#include "UI/main/menuwiring.h"

#include "UI/cloud/cloudselect.h"
#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "UI/menus/tools.h"
#include "UI/network/communicationmode.h"
#include "UI/update/update.h"
#include "UI/network/networkhost.h"

void wireMenusToMainWindow(MainWindow *window)
{
    (void)window;
    MainWindow::openToolsMenu = [] { Tools::openMenu(); };
    MenuHost::instance()->openCommunication = [] { Communicationmode::openMenu(); };
    // The settings menu asks before it installs what the update screen finds.
    MenuHost::instance()->openUpdate = [] {
        // A non-null pointer means an update screen already exists, so a repeated request leaves
        // it alone.
        if (Update::instUpdate != nullptr)
            return;
        Update::instUpdate = new Update(false, nullptr);
        Update::instUpdate->show();
    };
    NetworkHost::instance().openCloudSelect = [] { CloudSelect::openSelect(); };
}
