#include "UI/main/menuwiring.h"

#include "UI/mainwindow/mainwindow.h"
#include "UI/menus/menuhost.h"
#include "UI/menus/tools.h"
#include "UI/network/communicationmode.h"

void wireMenusToMainWindow(MainWindow *window)
{
    (void)window;
    MainWindow::openToolsMenu = [] { Tools::openMenu(); };
    MenuHost::instance()->openCommunication = [] { Communicationmode::openMenu(); };
}
