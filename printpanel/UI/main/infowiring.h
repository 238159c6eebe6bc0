#pragma once
// The main window as the information pages' host: network state, addresses,
// MAC addresses and the newest version folder of a package.
class MainWindow;

void wireInfoPagesToMainWindow(MainWindow *window);
